#include "kit/widgets/CheckBox.h"
#include "kit/widgets/ComboBox.h"
#include "kit/widgets/DateTimeBoxes.h"
#include "kit/widgets/NumberBox.h"
#include "kit/widgets/TrackBar.h"

#include "tests/support/TestEnv.h"

#include <QApplication>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <gtest/gtest.h>

namespace {

void mouse(QWidget* w, QEvent::Type type, double x, Qt::MouseButtons held) {
    const QPointF pos(x, w->height() / 2.0);
    QMouseEvent e(type, pos, w->mapToGlobal(pos), Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

void type(QWidget* w, const QString& text) {
    for (QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(w, &press);
    }
}

} // namespace

// The sliders of the time of day act on the release: a drag reports once
// when let go, and a click on the groove jumps there and reports as well.
TEST(TrackBar, ReportsAReleaseAfterADragAndAfterAClickOnTheGroove) {
    KVL_REQUIRE_GUI();
    kit::TrackBar bar;
    bar.resize(200, 30);
    bar.SetRange(0, 1000);
    int releases = 0;
    QObject* sender = nullptr;
    bar.OnRelease = [&](QObject* s) {
        ++releases;
        sender = s;
    };

    mouse(&bar, QEvent::MouseButtonPress, 20, Qt::LeftButton);
    mouse(&bar, QEvent::MouseMove, 100, Qt::LeftButton);
    mouse(&bar, QEvent::MouseMove, 150, Qt::LeftButton);
    EXPECT_EQ(releases, 0) << "a drag in progress is not a release";
    mouse(&bar, QEvent::MouseButtonRelease, 150, Qt::NoButton);
    EXPECT_EQ(releases, 1);
    EXPECT_EQ(sender, &bar);
    EXPECT_GT(bar.Value(), 600);

    mouse(&bar, QEvent::MouseButtonPress, 10, Qt::LeftButton);
    mouse(&bar, QEvent::MouseButtonRelease, 10, Qt::NoButton);
    EXPECT_EQ(releases, 2);
    EXPECT_LT(bar.Value(), 100) << "the click jumps to its place, not a page towards it";

    // A release without a press of its own (the press went elsewhere) is none.
    mouse(&bar, QEvent::MouseButtonRelease, 10, Qt::NoButton);
    EXPECT_EQ(releases, 2);
}

TEST(TrackBar, ValueFromCodeRoundsHalvesToEvenAndRunsTheHandler) {
    KVL_REQUIRE_GUI();
    kit::TrackBar bar;
    bar.SetRange(0, 86399);
    int changes = 0;
    bar.OnChange = [&](QObject* s) {
        EXPECT_EQ(s, &bar);
        ++changes;
    };
    struct Case {
        double set, value;
    } cases[] = {{2.5, 2}, {3.5, 4}, {3600.5, 3600}, {43199.5, 43200}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.set);
        const int before = changes;
        bar.SetValue(c.set);
        EXPECT_EQ(bar.Value(), c.value);
        EXPECT_EQ(changes, before + 1);
    }
    bar.SetValue(43200);
    EXPECT_EQ(changes, 4) << "the same value again is no change";
}

// The site checks see what the user typed: empty, non-numeric and
// out-of-range texts stay in the box.
TEST(NumberBox, KeepsWhateverIsTyped) {
    KVL_REQUIRE_GUI();
    kit::NumberBox box;
    box.Decimals = 5;
    box.Min = -90;
    box.Max = 90;
    std::vector<int> keys;
    box.OnKeyDown = [&](QObject* s, int key) {
        EXPECT_EQ(s, &box);
        keys.push_back(key);
    };
    type(&box, "123.4567891");
    EXPECT_EQ(box.Text(), "123.4567891");
    EXPECT_EQ(keys.size(), 11u);
    double v = 0;
    EXPECT_TRUE(box.TryValue(v));
    EXPECT_DOUBLE_EQ(v, 123.4567891);

    struct Case {
        const char* text;
        bool number;
    } cases[] = {{"", false}, {"abc", false}, {"-", false}, {"1e9", true}, {"-400", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        box.SetText(c.text);
        EXPECT_EQ(box.Text(), c.text);
        EXPECT_EQ(box.TryValue(v), c.number);
    }
    box.SetValue(78.15);
    EXPECT_EQ(box.Text(), "78.15000");
}

// Values set from code run the change handlers, with the control as sender,
// only when the value really changes.
TEST(ChangeHandlers, RunWhenCodeChangesTheValue) {
    KVL_REQUIRE_GUI();
    QObject* sender = nullptr;
    int runs = 0;
    auto record = [&](QObject* s) {
        sender = s;
        ++runs;
    };
    kit::CheckBox check("Track");
    kit::DateBox date;
    kit::TimeBox time;
    check.OnChange = record;
    date.OnChange = record;
    date.OnCheckChanged = record;
    time.OnChange = record;

    struct Step {
        const char* what;
        std::function<void()> act;
        QObject* sender;
        int runs; // after the step, in all
    } steps[] = {
        {"tick", [&] { check.SetChecked(true); }, &check, 1},
        {"tick again", [&] { check.SetChecked(true); }, &check, 1},
        {"date", [&] { date.SetDate(kvl::EncodeDate(2020, 10, 27)); }, &date, 2},
        {"same day, other hour", [&] { date.SetDate(kvl::EncodeDateTime(2020, 10, 27, 18, 0, 0)); },
         &date, 2},
        {"date tick", [&] { date.SetChecked(true); }, &date, 3},
        {"time", [&] { time.SetTime(kvl::EncodeDateTime(2020, 10, 27, 18, 40, 20)); }, &time, 4},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        EXPECT_EQ(runs, s.runs);
        EXPECT_EQ(sender, s.sender);
    }
    EXPECT_DOUBLE_EQ(date.Date(), kvl::EncodeDate(2020, 10, 27));
    EXPECT_NEAR(time.Time(), kvl::EncodeTime(18, 40, 20, 0), 1e-9);
}

// The date box shows the short date; the two-digit year still reaches every
// century from 1900 to 9999, a step of the year running across 99 and 00.
TEST(DateBox, ShowsTheShortDateAndStepsAcrossTheCenturies) {
    KVL_REQUIRE_GUI();
    kit::DateBox box;
    QDateEdit* edit = box.edit();
    const struct {
        QDate date;
        const char* shown;
    } dates[] = {
        {{2020, 10, 27}, "27.10.20"},
        {{1900, 1, 1}, "01.01.00"},
        {{1999, 12, 31}, "31.12.99"},
        {{9999, 12, 31}, "31.12.99"},
    };
    for (const auto& d : dates) {
        SCOPED_TRACE(d.shown);
        box.SetDate(kvl::EncodeDate(d.date.year(), d.date.month(), d.date.day()));
        EXPECT_EQ(edit->text(), d.shown);
        EXPECT_DOUBLE_EQ(box.Date(), kvl::EncodeDate(d.date.year(), d.date.month(), d.date.day()));
    }

    // The user's arrow keys on the year.
    auto press = [&](QDate from, Qt::Key key, int times) {
        box.SetDate(kvl::EncodeDate(from.year(), from.month(), from.day()));
        edit->setCurrentSection(QDateTimeEdit::YearSection);
        for (int i = 0; i < times; ++i) {
            QKeyEvent k(QEvent::KeyPress, key, Qt::NoModifier);
            QApplication::sendEvent(edit, &k);
        }
        return edit->date();
    };
    const struct {
        const char* what;
        QDate from;
        Qt::Key key;
        int times;
        QDate reached;
    } steps[] = {
        {"into the next century", {1999, 6, 1}, Qt::Key_Up, 1, {2000, 6, 1}},
        {"back into the last", {2000, 6, 1}, Qt::Key_Down, 1, {1999, 6, 1}},
        {"far on", {2020, 10, 27}, Qt::Key_Up, 130, {2150, 10, 27}},
        {"not before 1900", {1901, 3, 1}, Qt::Key_Down, 5, {1900, 3, 1}},
        {"not beyond 9999", {9998, 3, 1}, Qt::Key_Up, 5, {9999, 3, 1}},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.what);
        EXPECT_EQ(press(s.from, s.key, s.times), s.reached);
    }
}

// Refilling a box from code (the site list after an edit) leaves it without
// a selection and runs no handler; a kept selection survives appending.
TEST(ComboBox, FillingAndClearingFromCodeNeverSelects) {
    KVL_REQUIRE_GUI();
    kit::ComboBox box;
    int changes = 0;
    box.OnChange = [&](QObject*) { ++changes; };
    box.AddItem("a");
    box.AddItem("b");
    box.SetItemIndex(1);
    box.AddItem("c");
    EXPECT_EQ(box.ItemIndex(), 1);
    box.ClearItems();
    EXPECT_EQ(box.ItemIndex(), -1);
    box.AddItem("x");
    EXPECT_EQ(box.ItemIndex(), -1);
    EXPECT_EQ(changes, 1) << "only SetItemIndex(1) was a choice";
    box.SetItemIndex(5);
    EXPECT_EQ(box.ItemIndex(), -1) << "an index outside the items is no selection";
}
