#include "kit/rtl/BoundedRead.h"

#include <QFile>
#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace kit {

namespace {
struct Descriptor {
    int fd;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};
} // namespace

BoundedRead ReadRegularFile(const QString& path, qint64 bound, QByteArray& bytes, int* errorCode) {
    bytes.clear();
    const auto outcome = [errorCode](BoundedRead r, int code) {
        if (errorCode)
            *errorCode = code;
        return r;
    };
    // Without O_NONBLOCK the open of a pipe waits for a writer that may never come.
    const Descriptor file{
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
    if (file.fd < 0) {
        const int code = errno;
        return outcome(code == ENOENT || code == ENOTDIR ? BoundedRead::Missing
                                                         : BoundedRead::Unreadable,
                       code);
    }
    struct stat st = {};
    if (::fstat(file.fd, &st) != 0)
        return outcome(BoundedRead::Unreadable, errno);
    if (S_ISDIR(st.st_mode))
        return outcome(BoundedRead::Unreadable, EISDIR);
    if (!S_ISREG(st.st_mode))
        return outcome(BoundedRead::Unreadable, NotRegularFileError);
    if (st.st_size > bound)
        return outcome(BoundedRead::Unreadable, EFBIG);
    // The size is a hint: the file may grow while it is read, so the read
    // stops one byte past the bound whatever the size said.
    QByteArray out;
    out.reserve(qsizetype(st.st_size));
    char buffer[65536];
    for (;;) {
        const qint64 room = bound + 1 - out.size();
        const ssize_t n = ::read(file.fd, buffer, size_t(std::min<qint64>(room, sizeof buffer)));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return outcome(BoundedRead::Unreadable, errno);
        if (n == 0)
            break;
        out.append(buffer, n);
        if (out.size() > bound)
            return outcome(BoundedRead::Unreadable, EFBIG);
    }
    bytes = std::move(out);
    return outcome(BoundedRead::Read, 0);
}

} // namespace kit
