#pragma once
// Real file-system faults for tests: a small tmpfs that fills up or turns
// read-only (mounting needs root; without it the mount reports why and the
// test skips), and a file the test process cannot read even as root.

#include <QString>

namespace kvl::test {

// A tmpfs of the given size mounted on folder (created when missing) for the
// object's lifetime; unmounted in the destructor whatever the test did, and
// in any case gone with the test process. The mount is seen by the thread
// that made it (the test's main thread), where the code under test runs.
class ScratchTmpfs {
public:
    ScratchTmpfs(const QString& folder, qint64 bytes);
    ~ScratchTmpfs();
    ScratchTmpfs(const ScratchTmpfs&) = delete;
    ScratchTmpfs& operator=(const ScratchTmpfs&) = delete;

    bool mounted() const { return m_mounted; }
    QString whyNot() const { return m_why; } // when not mounted
    // Writes a filler file until the file system refuses another byte.
    void fill();
    // Remounts read-only (true) or writable again (false).
    bool setReadOnly(bool readOnly);

private:
    QString m_folder;
    qint64 m_bytes = 0;
    bool m_mounted = false;
    QString m_why;
};

// While it lives, file access from this thread is checked as an ordinary
// user's, so permission bits bite even when the tests run as root.
class AsOrdinaryUser {
public:
    AsOrdinaryUser();
    ~AsOrdinaryUser();
    AsOrdinaryUser(const AsOrdinaryUser&) = delete;
    AsOrdinaryUser& operator=(const AsOrdinaryUser&) = delete;

private:
    bool m_switched = false;
};

} // namespace kvl::test
