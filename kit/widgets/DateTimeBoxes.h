#pragma once
// The date box with its tick box, and the time box. Values are date-time
// serials (days since 30.12.1899); the date box holds the date part, the time
// box the time of day. OnChange runs when the value changes from the user or
// from code; OnCheckChanged when the tick changes.

#include "kit/rtl/DateTimeSerial.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QTimeEdit>
#include <QWidget>
#include <functional>

namespace kit {

class DateBox : public QWidget {
    Q_OBJECT
public:
    explicit DateBox(QWidget* parent = nullptr);
    std::function<void(QObject* sender)> OnChange;
    std::function<void(QObject* sender)> OnCheckChanged;

    kit::TDateTime Date() const;
    void SetDate(kit::TDateTime t); // the date part of t
    bool IsChecked() const { return m_check->isChecked(); }
    void SetChecked(bool on) { m_check->setChecked(on); }
    QDateEdit* edit() const { return m_edit; }
    int Tag = 0;

private:
    QCheckBox* m_check;
    QDateEdit* m_edit;
};

class TimeBox : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeBox(QWidget* parent = nullptr);
    std::function<void(QObject* sender)> OnChange;
    kit::TDateTime Time() const;    // fraction of a day
    void SetTime(kit::TDateTime t); // the time part of t
    int Tag = 0;
};

} // namespace kit
