#pragma once
// The link buttons: the info buttons of GLOBE and SKY open InfoLink, and the
// weather, space-weather and video buttons set it first. A page is checked on a
// worker before it is opened in the desktop's browser, and opened at most once
// per run; when the check fails the link buttons stay off until the next start
// and the status lines say "No Internet".

#include "app/SharedState.h"
#include "kit/2D/ImageNode.h"
#include "kit/2D/TextNode.h"

#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <functional>
#include <memory>

// True when a HEAD request for the address gets a whole answer below 400, with
// the HTTP client's default time-outs. Any failure (no network, unknown name,
// time-out, a refused TLS connection) is false. Blocks: call it on a worker.
bool UrlReachable(const QString& address);

struct LinksControls {
    kit::ImageNode& Image2;  // GLOBE info button
    kit::ImageNode& Image22; // SKY info button
    QPushButton& Image61;    // video button of the "?" tab's bar
    kit::ImageNode& Image67; // SUN weather map
    kit::ImageNode& Image68; // FCST space-weather centre
    kit::TextNode& Text1;    // GLOBE status line
    kit::TextNode& RecText5; // SKY status line
    QLabel& Text14;          // the video bar's text
    kit::ImageNode& Image43; // GLOBE warning icon
    QWidget& WebInfo;        // the video bar
};

struct LinksState {
    QString& InfoLink;
    QStringList& OpenedLinks; // also extended by the link workers, under their lock
    const Station_rec& Observer;
};

class LinksPanel {
public:
    LinksPanel(const LinksControls& controls, const LinksState& state);
    ~LinksPanel();
    LinksPanel(const LinksPanel&) = delete;
    LinksPanel& operator=(const LinksPanel&) = delete;

    // Opens InfoLink. sender is the button clicked (the video button hides its
    // bar once its page is reachable).
    void Image2Click(QObject* sender);
    void Image22Click(QObject* sender);
    void Image61Click(QObject* sender);
    void Image67Click(QObject* sender);
    void Image68Click(QObject* sender);

    // For other panels: makes address the next link and opens it as the info
    // button does (checked, once per run).
    void OpenLink(const QString& address, QObject* sender);

    // How a page reaches the browser; the desktop's by default. Called on the
    // main thread. Tests put a recorder here so nothing is opened.
    static std::function<bool(const QUrl&)> UrlOpener;

private:
    // The main thread's half of a click, after the worker's check.
    void linkChecked(bool reachable, bool fromVideo, const QString& toOpen);
    void setVideoButtonOpacity(double opacity);

    LinksControls c;
    LinksState s;
    // Workers hold a weak copy: a hand-over that arrives after the panel is gone
    // finds it expired and does nothing.
    std::shared_ptr<LinksPanel*> m_self;
};
