/*
 * Turns Qt's asynchronous network calls into blocking ones: head() and get() both go through
 * request(), which starts a reply, spins a local event loop until it finishes and sorts the result
 * into one HttpResponse. Signal handlers and two timers in that loop collect the body or record
 * why the request was ended. Cancellation arrives from other threads as atomic flags plus a call
 * queued to the owning thread; a mutex-guarded registry lets cancelAll() reach each live client.
 */
#include "kit/net/HttpClient.h"

#include "kit/net/HttpBodyText.h"

#include <QEventLoop>
#include <QMetaObject>
#include <QMutex>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QThread>
#include <QTimer>
#include <set>

namespace kit {

namespace {

// Every live client, so shut-down can reach the ones running on workers.
QMutex g_clientsMutex;
std::set<HttpClient*>& liveClients() {
    static std::set<HttpClient*> clients;
    return clients;
}
std::atomic<bool> g_refused{false};

QMutex g_agentMutex;
QString& defaultAgent() {
    static QString agent = QStringLiteral("Kvelary3D/0.1");
    return agent;
}

// An answer that came back whole, only with a status of 400 or more.
bool isHttpStatusError(QNetworkReply::NetworkError e) {
    // Qt numbers errors that stem from a client-error status from 201 and those from a
    // server-error status from 401: a 404 arrives as 203, a 500 as 401.
    const int code = static_cast<int>(e);
    return (code >= 201 && code <= 299) || (code >= 401 && code <= 499);
}

} // namespace

HttpClient::HttpClient() : m_userAgent(defaultUserAgent()) {
    m_nam = std::make_unique<QNetworkAccessManager>();
    QMutexLocker lock(&g_clientsMutex);
    liveClients().insert(this);
}

HttpClient::~HttpClient() {
    {
        // Unregister first: cancelAll() holds this mutex during its walk, so once it is free again
        // no walk can reach the manager about to go.
        QMutexLocker lock(&g_clientsMutex);
        liveClients().erase(this);
    }
    // Deleting the manager also drops a cancel() still queued for it.
    m_nam.reset();
}

HttpResponse HttpClient::head(const QUrl& url) {
    return request("HEAD", url);
}
HttpResponse HttpClient::get(const QUrl& url) {
    return request("GET", url);
}

void HttpClient::cancel() {
    // Set before the call is queued, and not cleared again: it stops a request that has not begun,
    // while the queued abort ends one already in its loop.
    m_cancelled = true;
    // Runs in the owning thread, inside the local loop of the request if one
    // is in progress (the manager is the context, so this never outlives it).
    QMetaObject::invokeMethod(
        m_nam.get(),
        [this] {
            if (m_reply)
                m_reply->abort();
        },
        Qt::QueuedConnection);
}

void HttpClient::cancelAll() {
    // Raised before the walk, so a client registered after it is refused by request() all the
    // same.
    g_refused = true;
    QMutexLocker lock(&g_clientsMutex);
    for (HttpClient* c : liveClients())
        c->cancel();
}

void HttpClient::allowRequests() {
    g_refused = false;
}
bool HttpClient::requestsRefused() {
    return g_refused;
}

void HttpClient::setDefaultUserAgent(const QString& text) {
    QMutexLocker lock(&g_agentMutex);
    defaultAgent() = text;
}

QString HttpClient::defaultUserAgent() {
    QMutexLocker lock(&g_agentMutex);
    return defaultAgent();
}

HttpResponse HttpClient::request(const QByteArray& verb, const QUrl& url) {
    HttpResponse r;
    if (m_cancelled || g_refused) {
        r.error = HttpResponse::Error::Cancelled;
        r.errorText = QStringLiteral("cancelled");
        return r;
    }
    Q_ASSERT(QThread::currentThread() == m_nam->thread());

    QNetworkRequest req(url);
    req.setHeader(QNetworkRequest::UserAgentHeader, m_userAgent);
    req.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                     QNetworkRequest::NoLessSafeRedirectPolicy);
    req.setMaximumRedirectsAllowed(5);
    // Our own timers bound the request; Qt's transfer time-out would restart on
    // every byte.
    req.setTransferTimeout(0);

    QNetworkReply* reply = verb == "HEAD" ? m_nam->head(req) : m_nam->sendCustomRequest(req, verb);
    // Keep Qt's own buffer small: the bound below is then a bound on memory.
    reply->setReadBufferSize(64 * 1024);
    m_reply = reply;

    QEventLoop loop;
    QTimer connectTimer, responseTimer;
    connectTimer.setSingleShot(true);
    responseTimer.setSingleShot(true);
    HttpResponse::Error failure = HttpResponse::Error::None;
    QString failureText;
    QByteArray body;

