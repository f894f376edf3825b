#pragma once
// A blocking HTTP client for worker threads. Each call runs its request to the
// end (or to a time-out) in a local event loop of the calling thread and returns
// the outcome; nothing is thrown. A client belongs to the thread that made it and
// is used only there; cancel() and cancelAll() may be called from any thread.
//
// Time-outs: the connection time-out runs from the start of a request until the
// connection is up (TCP connect and, for HTTPS, the TLS handshake) and the
// request has gone out; the response time-out then bounds the whole answer,
// status line to the last body byte, so a server that trickles cannot hold a
// worker longer than the two together (per request, redirects included).
//
// The body is read up to a bound; a larger one (by its declared length or by
// what arrives) ends the request with TooLarge, so a wrong address serving a
// disk image cannot fill the memory. Redirects are followed unless they lead
// from HTTPS to HTTP.
//
// Do not call it on the main thread of a program with a window: the local event
// loop would run the window's handlers in the middle of whatever waits.

#include "kit/net/HttpResponse.h"

#include <QString>
#include <QUrl>
#include <atomic>
#include <memory>

class QNetworkAccessManager;
class QNetworkReply;

namespace kit {

class HttpClient {
public:
    HttpClient();
    ~HttpClient();
    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

    void setConnectTimeout(int ms) { m_connectTimeoutMs = ms; }
    void setResponseTimeout(int ms) { m_responseTimeoutMs = ms; }
    void setMaxBodyBytes(qint64 bytes) { m_maxBodyBytes = bytes; }
    void setUserAgent(const QString& text) { m_userAgent = text; }
    int connectTimeout() const { return m_connectTimeoutMs; }
    int responseTimeout() const { return m_responseTimeoutMs; }
    qint64 maxBodyBytes() const { return m_maxBodyBytes; }
    QString userAgent() const { return m_userAgent; }

    HttpResponse head(const QUrl& url);
    HttpResponse get(const QUrl& url);

    // Aborts the request in progress (its outcome is Cancelled) and refuses every
    // later one of this client.
    void cancel();

    // Shut-down: cancels every client of the process and refuses new requests
    // until allowRequests() (tests) is called.
    static void cancelAll();
    static void allowRequests();
    static bool requestsRefused();

    // The User-Agent new clients start with; a setting of the program, neutral
    // by default (the program's name, nothing about the user or the machine).
    static void setDefaultUserAgent(const QString& text);
    static QString defaultUserAgent();

    static constexpr int DefaultConnectTimeoutMs = 5000;
    static constexpr int DefaultResponseTimeoutMs = 15000;
    static constexpr qint64 DefaultMaxBodyBytes = 8 * 1024 * 1024;

private:
    HttpResponse request(const QByteArray& verb, const QUrl& url);

    int m_connectTimeoutMs = DefaultConnectTimeoutMs;
    int m_responseTimeoutMs = DefaultResponseTimeoutMs;
    qint64 m_maxBodyBytes = DefaultMaxBodyBytes;
    QString m_userAgent;
    std::atomic<bool> m_cancelled{false};
    std::unique_ptr<QNetworkAccessManager> m_nam; // lives in the owning thread
    QNetworkReply* m_reply = nullptr;             // touched only by the owning thread
};

} // namespace kit

// The program's own namespace sees the kit's names as its own.
namespace kvl {
using namespace kit;
}
