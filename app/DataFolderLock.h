#pragma once
// One copy of the program per data folder. Two copies on one folder would
// each save its own settings and sites at its close, and whichever closed
// last would undo what the other saved: the second copy must not start.

#include <QLockFile>
#include <QString>
#include <memory>

// The lock's file inside the data folder.
QString DataFolderLockPath(const QString& folder);

enum class FolderLock {
    Held,          // this copy owns the folder until the lock is destroyed
    HeldByAnother, // a running copy owns it: this one must end
    Unavailable,   // no lock can be made (a read-only folder, a full disk)
};

class DataFolderLock {
public:
    explicit DataFolderLock(const QString& folder);
    DataFolderLock(const DataFolderLock&) = delete;
    DataFolderLock& operator=(const DataFolderLock&) = delete;

    // Takes the lock without waiting. A lock is taken over only when the
    // process that made it is gone, however old it is; a lock file left
    // empty by a copy killed while it made it counts as gone too.
    FolderLock take();

private:
    QString m_folder;
    std::unique_ptr<QLockFile> m_lock;
};
