#include "app/DataFolderLock.h"

#include <QDir>
#include <QThread>

QString DataFolderLockPath(const QString& folder) {
    return folder + QStringLiteral("/.Kvelary3D.lock");
}

DataFolderLock::DataFolderLock(const QString& folder) : m_folder(folder) {}

FolderLock DataFolderLock::take() {
    QDir().mkpath(m_folder);
    m_lock = std::make_unique<QLockFile>(DataFolderLockPath(m_folder));
    // An age says nothing about a copy that runs for weeks.
    m_lock->setStaleLockTime(0);
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (m_lock->tryLock(0))
            return FolderLock::Held;
        if (m_lock->error() != QLockFile::LockFailedError)
            return FolderLock::Unavailable;
        qint64 pid = 0;
        QString host, app;
        if (m_lock->getLockInfo(&pid, &host, &app))
            return FolderLock::HeldByAnother;
        // A copy writes its lock's contents right after it makes the file; one
        // that still holds nothing a moment later was killed in between.
        if (attempt == 0)
            QThread::msleep(300);
        else if (m_lock->removeStaleLockFile() && m_lock->tryLock(0))
            return FolderLock::Held;
    }
    return FolderLock::HeldByAnother;
}
