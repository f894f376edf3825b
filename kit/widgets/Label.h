#pragma once
// A text label with the kit's free integer Tag, for the status lines of the
// settings pages.

#include <QLabel>

namespace kit {

class Label : public QLabel {
    Q_OBJECT
public:
    explicit Label(QWidget* parent = nullptr) : QLabel(parent) {}
    int Tag = 0;
    QString Text() const { return text(); }
    void SetText(const QString& t) { setText(t); }
};

} // namespace kit
