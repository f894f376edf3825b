// The settings page's date box as the user meets it: its calendar pop-up,
// opened by a click on the box's arrow, on the window's black pages.

#include "FormFixture.h"

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QMouseEvent>
#include <QTableView>
#include <algorithm>
#include <cmath>

namespace {

// Relative luminance, 0 for black to 1 for white.
double luminance(QRgb c) {
    auto linear = [](int v) {
        const double s = v / 255.0;
        return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(qRed(c)) + 0.7152 * linear(qGreen(c)) + 0.0722 * linear(qBlue(c));
}

// How far two colours stand apart, from 1 (the same) to 21 (black and white).
double contrast(QRgb a, QRgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

} // namespace

TEST_F(FormTest, TheCalendarOfTheDateBoxHeadsItsWeekdaysReadablyOnADarkGround) {
    TForm1& f = make();
    ASSERT_TRUE(ShowOnScreen(f));
    f.FormResize();
    f.TabControl1->setCurrentIndex(0);
    ProcessEventsFor(50);
    QDateEdit* box = f.DateEdit1->edit();
    box->setDate(QDate(2026, 12, 31));
    const QPoint arrow(box->width() - 6, box->height() / 2);
    QMouseEvent press(QEvent::MouseButtonPress, arrow, box->mapToGlobal(arrow), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(box, &press);
    ProcessEventsFor(100);
    QCalendarWidget* calendar = box->calendarWidget();
    ASSERT_TRUE(calendar && calendar->isVisible()) << "the click opened no calendar";
    auto* days = calendar->findChild<QTableView*>();
    ASSERT_TRUE(days);
    const QImage shown = days->viewport()->grab().toImage();
    // Row 0 heads the columns with the weekdays' names.
    for (int col = 0; col < 7; ++col) {
        SCOPED_TRACE(col);
        const QRect cell = days->visualRect(days->model()->index(0, col)).adjusted(1, 1, -1, -1);
        const QRgb ground = shown.pixel(cell.topLeft());
        double most = 1;
        for (int y = cell.top(); y <= cell.bottom(); ++y)
            for (int x = cell.left(); x <= cell.right(); ++x)
                most = std::max(most, contrast(shown.pixel(x, y), ground));
        EXPECT_LT(luminance(ground), 0.05) << "a light head on the black page";
        EXPECT_GT(most, 4) << "the name does not stand out from its ground";
    }
    calendar->window()->hide();
}