    auto fail = [&](HttpResponse::Error e, const QString& text) {
        // The first cause wins and is stored before abort(), which emits finished and leaves
        // OperationCanceledError in the reply.
        if (failure == HttpResponse::Error::None) {
            failure = e;
            failureText = text;
        }
        reply->abort();
    };
    auto connected = [&] {
        // Several signals report progress, but only the first finds the timer active, so later
        // data cannot extend the response time-out. With the defaults a request gets 5000 ms, then
        // 15000 ms.
        if (connectTimer.isActive()) {
            connectTimer.stop();
            responseTimer.start(m_responseTimeoutMs);
        }
    };
    auto drain = [&] {
        const qint64 avail = reply->bytesAvailable();
        // Checked before reading, so body never passes the bound; a total equal to it is accepted.
        // With a bound of 100 and 90 bytes held, 10 more are taken and 11 end the request.
        if (body.size() + avail > m_maxBodyBytes) {
            fail(HttpResponse::Error::TooLarge,
                 QStringLiteral("body larger than %1 bytes").arg(m_maxBodyBytes));
            return;
        }
        body += reply->readAll();
    };

    // The handlers capture locals by reference; with loop as context their connections end when it
    // does.
    QObject::connect(&connectTimer, &QTimer::timeout, &loop, [&] {
        fail(HttpResponse::Error::ConnectTimeout,
             QStringLiteral("no connection within %1 ms").arg(m_connectTimeoutMs));
    });
    QObject::connect(&responseTimer, &QTimer::timeout, &loop, [&] {
        fail(HttpResponse::Error::ResponseTimeout,
             QStringLiteral("no complete answer within %1 ms").arg(m_responseTimeoutMs));
    });
    QObject::connect(reply, &QNetworkReply::encrypted, &loop, connected);
    QObject::connect(reply, &QNetworkReply::requestSent, &loop, connected);
    QObject::connect(reply, &QNetworkReply::metaDataChanged, &loop, [&] {
        connected();
        const QVariant len = reply->header(QNetworkRequest::ContentLengthHeader);
        // A HEAD answer may declare a length without sending a body. An answer with no declared
        // length is left to drain().
        if (len.isValid() && len.toLongLong() > m_maxBodyBytes && verb != "HEAD")
            fail(HttpResponse::Error::TooLarge,
                 QStringLiteral("declared body of %1 bytes").arg(len.toLongLong()));
    });
    QObject::connect(reply, &QNetworkReply::readyRead, &loop, [&] {
        connected();
        drain();
    });
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);

    connectTimer.start(m_connectTimeoutMs);
    // A cancel() that came before the reply existed.
    if (m_cancelled || g_refused)
        fail(HttpResponse::Error::Cancelled, QStringLiteral("cancelled"));
    // A reply aborted just above has already emitted finished; entering the loop then would wait
    // for a quit that never comes.
    if (!reply->isFinished())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    connectTimer.stop();
    responseTimer.stop();
    if (failure == HttpResponse::Error::None && reply->bytesAvailable() > 0)
        drain();

    // An abort still queued by cancel() may run later in this thread and must not find the deleted
    // reply.
    m_reply = nullptr;
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    r.status = status.isValid() ? status.toInt() : 0;
    const ContentType ct = ParseContentType(reply->rawHeader(QByteArrayLiteral("Content-Type")));
    r.mediaType = ct.mediaType;
    r.charset = ct.charset;

    const QNetworkReply::NetworkError netError = reply->error();
    // Our own reason goes first, because after abort() the reply only knows that it was cancelled,
    // not that a timer ran out.
    if (failure != HttpResponse::Error::None) {
        r.error = failure;
        r.errorText = failureText;
    } else if (netError == QNetworkReply::NoError ||
               (r.status >= 400 && isHttpStatusError(netError))) {
        // A 404 page read whole lands here with error None, though ok() is false; a 200 cut off
        // midway goes on to Network.
        r.completed = true;
        r.error = HttpResponse::Error::None;
    } else if (netError == QNetworkReply::OperationCanceledError && (m_cancelled || g_refused)) {
        r.error = HttpResponse::Error::Cancelled;
        r.errorText = QStringLiteral("cancelled");
    } else {
        r.error = HttpResponse::Error::Network;
        r.errorText = reply->errorString();
    }
    // The reply is parented to the manager; free it now, not at the next loop.
    delete reply;

    if (r.completed) {
        r.raw = body;
        r.body = DecodeHttpBody(body, r.charset);
    }
    return r;
}

} // namespace kit
