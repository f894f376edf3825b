#include "kit/widgets/NumberBox.h"

#include "kit/rtl/NumberFormat.h"

#include <QKeyEvent>

namespace kit {

NumberBox::NumberBox(QWidget* parent) : QLineEdit(parent) {}

bool NumberBox::TryValue(double& v) const {
    return kit::TryStrToFloat(text(), v);
}

void NumberBox::SetValue(double v) {
    setText(QString::number(v, 'f', Decimals));
}

void NumberBox::keyPressEvent(QKeyEvent* e) {
    QLineEdit::keyPressEvent(e);
    if (OnKeyDown)
        OnKeyDown(this, e->key());
}

} // namespace kit
