#include "tests/support/OddFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kvl::test {

const std::vector<OddFile>& AllOddFiles() {
    static const std::vector<OddFile> all = {OddFile::Fifo, OddFile::DevZeroLink, OddFile::Sparse,
                                             OddFile::Folder};
    return all;
}

const char* OddFileName(OddFile kind) {
    switch (kind) {
    case OddFile::Fifo:
        return "named pipe";
    case OddFile::DevZeroLink:
        return "link to /dev/zero";
    case OddFile::Sparse:
        return "sparse 4 GiB file";
    case OddFile::Folder:
        return "folder";
    }
    return "?";
}

bool MakeOddFile(OddFile kind, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (QFileInfo(path).isDir() && !QFileInfo(path).isSymLink())
        QDir(path).removeRecursively();
    else
        ::unlink(name.constData());
    QDir().mkpath(QFileInfo(path).absolutePath());
    switch (kind) {
    case OddFile::Fifo:
        return ::mkfifo(name.constData(), 0644) == 0;
    case OddFile::DevZeroLink:
        return ::symlink("/dev/zero", name.constData()) == 0;
    case OddFile::Sparse: {
        const int fd = ::open(name.constData(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
        if (fd < 0)
            return false;
        const bool ok = ::ftruncate(fd, 4LL << 30) == 0;
        ::close(fd);
        return ok;
    }
    case OddFile::Folder:
        return QDir().mkpath(path);
    }
    return false;
}

QString OddFileIdentity(const QString& path) {
    struct stat st = {};
    if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
        return QStringLiteral("missing");
    QString id = QString::number(st.st_mode, 8) + " " + QString::number(st.st_size);
    if (S_ISLNK(st.st_mode))
        id += " -> " + QFileInfo(path).symLinkTarget();
    return id;
}

} // namespace kvl::test
