// The window's methods of the SKY tab's pointer, zoom, reset, figure switch,
// dial and compass: forwards to the panel of skyviews/form/, and the events
// of the controls bound to them.

#include "app/Links.h"
#include "app/Services.h"
#include "app/form/TForm1.h"
#include "satellites/Satelliteu.h"

#include <QDial>
#include <QEvent>
#include <QMouseEvent>

namespace {
// The dial is a plain widget: its press, click and hover come from its events.
class DialEvents : public QObject {
public:
    // The dial is the parent, so it deletes this object with itself. The turn comes from a signal
    // and not from the event filter, because the value can also change without a mouse event, by
    // key or by code.
    DialEvents(QDial* dial, TForm1* form) : QObject(dial), m_dial(dial), m_form(form) {
        dial->installEventFilter(this);
        QObject::connect(dial, &QDial::valueChanged, this,
                         [this] { m_form->ArcDial1Change(m_dial); });
    }

protected:
    // Sees each event before the dial does and returns false for all of them, so the dial still
    // turns, takes focus and repaints as usual.
    bool eventFilter(QObject*, QEvent* e) override {
        switch (e->type()) {
        case QEvent::MouseButtonPress: {
            // Before the dial moves its handle to the pointer, so the grab is
            // measured against the ring's turn as it was.
            const auto* m = static_cast<QMouseEvent*>(e);
            // Remembers whether the press was a left one, for the release to judge whether the two
            // make a click.
            m_pressed = m->button() == Qt::LeftButton;
            m_form->ArcDial1MouseDown(m_dial, m->button(), m->modifiers(), m->position().x(),
                                      m->position().y());
            break;
        }
        case QEvent::MouseButtonRelease: {
            const auto* m = static_cast<QMouseEvent*>(e);
            // A click needs a left press on the dial and a left release still inside it. On a dial
            // 125 units wide, a release at x = 60, y = 60 counts, while one at x = 130 ends a drag
            // and does not.
            if (m_pressed && m->button() == Qt::LeftButton &&
                m_dial->rect().contains(m->position().toPoint()))
                m_form->ArcDial1Click(m_dial);
            // Cleared after the test and also when the release lies outside, so an old press
            // cannot pair with a later release.
            m_pressed = false;
            break;
        }
        case QEvent::Enter:
            m_form->ArcDial1MouseEnter(m_dial);
            break;
        case QEvent::Leave:
            m_form->ArcDial1MouseLeave(m_dial);
            break;
        default:
            break;
        }
        return false;
    }

private:
    QDial* m_dial;
    TForm1* m_form;
    bool m_pressed = false;
};
} // namespace

