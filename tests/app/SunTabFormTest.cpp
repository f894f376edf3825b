// The SUN tab in the window: the day's scan and picture, the strip's rebuild,
// an hour picked by a click on the picture, and the failure texts.

#include "FormFixture.h"

#include "spaceweather/ForecastParser.h"
#include "spaceweather/ForecastSlots.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <cmath>
#include <stdexcept>

namespace {

const TDateTime Now = kvl::EncodeDateTime(2026, 12, 31, 10, 0, 0);

class SunTabTest : public FormTest {
protected:
    void SetUp() override {
        FormTest::SetUp();
        if (IsSkipped())
            return;
        make();
        form->FormResize();
        AppState = asRunning; // the date and time boxes act only once the program runs
        UniversalTime = Now;
        Observer.latitude = 69.65; // Tromsø
        Observer.Longitude = 18.96;
        form->Text2->SetText("Tromsø 69.65N 18.96E");
        form->Image58->Tag = 0;
        ForecastValid = true;
        ForecastTimes = ForecastSlotStarts(kvl::EncodeDateTime(2026, 12, 30, 22, 30, 0));
        for (int i = 0; i < 24; ++i)
            ForecastKp[size_t(i)] = 1 + (i % 7) * 0.75; // a wrong slot shows in the Kp
    }
    SunPanel& sun() { return *form->Sun; }
    int strips() const { return int(calls.count("MakePerezAllsky")); }
    // A press of the left button over picture pixel (px, py) of the shown plot,
    // sent to the tab's surface as the user's click would be.
    void clickPixel(double px, double py) {
        kit::ImageNode* img = form->Image59;
        const QPointF local(px / 449 * (img->Width() - 1), py / 674 * (img->Height() - 1));
        const QPointF at = img->LocalToAbsolute(local);
        QMouseEvent press(QEvent::MouseButtonPress, at, form->SunHost->mapToGlobal(at),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->SunHost, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, form->SunHost->mapToGlobal(at),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(form->SunHost, &release);
    }
};

} // namespace

TEST_F(SunTabTest, ScanDrawsThePlotAndRebuildsTheStripOnlyForANewPlaceOrTime) {
    form->TabControl1->setCurrentIndex(3); // SUN
    EXPECT_EQ(form->Image59->Bitmap().size(), QSize(450, 675));
    EXPECT_EQ(sun().Day.SunPlotHour, 10);
    EXPECT_DOUBLE_EQ(sun().Day.SunDayTimes[0], std::floor(Now));
    // Tromsø at the year's end: polar night.
    EXPECT_EQ(sun().Day.SunRiseText, "No rise");
    EXPECT_EQ(strips(), 1);
    EXPECT_EQ(sun().PlotKey, form->Text2->Text());
    // The strip is painted first, beneath the plot's curves.
    kit::Node* page = form->Image59->ParentNode();
    ASSERT_EQ(form->Image66->ParentNode(), page);
    EXPECT_EQ(page->Child(0), form->Image66);

    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 1);
    form->Image58->Tag = 1; // a time was chosen meanwhile
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 2);
    form->Image58->Tag = 0;
    form->Text2->SetText("Oslo 59.91N 10.75E");
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 3);
    form->CalcSunMoonDay();
    EXPECT_EQ(strips(), 3);
}

TEST_F(SunTabTest, ClickPicksTheHourOrOnlyRedraws) {
    form->CalcSunMoonDay();
    struct Case {
        const char* name;
        double px, py;
        int hour;     // picked, or -1
        bool redrawn; // the picture drawn again
    };
    const Case cases[] = {
        {"hour 12", 240, 200, 12, true},
        {"beyond the plot's right edge: hour 24", 393, 200, 24, true},
        {"on the first gridline", 70, 200, -1, true},
        {"below the plot", 200, 330, -1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        form->DateEdit1->SetChecked(false); // its handler changes the time: first
        sun().Day.SunPlotHour = 10;
        TimeMode = tmRealTime;
        CurrentKp = 3;
        RefreshCounter = 0;
        ChosenTime = 0;
        form->Image58->Tag = 0;
        form->Image67->SetOpacity(0.5);
        form->Image59->ClearBitmap();
        clickPixel(c.px, c.py);

        EXPECT_EQ(!form->Image59->Bitmap().isNull(), c.redrawn);
        if (!c.redrawn) {
            // Kept for the next picture, which rings the body nearer to it.
            EXPECT_EQ(sun().PendingPickRow, int(c.py));
            EXPECT_EQ(form->Image67->Opacity(), 0.5);
        } else {
            EXPECT_EQ(sun().PendingPickRow, 0);
            EXPECT_EQ(form->Image67->Opacity(), 1);
        }
        if (c.hour < 0) {
            EXPECT_EQ(sun().Day.SunPlotHour, 10);
            EXPECT_EQ(TimeMode, 0);
            EXPECT_EQ(RefreshCounter, 0);
            EXPECT_EQ(form->Image58->Tag, 0);
            continue;
        }
        const TDateTime picked = sun().Day.SunDayTimes[size_t(c.hour)];
        EXPECT_EQ(sun().Day.SunPlotHour, c.hour);
        EXPECT_NEAR(ChosenTime, picked, 1.0 / kvl::SecsPerDay);
        EXPECT_NEAR(form->DateEdit1->Date() + form->TimeEdit1->Time(), picked,
                    1.0 / kvl::SecsPerDay);
        EXPECT_TRUE(form->DateEdit1->IsChecked());
        EXPECT_EQ(TimeMode, 3);
        EXPECT_EQ(RefreshCounter, 15);
        EXPECT_EQ(form->Image58->Tag, 1); // the strip is of another time now
        EXPECT_EQ(SelectedSlot, Find3DKpIndex(ForecastTimes, picked));
        ASSERT_GE(SelectedSlot, 0);
        EXPECT_EQ(CurrentKp, ForecastKp[size_t(SelectedSlot)]);
        EXPECT_EQ(form->TimeOfDay1->Value(), kvl::SecondOfTheDay(picked));
        EXPECT_EQ(form->TimeOfDay2->Value(), kvl::SecondOfTheDay(picked));
    }
}

TEST_F(SunTabTest, FailuresShowTheirTexts) {
    form->CalcSunMoonDay();
    const QString key = sun().PlotKey;

    // A drawing that fails part-way still shows what it drew.
    sun().PlotStep = [](const char* stage) {
        if (std::string(stage) == "sun")
            throw std::runtime_error("no more");
    };
    form->Text2->SetText("Oslo 59.91N 10.75E");
    form->Image59->ClearBitmap();
    form->CalcSunMoonDay();
    EXPECT_EQ(form->Text1->Text(), "Failed to make Moon Sun Elevation - Perez");
    EXPECT_FALSE(form->Image59->Bitmap().isNull());
    EXPECT_EQ(sun().PlotKey, key); // the observer line was not drawn
    sun().PlotStep = nullptr;

    // A scan that fails draws nothing.
    UniversalTime = std::nan("");
    form->Image59->ClearBitmap();
    form->CalcSunMoonDay();
    EXPECT_EQ(form->Text1->Text(), "Failed to Calculate Moon Sun Elevation");
    EXPECT_TRUE(form->Image59->Bitmap().isNull());
}
