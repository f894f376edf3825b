#include "kit/net/HttpBodyText.h"

#include <QStringDecoder>
#include <QTextCodec>

namespace kit {

ContentType ParseContentType(const QByteArray& header) {
    ContentType ct;
    const QList<QByteArray> parts = header.split(';');
    if (parts.isEmpty())
        return ct;
    ct.mediaType = QString::fromLatin1(parts.front().trimmed()).toLower();
    for (qsizetype i = 1; i < parts.size(); ++i) {
        const QByteArray p = parts[i].trimmed();
        const qsizetype eq = p.indexOf('=');
        if (eq < 0 || p.left(eq).trimmed().toLower() != "charset")
            continue;
        QByteArray v = p.mid(eq + 1).trimmed();
        if (v.size() >= 2 && v.front() == '"' && v.back() == '"')
            v = v.mid(1, v.size() - 2);
        ct.charset = QString::fromLatin1(v.trimmed()).toLower();
    }
    return ct;
}

QString DecodeHttpBody(const QByteArray& body, const QString& charset) {
    if (!charset.isEmpty() && charset != QLatin1String("utf-8") &&
        charset != QLatin1String("utf8")) {
        // The decoders of Qt Core know only the Unicode forms and Latin-1; the
        // compatibility codecs add the Windows and ISO code pages.
        if (QTextCodec* codec = QTextCodec::codecForName(charset.toLatin1()))
            return codec->toUnicode(body);
    }
    QStringDecoder utf8(QStringDecoder::Utf8);
    return utf8.decode(body);
}

} // namespace kit
