/*
 * Checks a web address in the background and then opens it in the desktop's browser. The link
 * buttons all end in Image2Click, which runs on the caller's thread up to the worker's start; the
 * worker does the blocking request and hands the result to linkChecked. InfoLink carries the
 * address between them, and the enabled state of Image2 decides whether a click may start a check.
 */
#include "app/panels/LinksPanel.h"

#include "app/Links.h"
#include "app/Services.h"
#include "kit/net/HttpClient.h"
#include "kit/rtl/FailureLog.h"
#include "kit/thread/WorkerRegistry.h"

#include <QDesktopServices>
#include <QGraphicsOpacityEffect>

std::function<bool(const QUrl&)> LinksPanel::UrlOpener = [](const QUrl& url) {
    return QDesktopServices::openUrl(url);
};

bool UrlReachable(const QString& address) {
    kvl::HttpClient client;
    const kvl::HttpResponse r = client.head(QUrl(address));
    // A whole answer with a bad status is reported by its number, a request that never completed
    // by its error text.
    if (!r.ok()) {
        kit::ReportFailure("UrlReachable",
                           r.completed ? QStringLiteral("status %1").arg(r.status) : r.errorText);
        return false;
    }
    kit::ReportSuccess("UrlReachable");
    return true;
}

LinksPanel::LinksPanel(const LinksControls& controls, const LinksState& state)
    : c(controls), s(state), m_self(std::make_shared<LinksPanel*>(this)) {}

LinksPanel::~LinksPanel() = default;

void LinksPanel::setVideoButtonOpacity(double opacity) {
    // The video button is a widget: its opacity is the graphics effect its
    // hover animation also drives.
    if (auto* e = qobject_cast<QGraphicsOpacityEffect*>(c.Image61.graphicsEffect()))
        e->setOpacity(opacity);
}

void LinksPanel::Image2Click(QObject* sender) {
    const bool fromVideo = sender == &c.Image61;
    // Dimming comes before the enabled test, so a click still shows after the links have been
    // switched off.
    c.Image2.SetOpacity(0.5);
    c.Image22.SetOpacity(0.5);
    if (fromVideo)
        setVideoButtonOpacity(0.5);
    // After a failed check the links stay off for the rest of the run.
    if (!c.Image2.Enabled())
        return;
    // The worker gets its own copy, so a later click that changes InfoLink does not alter a check
    // under way.
    const QString address = s.InfoLink.trimmed();
    if (!IsWebAddress(address)) {
        kit::ReportFailure("OpenUrl", QStringLiteral("not a web address: \"%1\"").arg(address));
        return;
    }

    std::weak_ptr<LinksPanel*> self = m_self;
    QStringList* opened = &s.OpenedLinks;
    kvl::WorkerRegistry::instance().start([address, fromVideo, self, opened] {
        bool reachable = false;
        // An exception leaves reachable false, so it ends like a failed check.
        try {
            reachable = UrlReachable(address);
        } catch (...) {
            kit::ReportFailure("UrlReachable", kit::CurrentExceptionText());
        }
        // An address opened before in this run is checked again (a lost
        // connection still shows) but not opened twice.
        const QString toOpen = reachable && ClaimLinkOnce(*opened, address) ? address : QString();
        // The lambda borrows the worker's locals, so it relies on handOver not returning while it
        // can still run.
        kvl::WorkerRegistry::instance().handOver([&] {
            if (auto p = self.lock())
                (*p)->linkChecked(reachable, fromVideo, toOpen);
        });
    });
}

// On a repeat click reachable is true and toOpen empty: nothing is opened, but the video bar is
// still hidden.
void LinksPanel::linkChecked(bool reachable, bool fromVideo, const QString& toOpen) {
    if (!toOpen.isEmpty()) {
        bool opened = false;
        try {
            // An empty UrlOpener counts as not opened instead of throwing.
            opened = UrlOpener && UrlOpener(QUrl(toOpen));
        } catch (...) {
            kit::ReportFailure("OpenUrl", kit::CurrentExceptionText());
        }
        // The user is not told: the browser is the desktop's business.
        if (opened)
            kit::ReportSuccess("OpenUrl");
        else
            kit::ReportFailure("OpenUrl",
                               QStringLiteral("the desktop did not open \"%1\"").arg(toOpen));
    }
    if (reachable) {
        if (fromVideo)
            c.WebInfo.setVisible(false);
        return;
    }
    const QString text = QStringLiteral("No Internet");
    c.Text1.SetText(text);
    c.RecText5.SetText(text);
    c.Text14.setText(text);
    // Image2Click tests this flag, so it stops the weather, space-weather and video links too.
    c.Image2.SetEnabled(false);
    c.Image22.SetEnabled(false);
    c.Image61.setEnabled(false);
    c.Image43.SetVisible(true);
}

void LinksPanel::OpenLink(const QString& address, QObject* sender) {
    // The address stays in InfoLink, so the next info click opens it again unless InfoLink is set
    // anew.
    s.InfoLink = address;
    Image2Click(sender);
}

void LinksPanel::Image22Click(QObject* sender) {
    Image2Click(sender);
}

void LinksPanel::Image61Click(QObject* sender) {
    OpenLink(DemoVideoLink(Services().DemoVideo), sender);
}

void LinksPanel::Image67Click(QObject* sender) {
    // Image2Click does not dim this button, so it is done here.
    c.Image67.SetOpacity(0.5);
    OpenLink(WeatherMapLink(Services().WeatherMap, s.Observer.latitude, s.Observer.Longitude),
             sender);
}

void LinksPanel::Image68Click(QObject* sender) {
    c.Image68.SetOpacity(0.5);
    OpenLink(SpaceWeatherHomeLink(Services().SpaceWeatherHome), sender);
}
