#pragma once
// Things that are not a plain file of a sane size, put where the program
// expects one of its files: what a hostile or broken folder holds.

#include <QString>
#include <vector>

namespace kvl::test {

enum class OddFile {
    Fifo,        // a named pipe with no writer: a plain open waits for ever
    DevZeroLink, // a link to /dev/zero: a plain read never ends
    Sparse,      // a sparse regular file of 4 GiB, over every bound
    Folder,      // a folder by the file's name
};

// Every kind, for tables of cases.
const std::vector<OddFile>& AllOddFiles();
const char* OddFileName(OddFile kind);

// Puts the odd thing at path, replacing what is there; false when the system refused.
bool MakeOddFile(OddFile kind, const QString& path);

// What the thing at path is now, to check that it was left as it was: the
// file type, size and, for a link, its target.
QString OddFileIdentity(const QString& path);

} // namespace kvl::test
