// Keys of the whole window, the settings page buttons and the hover feedback.

#include "app/form/TForm1.h"
#include "kit/2D/AnimationClock.h"
#include "kit/2D/Animator.h"
#include "kit/2D/FloatAnimation.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QInputMethod>
#include <QKeyEvent>

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    // Keys are taken at the application so that a focused child (a combo box,
    // the 3D view) cannot swallow them; only those of this window count.
    if (event->type() == QEvent::KeyRelease) {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w && w->window() == this && !static_cast<QKeyEvent*>(event)->isAutoRepeat()) {
            auto* k = static_cast<QKeyEvent*>(event);
            // A key release is delivered to the focus widget and then to its
            // parents; act once, on the widget that got it first.
            if ((w == QApplication::focusWidget() || (!QApplication::focusWidget() && w == this)) &&
                FormKeyUp(k->key(), k->modifiers()))
                return true;
        }
    }
    if (watched == Image61 && (event->type() == QEvent::Enter || event->type() == QEvent::Leave))
        AnimateWidgetOpacity(Image61, event->type() == QEvent::Enter ? 1 : 0.5);
    return QWidget::eventFilter(watched, event);
}

bool TForm1::FormKeyUp(int key, Qt::KeyboardModifiers mods) {
    switch (key) {
    case Qt::Key_Back: {
        // While the virtual keyboard is up, Back belongs to it.
        const QInputMethod* im = QGuiApplication::inputMethod();
        if (im && im->isVisible())
            return false;
        if (TabControl1->currentIndex() == tabGlobe)
            close();
        else
            TabControl1->setCurrentIndex(tabGlobe);
        return true;
    }
    case Qt::Key_Print:
        if ((mods & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier |
                     Qt::MetaModifier)) == Qt::ShiftModifier)
            ScreenshotClean();
        else
            Screenshot();
        break;
    case Qt::Key_F11:
        LightAllBodies();
        break;
    case Qt::Key_F12:
        NormalLighting();
        break;
    case Qt::Key_F1:
        LoadCustomEarthTexture();
        break;
    default:
        break;
    }
    return false;
}

// The video button of the "?" tab is a widget, not a painted node: its
// opacity lives in a graphics effect, animated like a node's.
void TForm1::AnimateWidgetOpacity(QWidget* w, double stop) {
    auto* effect = qobject_cast<QGraphicsOpacityEffect*>(w->graphicsEffect());
    if (!effect)
        return;
    kit::Animator::AnimateFloat(
        w, "Opacity", [effect] { return double(effect->opacity()); },
        [effect](double v) { effect->setOpacity(v); }, stop, 0.2);
}

void TForm1::BindHoverFeedback() {
    auto bind = [](kit::Node* n, double enter, double leave) {
        n->OnMouseEnter = [n, enter](QObject*) { kit::Animator::AnimateOpacity(n, enter, 0.2); };
        n->OnMouseLeave = [n, leave](QObject*) { kit::Animator::AnimateOpacity(n, leave, 0.2); };
    };
    for (kit::Node* n : std::initializer_list<kit::Node*>{
             Image1,  Image2,  Image3,  Image4,  Image20, Image21,     Image22, Image24,
             Image26, Image27, Image28, Image29, Image30, Image32,     Image34, Image37,
             Image38, Image45, Image52, Image67, Image68, GetKpButton, GotoSat, TLEButton})
        bind(n, 1, 0.5);
    bind(Image10, 1, 0.7);
    bind(Image7, 1, 0.6);
    bind(Image9, 1, 0.6);
    // The reset button also dims the sky oval overlay while it is pointed at.
    Image12->OnMouseEnter = [this](QObject*) {
        kit::Animator::AnimateOpacity(Image12, 1, 0.2);
        Image65->SetOpacity(0.5);
    };
    Image12->OnMouseLeave = [this](QObject*) {
        kit::Animator::AnimateOpacity(Image12, 0.5, 0.2);
        Image65->SetOpacity(SkyOverlayOpacity);
    };
    Image12->SetOpacity(0.5);
    auto* dim = new QGraphicsOpacityEffect(Image61);
    dim->setOpacity(0.5);
    Image61->setGraphicsEffect(dim);
}
