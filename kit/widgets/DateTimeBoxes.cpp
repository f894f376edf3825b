#include "kit/widgets/DateTimeBoxes.h"

#include <QHBoxLayout>
#include <cmath>

namespace kit {

DateBox::DateBox(QWidget* parent)
    : QWidget(parent), m_check(new QCheckBox(this)), m_edit(new QDateEdit(this)) {
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(m_check);
    l->addWidget(m_edit, 1);
    // The short date; the year's century is still reached by stepping the
    // year past 99 or 00 and by the calendar, whose header shows all four digits.
    m_edit->setDisplayFormat("dd.MM.yy");
    m_edit->setCalendarPopup(true);
    m_edit->setDateRange(QDate(1900, 1, 1), QDate(9999, 12, 31));
    connect(m_edit, &QDateEdit::dateChanged, this, [this](const QDate&) {
        if (OnChange)
            OnChange(this);
    });
    connect(m_check, &QCheckBox::toggled, this, [this](bool) {
        if (OnCheckChanged)
            OnCheckChanged(this);
    });
}

kit::TDateTime DateBox::Date() const {
    const QDate d = m_edit->date();
    return kit::EncodeDate(d.year(), d.month(), d.day());
}

void DateBox::SetDate(kit::TDateTime t) {
    const kit::DateParts p = kit::DecodeDateTime(t);
    m_edit->setDate(QDate(p.year, p.month, p.day));
}

TimeBox::TimeBox(QWidget* parent) : QTimeEdit(parent) {
    setDisplayFormat("HH:mm:ss");
    connect(this, &QTimeEdit::timeChanged, this, [this](const QTime&) {
        if (OnChange)
            OnChange(this);
    });
}

kit::TDateTime TimeBox::Time() const {
    const QTime t = time();
    return kit::EncodeTime(t.hour(), t.minute(), t.second(), t.msec());
}

void TimeBox::SetTime(kit::TDateTime t) {
    const kit::DateParts p = kit::DecodeDateTime(t);
    setTime(QTime(p.hour, p.minute, p.second, p.msec));
}

} // namespace kit
