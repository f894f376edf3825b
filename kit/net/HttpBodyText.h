#pragma once
// Turning a response body into text by the character set its Content-Type
// declares. Without a declaration, or with one this build cannot decode, the
// body is taken as UTF-8 (plain ASCII services read the same either way);
// malformed bytes become U+FFFD rather than failing.

#include <QByteArray>
#include <QString>

namespace kit {

struct ContentType {
    QString mediaType; // "text/plain", lower case, empty when absent
    QString charset;   // "utf-8", lower case, unquoted, empty when absent
};

ContentType ParseContentType(const QByteArray& header);
QString DecodeHttpBody(const QByteArray& body, const QString& charset);

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
