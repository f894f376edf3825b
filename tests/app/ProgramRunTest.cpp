// The program as it runs: shown, ticking on its own timer, closed by a close
// event as the window manager sends it.

#include "app/DataFiles.h"
#include "tests/app/FormFixture.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QTimer>

using namespace kvl;

TEST_F(FormTest, RunsTwentyTicksAndSavesOnAScriptedClose) {
    kvl::Clock::install(nullptr); // the real clock: the ticks run on real time
    TForm1& f = make();
    f.show();
    EXPECT_EQ(AppState, 0);
    QEventLoop loop;
    QTimer poll;
    poll.setInterval(50);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (TickCount >= 20)
            loop.quit();
    });
    poll.start();
    QTimer::singleShot(40000, &loop, &QEventLoop::quit); // a hang fails, never blocks
    loop.exec();
    EXPECT_GE(TickCount, 20);
    EXPECT_EQ(AppState, 1);
    EXPECT_TRUE(f.Text3->Text().endsWith(" AST"));

    QStringList order;
    SetWriteFaultInjector([&](const QString& path) {
        order << QFileInfo(path).fileName();
        return false;
    });
    QCloseEvent close;
    QCoreApplication::sendEvent(&f, &close);
    SetWriteFaultInjector(nullptr);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_EQ(order, QStringList({"KVLRLOCC.txt", "KVLRINIF.txt"}));
    EXPECT_TRUE(QFileInfo::exists(DataFilePath("KVLRINIF.txt")));
    EXPECT_FALSE(f.Timer1->isActive());
}
