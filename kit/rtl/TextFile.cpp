#include "kit/rtl/TextFile.h"

#include "kit/rtl/BoundedRead.h"
#include "kit/rtl/NumberFormat.h"

#include <QFile>
#include <QTextCodec>
#include <array>
#include <atomic>

namespace kit {

namespace {
QTextCodec* ansiCodec() {
    static QTextCodec* codec = QTextCodec::codecForName("Windows-1252");
    return codec;
}

// The code page's byte of one UTF-16 unit, "?" for a unit it cannot hold.
char encodeUnit(QTextCodec* c, QChar ch) {
    if (ch.unicode() == 0)
        return '\0';
    QTextCodec::ConverterState state(QTextCodec::ConvertInvalidToNull);
    const QByteArray b = c->fromUnicode(&ch, 1, &state);
    if (b.size() != 1 || (b[0] == '?' && ch != QLatin1Char('?')) || b[0] == '\0')
        return '?';
    return b[0];
}

// Asking the codec once per character made saving a large site file take
// seconds; each unit's byte is asked once per run and remembered.
char ansiByte(QTextCodec* c, QChar ch) {
    // 0 for a unit not asked yet, else its byte + 1.
    static std::array<std::atomic<short>, 65536> known{};
    std::atomic<short>& slot = known[ch.unicode()];
    short b = slot.load(std::memory_order_relaxed);
    if (b == 0) {
        b = short(static_cast<unsigned char>(encodeUnit(c, ch)) + 1);
        slot.store(b, std::memory_order_relaxed);
    }
    return char(b - 1);
}
} // namespace

QString DecodeAnsi(const QByteArray& bytes) {
    if (QTextCodec* c = ansiCodec())
        return c->toUnicode(bytes);
    return QString::fromLatin1(bytes);
}

namespace {
// Appends text in the code page at o, which has room for text.size() bytes.
char* putAnsi(QTextCodec* c, const QString& text, char* o) {
    for (QChar ch : text)
        *o++ = ch.unicode() < 0x80 ? char(ch.unicode()) : ansiByte(c, ch);
    return o;
}
} // namespace

QByteArray EncodeAnsi(const QString& text) {
    QTextCodec* c = ansiCodec();
    if (!c)
        return text.toLatin1();
    QByteArray out(text.size(), Qt::Uninitialized);
    putAnsi(c, text, out.data());
    return out;
}

QStringList SplitLines(const QString& text) {
    QStringList lines;
    const int n = int(text.size());
    const QChar* d = text.constData();
    int begin = 0;
    for (int i = 0; i < n; ++i) {
        const QChar c = d[i];
        if (c != u'\r' && c != u'\n')
            continue;
        lines << text.mid(begin, i - begin);
        if (c == u'\r' && i + 1 < n && d[i + 1] == u'\n')
            ++i;
        begin = i + 1;
    }
    if (begin < n)
        lines << text.mid(begin);
    return lines;
}

ReadOutcome ReadAnsiFile(const QString& path, QStringList& lines, FileError* error) {
    lines.clear();
    QByteArray bytes;
    int code = 0;
    const BoundedRead r = ReadRegularFile(path, DataFileBound, bytes, &code);
    if (error)
        error->code = code;
    if (r != BoundedRead::Read)
        return r == BoundedRead::Missing ? ReadOutcome::Missing : ReadOutcome::Unreadable;
    lines = SplitLines(DecodeAnsi(bytes));
    return ReadOutcome::Read;
}

bool ReadAnsiLines(const QString& path, QStringList& lines) {
    return ReadAnsiFile(path, lines) == ReadOutcome::Read;
}

bool WriteAnsiLines(const QString& path, const QStringList& lines, FileError* error) {
    QTextCodec* c = ansiCodec();
    QByteArray bytes;
    if (c) {
        // One buffer for the whole file: the code page has a byte per unit.
        qsizetype size = 0;
        for (const QString& l : lines)
            size += l.size() + 2;
        bytes.resize(size);
        char* o = bytes.data();
        for (const QString& l : lines) {
            o = putAnsi(c, l, o);
            *o++ = '\r';
            *o++ = '\n';
        }
    } else {
        for (const QString& l : lines)
            bytes += l.toLatin1() + "\r\n";
    }
    return WriteFileAtomic(path, bytes, error);
}

bool WriteUtf8Lines(const QString& path, const QStringList& lines, FileError* error) {
    QByteArray bytes;
    for (const QString& l : lines) {
        bytes += l.toUtf8();
        bytes += "\r\n";
    }
    return WriteFileAtomic(path, bytes, error);
}

QString TokenReader::readToken() {
    while (m_line < m_lines.size()) {
        const QString& l = m_lines[m_line];
        int i = 0;
        while (i < l.size() && l[i].unicode() <= ' ')
            ++i;
        if (i == l.size()) {
            ++m_line;
            continue;
        }
        int j = i;
        while (j < l.size() && l[j].unicode() > ' ')
            ++j;
        ++m_line;
        return l.mid(i, j - i);
    }
    return QString();
}

double TokenReader::readReal() {
    return StrToFloatLenient(readToken());
}

qint64 TokenReader::readInteger() {
    return StrToIntLenient(readToken());
}

QString TokenReader::readLine() {
    if (m_line >= m_lines.size())
        return QString();
    return m_lines[m_line++];
}

QString TokenReader::readTrimmedLine() {
    return readLine().trimmed();
}

double TokenReader::readTrimmedReal() {
    return StrToFloatLenient(readTrimmedLine());
}

} // namespace kit
