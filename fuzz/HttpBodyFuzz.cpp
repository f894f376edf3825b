// A response as the HTTP client turns it into text: the first line is taken
// as the Content-Type header, the rest as the body.

#include "fuzz/FuzzSupport.h"
#include "kit/net/HttpBodyText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray input = kvl::fuzz::BytesOf(data, size);
    const qsizetype nl = input.indexOf('\n');
    const QByteArray header = nl < 0 ? input : input.left(nl);
    const QByteArray body = nl < 0 ? QByteArray() : input.mid(nl + 1);
    const kvl::ContentType ct = kvl::ParseContentType(header);
    kvl::fuzz::Check(ct.mediaType == ct.mediaType.toLower() && ct.charset == ct.charset.toLower(),
                     "media type or charset not in lower case");
    const QString text = kvl::DecodeHttpBody(body, ct.charset);
    // Text sent on as UTF-8 reads the same after its first pass: a lone
    // surrogate some decoders let through becomes U+FFFD once, then stays.
    const QString once = kvl::DecodeHttpBody(text.toUtf8(), QStringLiteral("utf-8"));
    const QString twice = kvl::DecodeHttpBody(once.toUtf8(), QStringLiteral("utf-8"));
    if (once != twice)
        kvl::fuzz::Fail("UTF-8 text does not decode to itself", once.toUtf8(), twice.toUtf8());
    return 0;
}
