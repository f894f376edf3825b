#include "app/SessionSignals.h"

#include <csignal>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

namespace {
bool byteWaiting(int fd, int ms) {
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, ms) == 1;
}
} // namespace

TEST(SessionSignals, AnEndingSessionWaitsInThePipeAndAnInheritedIgnoreStays) {
    struct sigaction saved[3] = {};
    const int sigs[3] = {SIGTERM, SIGINT, SIGHUP};
    for (int i = 0; i < 3; ++i)
        ::sigaction(sigs[i], nullptr, &saved[i]);
    // Started as under nohup: the hang-up is ignored, the others are not.
    ::signal(SIGHUP, SIG_IGN);
    ::signal(SIGTERM, SIG_DFL);
    ::signal(SIGINT, SIG_DFL);

    const int fd = InstallSessionSignals();
    ASSERT_GE(fd, 0);
    struct sigaction now = {};
    ::sigaction(SIGHUP, nullptr, &now);
    EXPECT_EQ(now.sa_handler, SIG_IGN);
    for (int sig : {SIGTERM, SIGINT}) {
        ::sigaction(sig, nullptr, &now);
        EXPECT_NE(now.sa_handler, SIG_DFL) << sig;
        EXPECT_NE(now.sa_handler, SIG_IGN) << sig;
        // The signal no longer ends the process: it leaves a byte to read.
        ::raise(sig);
        ASSERT_TRUE(byteWaiting(fd, 1000)) << sig;
        char c = 0;
        EXPECT_EQ(::read(fd, &c, 1), 1);
    }
    ::raise(SIGHUP); // ignored: nothing arrives
    EXPECT_FALSE(byteWaiting(fd, 50));

    for (int i = 0; i < 3; ++i)
        ::sigaction(sigs[i], &saved[i], nullptr);
}
