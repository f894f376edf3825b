// Workers, their blocking hand-over to the main thread, shut-down, and the
// wait that processes no events.

#include "kit/thread/WorkerRegistry.h"
#include "kit/net/HttpClient.h"
#include "tests/support/HttpTestServer.h"
#include "tests/support/LogCapture.h"
#include "tests/support/PumpEvents.h"
#include "tests/support/TestEnv.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QThread>
#include <QTimer>
#include <atomic>
#include <gtest/gtest.h>

using kvl::HttpClient;
using kvl::HttpResponse;
using kvl::WorkerRegistry;
using kvl::test::pumpUntil;

namespace {

// The registry is one instance shared by all these tests, so each test has to hand it on with no
// workers running and shutdown undone.
class Workers : public ::testing::Test {
protected:
    void TearDown() override {
        // The order matters: beginning shutdown releases workers blocked in a hand-over, which
        // could otherwise use up the whole wait. Only then is the registry reset so that the next
        // test can start workers, and events still queued are run here rather than in that test.
        reg().beginShutdown();
        reg().waitForWorkers(5000);
        reg().resetForTests();
        QCoreApplication::processEvents();
    }
    static WorkerRegistry& reg() { return WorkerRegistry::instance(); }
};

} // namespace

TEST_F(Workers, HandOverRunsOnTheMainThreadAndBlocksTheWorker) {
    QThread* mainThread = QThread::currentThread();
    std::atomic<bool> ranOnMain{false}, seenAfterHandOver{false}, handedOver{false};
    int result = 0; // written by the main thread only
    ASSERT_TRUE(reg().start([&] {
        const int computed = 6 * 7;
        // The hand-over runs from the main thread's event loop, so the test must pump events until
        // the worker ends. Because the worker is blocked meanwhile, the plain int result is never
        // touched by both threads at once.
        handedOver = reg().handOver([&] {
            ranOnMain = QThread::currentThread() == mainThread;
            result = computed;
        });
        // The hand-over has run to its end before the worker goes on.
        seenAfterHandOver = result == 42;
    }));
    ASSERT_TRUE(pumpUntil([&] { return reg().runningWorkers() == 0; }));
    EXPECT_TRUE(handedOver);
    EXPECT_TRUE(ranOnMain);
    EXPECT_TRUE(seenAfterHandOver);
    EXPECT_EQ(result, 42);
}

TEST_F(Workers, ShutdownDropsAWaitingHandOverWithoutEventProcessing) {
    std::atomic<bool> waiting{false}, ran{false};
    // -1 means that handOver never returned, 1 that it ran the function and 0 that it was dropped.
    std::atomic<int> outcome{-1};
    ASSERT_TRUE(reg().start([&] {
        waiting = true;
        outcome = reg().handOver([&] { ran = true; }) ? 1 : 0;
    }));
    // Sleeping instead of pumping is essential: processing events here could run the hand-over
    // that is meant to stay waiting.
    while (!waiting)
        QThread::msleep(2);
    QThread::msleep(20); // let the worker post its hand-over and block
    // The main thread never returns to its loop here: a blocking hand-over that
    // waited for it would hang this wait.
    reg().beginShutdown();
    EXPECT_TRUE(reg().waitForWorkers(3000));
    EXPECT_EQ(outcome, 0);
    // A call still in the queue would run now, while the flag it refers to is still alive.
    QCoreApplication::processEvents();
    EXPECT_FALSE(ran) << "a dropped hand-over ran later";
}

TEST_F(Workers, NothingStartsOrHandsOverAfterShutdownBegan) {
    reg().beginShutdown();
    std::atomic<bool> ran{false};
    EXPECT_FALSE(reg().start([&] { ran = true; }));
    EXPECT_FALSE(reg().handOver([&] { ran = true; })); // on the main thread
    // Gives a worker started in spite of the refusal time to set the flag.
    QThread::msleep(20);
    EXPECT_FALSE(ran);
    EXPECT_EQ(reg().runningWorkers(), 0);
}

