// A step that keeps failing leaves one line in the developer's log until it
// has succeeded again; with the log off nothing is written at all.

#include "tests/app/FormFixture.h"
#include "tests/support/LogCapture.h"

using kvl::test::LogCapture;

namespace {
// "texts" runs in every tick and does nothing a failure could spoil for the
// other steps.
constexpr const char* Step = "texts";
const QString StepLine = QStringLiteral("kvelary: texts failed: texts");
} // namespace

TEST_F(FormTest, AFailingStepIsLoggedOnceUntilItSucceedsAgain) {
    LogCapture log(QStringLiteral("kvelary.debug=true"));
    make();
    activate();
    tick(); // the first tick's set-up
    failing << Step;
    tick(10);
    EXPECT_EQ(count(Step), 11);
    EXPECT_EQ(log.count(StepLine), 1) << log.lines().join('\n').toStdString();

    failing.clear();
    tick(); // succeeds: the next failure counts as new
    EXPECT_EQ(log.count(StepLine), 1);
    failing << Step;
    tick(10);
    EXPECT_EQ(log.count(StepLine), 2) << log.lines().join('\n').toStdString();
}

TEST_F(FormTest, WithTheLogOffAFailingStepWritesNothing) {
    LogCapture log{QString()}; // the rules the program runs with
    make();
    activate();
    tick();
    failing << Step;
    tick(10);
    EXPECT_EQ(count(Step), 11);
    QStringList ours;
    for (const QString& l : log.lines())
        if (l.startsWith("kvelary") || l.startsWith("default"))
            ours << l;
    EXPECT_TRUE(ours.isEmpty()) << ours.join('\n').toStdString();
}
