#include "tests/support/FileSystemFaults.h"

#include <QDir>
#include <QFile>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sched.h>
#include <sys/fsuid.h>
#include <sys/mount.h>
#include <unistd.h>

namespace kvl::test {

ScratchTmpfs::ScratchTmpfs(const QString& folder, qint64 bytes) : m_folder(folder), m_bytes(bytes) {
    if (::geteuid() != 0) {
        m_why = "mounting a tmpfs needs root";
        return;
    }
    QDir().mkpath(folder);
    // In a mount namespace of this test's own, whose mounts go with the
    // process: a test that crashes or is killed leaves no mount behind.
    static const bool privateMounts =
        ::unshare(CLONE_NEWNS) == 0 &&
        ::mount("none", "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
    if (!privateMounts) {
        m_why = QString("no mount namespace of its own: ") + std::strerror(errno);
        return;
    }
    const QByteArray options = "size=" + QByteArray::number(bytes);
    if (::mount("tmpfs", QFile::encodeName(folder).constData(), "tmpfs", 0, options.constData()) !=
        0) {
        m_why = QString("mount failed: ") + std::strerror(errno);
        return;
    }
    m_mounted = true;
}

ScratchTmpfs::~ScratchTmpfs() {
    if (m_mounted)
        ::umount2(QFile::encodeName(m_folder).constData(), MNT_DETACH);
}

void ScratchTmpfs::fill() {
    const QByteArray path = QFile::encodeName(m_folder + "/filler");
    const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd < 0)
        return;
    const QByteArray block(4096, 'x');
    while (::write(fd, block.constData(), size_t(block.size())) > 0) {
    }
    // The last few bytes of a page, so not even a small file fits.
    while (::write(fd, "x", 1) > 0) {
    }
    ::close(fd);
}

bool ScratchTmpfs::setReadOnly(bool readOnly) {
    const QByteArray options = "size=" + QByteArray::number(m_bytes);
    return m_mounted && ::mount("tmpfs", QFile::encodeName(m_folder).constData(), "tmpfs",
                                MS_REMOUNT | (readOnly ? MS_RDONLY : 0), options.constData()) == 0;
}

AsOrdinaryUser::AsOrdinaryUser() {
    if (::geteuid() != 0)
        return;
    // Only this thread's file-system identity changes (and with it the
    // override of permission bits); the process stays root.
    ::setfsuid(65534);
    m_switched = ::setfsuid(uid_t(-1)) == 65534;
}

AsOrdinaryUser::~AsOrdinaryUser() {
    if (m_switched)
        ::setfsuid(0);
}

} // namespace kvl::test
