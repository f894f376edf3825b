#pragma once
// Line-oriented text files in the ANSI code page (Windows-1252), so files written
// by the Windows build of the program read unchanged and names with Å, Æ, Ø
// round-trip. A character the code page cannot hold is written as "?".

#include "kit/rtl/AtomicFile.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace kit {

QString DecodeAnsi(const QByteArray& bytes);
QByteArray EncodeAnsi(const QString& text);

// Splits on CR LF, LF or a lone CR. A final line break does not make an extra line.
QStringList SplitLines(const QString& text);

// What reading a whole file found. A file that is there but whose bytes could
// not be read (no permission, an I/O error, not a regular file, larger than
// DataFileBound) is not the same as no file: the caller must not take it for
// empty and write its own over it.
enum class ReadOutcome { Read, Missing, Unreadable };
ReadOutcome ReadAnsiFile(const QString& path, QStringList& lines, FileError* error = nullptr);
// Reads a whole file as ANSI lines. False (and no lines) when it cannot be read.
bool ReadAnsiLines(const QString& path, QStringList& lines);

// Writes lines, each ended by CR LF, in the ANSI code page, replacing the file
// atomically (WriteFileAtomic). False on failure, with the reason in *error.
bool WriteAnsiLines(const QString& path, const QStringList& lines, FileError* error = nullptr);
// The same for UTF-8 text (no byte-order mark).
bool WriteUtf8Lines(const QString& path, const QStringList& lines, FileError* error = nullptr);

// The lenient reader of the data files. Tokens skip blanks, control characters
// and empty lines before them and end at the first blank or control character;
// the rest of the token's line is then skipped. At the end every read gives 0 or
// the empty text, so a short file reads its missing fields as 0.
class TokenReader {
public:
    explicit TokenReader(QStringList lines) : m_lines(std::move(lines)) {}

    bool atEnd() const { return m_line >= m_lines.size(); }
    QString readToken();
    double readReal();         // real token
    qint64 readInteger();      // integer token
    QString readLine();        // the whole next line as it stands
    QString readTrimmedLine(); // the next line without surrounding blanks
    double readTrimmedReal();  // the next line, trimmed and converted

private:
    QStringList m_lines;
    int m_line = 0;
};

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
