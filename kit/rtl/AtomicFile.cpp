#include "kit/rtl/AtomicFile.h"

#include "kit/rtl/BoundedRead.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {
WriteStageFault& stageFault() {
    static WriteStageFault f;
    return f;
}

std::function<bool(const QString&)>& pathFault() {
    static std::function<bool(const QString&)> f;
    return f;
}

int injected(const QString& path, WriteStage stage) {
    if (stageFault())
        if (const int code = stageFault()(path, stage))
            return code;
    if (stage == WriteStage::Sync && pathFault() && pathFault()(path))
        return ENOSPC;
    return 0;
}

// Every byte or the error: write() may take fewer bytes than asked, and a
// disk that fills up does exactly that before it refuses.
int writeAll(int fd, const char* data, qint64 size) {
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size_t(size));
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (n == 0)
            return EIO;
        data += n;
        size -= n;
    }
    return 0;
}

// Exclusive, so two writers never share a temporary file; created with 0666
// so the umask decides, as it does for any new file.
int createTemporary(const QByteArray& base, QByteArray& name) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        name = base + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST)
            return fd;
    }
    errno = EEXIST;
    return -1;
}

// The rename itself lives in the folder; without this a power cut could
// bring back the old name after the call returned.
void syncFolder(const QByteArray& folder) {
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}
} // namespace

QString FileError::text() const {
    if (code == NotRegularFileError)
        return QStringLiteral("Not a regular file");
    return code == 0 ? QString() : QString::fromLocal8Bit(std::strerror(code));
}

bool WriteFileAtomic(const QString& path, const QByteArray& bytes, FileError* error) {
    const auto fail = [error](int code) {
        if (error)
            error->code = code ? code : EIO;
        return false;
    };
    QString target = path;
    const QFileInfo link(path);
    if (link.isSymLink())
        target = link.symLinkTarget();
    const QFileInfo info(target);
    errno = 0;
    if (!QDir().mkpath(info.absolutePath()))
        return fail(errno);

    const QByteArray targetName = QFile::encodeName(info.absoluteFilePath());
    const QByteArray folder = QFile::encodeName(info.absolutePath());
    // A pipe or a device by the file's name (or at the end of its link) is
    // someone's on purpose: a regular file renamed over it would end that.
    struct stat existing = {};
    if (::stat(targetName.constData(), &existing) == 0 && !S_ISREG(existing.st_mode))
        return fail(S_ISDIR(existing.st_mode) ? EISDIR : NotRegularFileError);
    QByteArray tempName;
    int code = injected(path, WriteStage::Create);
    const int fd =
        code ? -1
             : createTemporary(folder + "/." + QFile::encodeName(info.fileName()) + ".", tempName);
    if (fd < 0)
        return fail(code ? code : errno);

    // The replacement keeps the permissions the user gave the old file.
    struct stat old = {};
    if (::stat(targetName.constData(), &old) == 0)
        ::fchmod(fd, old.st_mode & 07777);

    const auto abandon = [&](int why, bool open) {
        if (open)
            ::close(fd);
        ::unlink(tempName.constData());
        return fail(why);
    };
    if ((code = injected(path, WriteStage::Write))) {
        writeAll(fd, bytes.constData(), bytes.size() / 2);
        return abandon(code, true);
    }
    if ((code = writeAll(fd, bytes.constData(), bytes.size())))
        return abandon(code, true);
    // The disk may still refuse the bytes it took (delayed allocation, quotas,
    // network folders): only a successful sync and close mean they are there.
    if ((code = injected(path, WriteStage::Sync)) || (::fsync(fd) != 0 && (code = errno) != EINVAL))
        return abandon(code, true);
    code = injected(path, WriteStage::Close);
    if (::close(fd) != 0 && !code && errno != EINTR)
        code = errno;
    if (code)
        return abandon(code, false);
    if ((code = injected(path, WriteStage::Commit)) ||
        (::rename(tempName.constData(), targetName.constData()) != 0 && (code = errno)))
        return abandon(code, false);
    syncFolder(folder);
    if (error)
        error->code = 0;
    return true;
}

void SetWriteStageFault(WriteStageFault fault) {
    stageFault() = std::move(fault);
}

void SetWriteFaultInjector(std::function<bool(const QString&)> injector) {
    pathFault() = std::move(injector);
}

} // namespace kit
