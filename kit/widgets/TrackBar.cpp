#include "kit/widgets/TrackBar.h"

#include "kit/rtl/NumberFormat.h"

#include <QMouseEvent>
#include <QStyle>

namespace kit {

TrackBar::TrackBar(QWidget* parent) : QSlider(Qt::Horizontal, parent) {
    connect(this, &QSlider::valueChanged, this, [this](int) {
        if (OnChange)
            OnChange(this);
    });
}

void TrackBar::SetValue(double v) {
    setValue(int(kit::RoundHalfEven(v)));
}

void TrackBar::mousePressEvent(QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) {
        // Jump to the clicked place rather than paging towards it.
        const int v =
            QStyle::sliderValueFromPosition(minimum(), maximum(), int(e->position().x()), width());
        setValue(v);
        setSliderDown(true);
        e->accept();
        return;
    }
    QSlider::mousePressEvent(e);
}

void TrackBar::mouseMoveEvent(QMouseEvent* e) {
    if (isSliderDown()) {
        setValue(
            QStyle::sliderValueFromPosition(minimum(), maximum(), int(e->position().x()), width()));
        e->accept();
        return;
    }
    QSlider::mouseMoveEvent(e);
}

void TrackBar::mouseReleaseEvent(QMouseEvent* e) {
    if (!isSliderDown()) {
        QSlider::mouseReleaseEvent(e);
        return;
    }
    setSliderDown(false);
    if (e->button() == Qt::LeftButton && OnRelease)
        OnRelease(this);
}

} // namespace kit
