#pragma once
// The outcome of one HTTP request. A request that got no complete answer (no
// connection, a time-out, a cut-off body, a body over the size bound, a
// cancellation) has `completed` false and says why in `error`; `status` then
// holds whatever status line had arrived (0 when none).

#include <QByteArray>
#include <QString>

namespace kit {

struct HttpResponse {
    enum class Error {
        None,            // a whole answer arrived, whatever its status
        Network,         // refused, reset, name not found, TLS failure, cut off
        ConnectTimeout,  // the connection (and TLS handshake) took too long
        ResponseTimeout, // the answer did not arrive in full in time
        TooLarge,        // the body passed the size bound; the rest was not read
        Cancelled,       // cancelled by the caller or by shut-down
    };

    bool completed = false;
    Error error = Error::Network;
    QString errorText;
    int status = 0;    // HTTP status code
    QByteArray raw;    // the body as received (empty when it was too large)
    QString body;      // the body decoded in the declared character set
    QString mediaType; // the content type without parameters, lower case
    QString charset;   // the declared character set, lower case, or empty

    // A whole answer with a status below 400.
    bool ok() const { return completed && status > 0 && status < 400; }
};

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