TEST_F(Workers, ShutdownCancelsTheNetworkRequestOfAWorker) {
    kvl::test::HttpTestServer server;
    kvl::test::HttpTestAnswer silent;
    silent.silent = true;
    server.setDefaultAnswer(silent);
    std::atomic<int> error{-1};
    ASSERT_TRUE(reg().start([&] {
        HttpClient client;
        // The 60 second timeout lies far beyond the 3 second wait, so the request cannot end in
        // time by timing out; the cancel has to end it.
        client.setResponseTimeout(60000);
        error = static_cast<int>(client.get(server.url("/")).error);
    }));
    // Shutdown begins only once the server has the request, so it interrupts one in progress
    // rather than one not yet sent.
    ASSERT_TRUE(pumpUntil([&] { return server.requestCount() > 0; }));
    QElapsedTimer t;
    t.start();
    reg().beginShutdown();
    EXPECT_TRUE(reg().waitForWorkers(3000));
    EXPECT_LT(t.elapsed(), 3000);
    EXPECT_EQ(error, static_cast<int>(HttpResponse::Error::Cancelled));
}

TEST_F(Workers, WaitForWorkersIsBounded) {
    std::atomic<bool> release{false};
    ASSERT_TRUE(reg().start([&] {
        while (!release)
            QThread::msleep(5);
    }));
    QElapsedTimer t;
    t.start();
    // Running out of time returns false and leaves the worker running, as the count of 1 shows. No
    // shutdown has begun, so the worker ends only when the flag is set.
    EXPECT_FALSE(reg().waitForWorkers(100));
    EXPECT_LT(t.elapsed(), 1000);
    EXPECT_EQ(reg().runningWorkers(), 1);
    release = true;
    EXPECT_TRUE(reg().waitForWorkers(3000));
}

TEST_F(Workers, AFailingWorkerStillEnds) {
    // An exception leaving a thread's function would end the whole program, so the registry has to
    // catch even one not derived from std::exception, and still count the worker as ended.
    ASSERT_TRUE(reg().start([] { throw 1; }));
    EXPECT_TRUE(reg().waitForWorkers(3000));
}

TEST_F(Workers, RunOnWorkerAndWaitRunsNoHandlerOfTheCaller) {
    kvl::test::HttpTestServer server;
    kvl::test::HttpTestAnswer a;
    a.body = "body";
    a.delayMs = 100;
    server.setDefaultAnswer(a);
    bool handlerRan = false;
    // A zero timer fires as soon as the caller's thread processes events, so it reveals a wait
    // that runs the event loop.
    QTimer::singleShot(0, [&] { handlerRan = true; });
    QString body;
    bool handedOver = true;
    bool handlerRanDuringWork = true;
    WorkerRegistry::runOnWorkerAndWait([&] {
        HttpClient client;
        body = client.get(server.url("/")).body;
        // The caller is blocked without an event loop, so waiting for it would deadlock; the
        // hand-over has to return false instead.
        handedOver = reg().handOver([] {});
        handlerRanDuringWork = handlerRan;
    });
    EXPECT_EQ(body, "body");
    EXPECT_FALSE(handedOver) << "the blocked caller cannot take a hand-over";
    EXPECT_FALSE(handlerRanDuringWork);
    EXPECT_FALSE(handlerRan);
    QCoreApplication::processEvents();
    EXPECT_TRUE(handlerRan);
}

// A failure inside a worker or a hand-over goes to the developer's log under
// the name its starter gave, with the reason, and the worker still ends.
TEST_F(Workers, FailuresInsideWorkersAreLoggedUnderTheirNames) {
    kvl::test::LogCapture log(QStringLiteral("kvelary.debug=true"));
    ASSERT_TRUE(
        reg().start([] { throw std::runtime_error("no answer"); }, QStringLiteral("worker A")));
    // The worker has no name here, so the failure is logged under the hand-over's name. The
    // hand-over needs the pumping below to run.
    ASSERT_TRUE(reg().start(
        [] { reg().handOver([] { throw std::runtime_error("bad table"); }, "publish B"); }));
    // The exception does not reach the caller. An int carries no message, hence "unknown
    // exception" in the log.
    WorkerRegistry::runOnWorkerAndWait([] { throw 7; }, QStringLiteral("wait C"));
    ASSERT_TRUE(pumpUntil([&] { return reg().runningWorkers() == 0; }));
    EXPECT_EQ(log.count("kvelary: worker A failed: no answer"), 1);
    EXPECT_EQ(log.count("kvelary: publish B failed: bad table"), 1);
    EXPECT_EQ(log.count("kvelary: wait C failed: unknown exception"), 1);
}