// Makes the panel first and binds the events after it, since the handlers reach straight through
// SkyInteraction. The page's controls must already exist: their pointers are copied here and used
// at once below.
void TForm1::CreateSkyInteractionPanel() {
    SkyInteractionControls c;
    c.Image6 = Image6;
    c.Image13 = Image13;
    c.Image14 = Image14;
    c.Image65 = Image65;
    c.Rectangle2 = Rectangle2;
    c.Rectangle1 = Rectangle1;
    c.Rectangle4 = Rectangle4;
    c.Image13a = Image13a;
    c.Image62 = Image62;
    c.Image63 = Image63;
    c.Image64 = Image64;
    c.Text13 = Text13;
    c.ArcDial1 = ArcDial1;
    c.Image22 = Image22;
    c.ComboBoxSatellites = ComboBoxSatellites;
    c.CheckSatellites = CheckSatellites;
    c.ShowAllSatellites = ShowAllSatellites;
    // Filled by position, unlike the controls above, so the order here must follow the fields of
    // SkyInteractionState.
    const SkyInteractionState s{
        PickedKind,     PickedStar,  SelectedSatellite, InfoLink, UserInteracting,
        RefreshCounter, StarsLoaded, SatellitesLoaded,  StarList, kvl::Bodies,
        Shared.Sky,     StarSphere,  SkyOverlayOpacity};
    SkyInteractionHooks h;
    // Goes through the window and not to the other panel directly. The sky view calls back to this
    // panel for the compass horizon in the same way, and as both look up their target at call
    // time, either panel can be made first.
    h.makeSkyView = [this] { MakeSkyView(); };
    h.showInfoSatelliteHint = [this](double x, double y, const QString& t) {
        ShowInfoSatelliteHint(x, y, t);
    };
    // Walks the linked list anew on each call and returns copies, so the caller holds no pointers
    // into the list. An empty list gives an empty vector.
    h.satellites = [] {
        std::vector<kvl::SkySatellite> list;
        for (TSatellites t = SatelliteList; t; t = t->Next)
            list.push_back({t->index, t->NORADID, t->Name, t->X, t->Y, t->Elevation});
        return list;
    };
    h.satelliteInfoLink = [](int id) { return SatelliteInfoLink(Services().SatelliteInfo, id); };
    h.loadStarsAndConstellations = [this] { LoadStarsAndConstellations(); };
    h.showStarmap = [this](bool starmap) { ShowStarmap(starmap); };
    h.openSkyTab = [this] { TabControl1->setCurrentIndex(tabSky); };
    h.showStatus = [this](const QString& t) { ShowStatus(t); };
    // The hooks are moved into the panel, so h must not be used after this.
    SkyInteraction = std::make_unique<SkyInteractionPanel>(c, s, std::move(h));

    // The lambdas keep the full signature of the node's events; the window's methods drop what the
    // panel does not need.
    Image6->OnMouseDown = [this](QObject* o, Qt::MouseButton b, Qt::KeyboardModifiers m, double x,
                                 double y) { Image6MouseDown(o, b, m, x, y); };
    Image6->OnMouseMove = [this](QObject* o, Qt::MouseButtons b, Qt::KeyboardModifiers m, double x,
                                 double y) { Image6MouseMove(o, b, m, x, y); };
    Image6->OnMouseUp = [this](QObject* o, Qt::MouseButton b, Qt::KeyboardModifiers m, double x,
                               double y) { Image6MouseUp(o, b, m, x, y); };
    Image6->OnMouseWheel = [this](QObject* o, Qt::KeyboardModifiers m, int d, bool& handled) {
        Image6MouseWheel(o, m, d, handled);
    };
    Image20->OnClick = [this](QObject* o) { Image20Click(o); };
    Image21->OnClick = [this](QObject* o) { Image21Click(o); };
    Image12->OnClick = [this](QObject* o) { Image12Click(o); };
    Image52->OnClick = [this](QObject* o) { Image52Click(o); };
    Image10->OnClick = [this](QObject* o) { Image10Click(o); };
    // Not a leak: the object is owned by the dial it watches.
    new DialEvents(ArcDial1, this);
    // The info boxes lie on the picture: a click on one is a click on the sky
    // beneath it, so a star under the last pick's text can still be picked.
    for (kit::Node* box :
         {static_cast<kit::Node*>(Rectangle1), static_cast<kit::Node*>(Rectangle4)}) {
        // The box and its direct children are switched off one by one, so the text inside must
        // have been added by now. Anything nested deeper is not reached.
        box->SetHitTest(false);
        for (int i = 0; i < box->ChildCount(); ++i)
            box->Child(i)->SetHitTest(false);
    }
}

void TForm1::Image6MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x, double y) {
    SkyInteraction->Image6MouseDown(x, y);
}
void TForm1::Image6MouseMove(QObject*, Qt::MouseButtons, Qt::KeyboardModifiers, double x,
                             double y) {
    SkyInteraction->Image6MouseMove(x, y);
}
// The panel ends the drag without a position, so none is passed.
void TForm1::Image6MouseUp(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double, double) {
    SkyInteraction->Image6MouseUp();
}
// The handled flag is left as the caller set it; only the wheel's delta goes on.
void TForm1::Image6MouseWheel(QObject*, Qt::KeyboardModifiers, int delta, bool&) {
    SkyInteraction->Image6MouseWheel(delta);
}
void TForm1::Image20Click(QObject*) {
    SkyInteraction->Image20Click();
}
void TForm1::Image21Click(QObject*) {
    SkyInteraction->Image21Click();
}
void TForm1::SkyZoomStep(bool zoomIn) {
    SkyInteraction->SkyZoomStep(zoomIn);
}
void TForm1::SkyZoomGesture(const kit::Gesture3D& gesture) {
    SkyInteraction->SkyZoomGesture(gesture);
}
void TForm1::Image12Click(QObject*) {
    SkyInteraction->Image12Click();
}
void TForm1::Image52Click(QObject*) {
    SkyInteraction->Image52Click();
}
void TForm1::Image10Click(QObject*) {
    SkyInteraction->Image10Click();
}
void TForm1::ArcDial1MouseDown(QObject*, Qt::MouseButton, Qt::KeyboardModifiers, double x,
                               double y) {
    SkyInteraction->ArcDial1MouseDown(x, y);
}
// Runs on each change of the dial's value, also one set by code, unless the dial's signals are
// blocked.
void TForm1::ArcDial1Change(QObject*) {
    SkyInteraction->ArcDial1Change();
}
void TForm1::ArcDial1Click(QObject*) {
    SkyInteraction->ArcDial1Click();
}
void TForm1::ArcDial1MouseEnter(QObject*) {
    SkyInteraction->ArcDial1MouseEnter();
}
void TForm1::ArcDial1MouseLeave(QObject*) {
    SkyInteraction->ArcDial1MouseLeave();
}
void TForm1::MakeCompass() {
    SkyInteraction->MakeCompass();
}
// Also called from the sky view through its makeCompassHorizon hook, so SkyInteraction must exist
// before a sky view that uses the hook is drawn.
void TForm1::MakeCompassHorizon() {
    SkyInteraction->MakeCompassHorizon();
}
