#include "kit/widgets/ComboBox.h"

#include <QSignalBlocker>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace kit {

ComboBox::ComboBox(QWidget* parent) : QComboBox(parent) {
    connect(this, &QComboBox::currentIndexChanged, this, [this](int) {
        if (OnChange)
            OnChange(this);
    });
}

void ComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= count())
        index = -1;
    setCurrentIndex(index);
}

void ComboBox::AddItem(const QString& text) {
    AddItems({text});
}

void ComboBox::AddItems(const QStringList& texts) {
    const int before = currentIndex();
    QSignalBlocker block(this);
    addItems(texts);
    if (currentIndex() != before)
        setCurrentIndex(before);
}

void ComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    option.currentText =
        fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width());
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ComboBox::ClearItems() {
    // Emptying a list is not a choice: the handler does not run.
    QSignalBlocker block(this);
    clear();
}

} // namespace kit
