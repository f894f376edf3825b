// A whole drawing handed to one of Qt's pool threads while its caller waits.

#include "kit/2D/OnePainter.h"

#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

using kit::RunAsOnePainter;

namespace {

bool onPoolThread() {
    return QThreadPool::globalInstance()->contains(QThread::currentThread());
}

} // namespace

// On a pool thread Qt's raster engine fills every shape itself; the caller
// sees the drawing finished when the call returns.
TEST(OnePainter, DrawsOnAPoolThreadAndReturnsWhenTheDrawingIsDone) {
    ASSERT_FALSE(onPoolThread());
    bool pooled = false;
    int steps = 0;
    RunAsOnePainter([&] {
        pooled = onPoolThread();
        for (int i = 0; i < 1000; ++i)
            ++steps;
    });
    EXPECT_TRUE(pooled);
    EXPECT_EQ(steps, 1000);
}

TEST(OnePainter, WhatTheDrawingThrowsReachesTheCaller) {
    EXPECT_THROW(RunAsOnePainter([] { throw std::runtime_error("no picture"); }),
                 std::runtime_error);
    // And the pool is not left waiting: the next drawing still runs.
    bool ran = false;
    RunAsOnePainter([&] { ran = true; });
    EXPECT_TRUE(ran);
}

// With every pool thread busy (long workers of some kind) the drawing runs
// right away on the caller's thread instead of waiting behind them; from a
// pool thread it runs there, never waiting for a second one.
TEST(OnePainter, RunsOnTheCallersThreadWhenNoPoolThreadIsFreeOrItIsOneAlready) {
    QThreadPool* pool = QThreadPool::globalInstance();
    const int busy = pool->maxThreadCount();
    QSemaphore release, started;
    for (int i = 0; i < busy; ++i)
        pool->start([&] {
            started.release();
            release.acquire();
        });
    started.acquire(busy);
    QThread* ranOn = nullptr;
    RunAsOnePainter([&] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, QThread::currentThread());
    release.release(busy);
    pool->waitForDone();

    QThread* outer = nullptr;
    QThread* inner = nullptr;
    RunAsOnePainter([&] {
        outer = QThread::currentThread();
        RunAsOnePainter([&] { inner = QThread::currentThread(); });
    });
    EXPECT_NE(outer, nullptr);
    EXPECT_EQ(inner, outer);
}

// What a drawing must do with the window (a callback that sets a control) runs
// on the waiting caller's thread; what it throws comes back into the drawing,
// which can go on. Outside a drawing the call simply runs.
TEST(OnePainter, CallsThroughOnCallerRunOnTheWaitingThreadAndBringTheirFailureBack) {
    QThread* const caller = QThread::currentThread();
    QThread* drewOn = nullptr;
    std::vector<QThread*> calledOn;
    bool failureSeen = false;
    RunAsOnePainter([&] {
        drewOn = QThread::currentThread();
        for (int i = 0; i < 3; ++i)
            kit::OnCaller([&] { calledOn.push_back(QThread::currentThread()); });
        try {
            kit::OnCaller([] { throw std::runtime_error("step failed"); });
        } catch (const std::runtime_error&) {
            failureSeen = true;
        }
        kit::OnCaller([&] { calledOn.push_back(QThread::currentThread()); });
    });
    EXPECT_NE(drewOn, caller);
    EXPECT_EQ(calledOn, std::vector<QThread*>(4, caller));
    EXPECT_TRUE(failureSeen);

    QThread* ranOn = nullptr;
    kit::OnCaller([&] { ranOn = QThread::currentThread(); });
    EXPECT_EQ(ranOn, caller);
}
