#include "app/panels/KeysPanel.h"

#include "app/ShellState.h"
#include "kit/2D/Animator.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QGuiApplication>
#include <QInputMethod>
#include <QKeyEvent>

KeysPanel::KeysPanel(const KeysControls& controls, const double& skyOverlayOpacity, KeysHooks hooks)
    : c(controls), m_skyOverlayOpacity(skyOverlayOpacity), h(std::move(hooks)) {}

bool KeysPanel::FilterEvent(QObject* watched, QEvent* event) {
    // Keys are taken at the application so that a focused child (a combo box,
    // the 3D view) cannot swallow them; only those of this window count.
    if (event->type() == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == &c.Window && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            auto* k = static_cast<QKeyEvent*>(event);
            // A key release is delivered to the focus widget and then to its
            // parents; act once, on the widget that got it first.
            if ((w == QApplication::focusWidget() ||
                 (!QApplication::focusWidget() && w == &c.Window)) &&
                FormKeyUp(k->key(), k->modifiers()))
                return true;
        }
    }
    if (watched == &c.Image61 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        AnimateWidgetOpacity(c.Image61, event->type() == QEvent::Enter ? 1 : 0.5);
    return false;
}

bool KeysPanel::FormKeyUp(int key, Qt::KeyboardModifiers mods) {
    switch (key) {
    case Qt::Key_Back: {
        // While the virtual keyboard is up, Back belongs to it.
        const QInputMethod* im = QGuiApplication::inputMethod();
        if (im && im->isVisible())
            return false;
        if (c.TabControl1.currentIndex() == tabGlobe)
            h.CloseWindow();
        else
            c.TabControl1.setCurrentIndex(tabGlobe);
        return true;
    }
    case Qt::Key_Print:
        if ((mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                     Qt::MetaModifier)) == Qt::ShiftModifier)
            h.ScreenshotClean();
        else
            h.Screenshot();
        break;
    case Qt::Key_F11:
        h.LightAllBodies();
        break;
    case Qt::Key_F12:
        h.NormalLighting();
        break;
    case Qt::Key_F1:
        h.LoadCustomEarthTexture();
        break;
    default:
        break;
    }
    return false;
}

// The video button of the "?" tab is a widget, not a painted node: its
// opacity lives in a graphics effect, animated like a node's.
void KeysPanel::AnimateWidgetOpacity(QWidget& w, double stop) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w.graphicsEffect());
    if (!effect)
        return;
    kit::Animator::AnimateFloat(
        &w, "Opacity", [effect] { return double(effect->opacity()); },
        [effect](double v) { effect->setOpacity(v); }, stop, 0.2);
}

void KeysPanel::BindHoverFeedback() {
    auto bind = [](kit::Node* n, double enter, double leave) {
        n->OnMouseEnter = [n, enter](QObject*) { kit::Animator::AnimateOpacity(n, enter, 0.2); };
        n->OnMouseLeave = [n, leave](QObject*) { kit::Animator::AnimateOpacity(n, leave, 0.2); };
    };
    for (kit::Node* n : c.Buttons)
        bind(n, 1, 0.5);
    bind(&c.Image10, 1, 0.7);
    bind(&c.Image7, 1, 0.6);
    bind(&c.Image9, 1, 0.6);
    // The reset button also dims the sky oval overlay while it is pointed at.
    kit::Node* reset = &c.Image12;
    kit::Node* overlay = &c.Image65;
    reset->OnMouseEnter = [reset, overlay](QObject*) {
        kit::Animator::AnimateOpacity(reset, 1, 0.2);
        overlay->SetOpacity(0.5);
    };
    reset->OnMouseLeave = [this, reset, overlay](QObject*) {
        kit::Animator::AnimateOpacity(reset, 0.5, 0.2);
        overlay->SetOpacity(m_skyOverlayOpacity);
    };
    reset->SetOpacity(0.5);
    auto* dim = new QGraphicsOpacityEffect(&c.Image61);
    dim->setOpacity(0.5);
    c.Image61.setGraphicsEffect(dim);
}
