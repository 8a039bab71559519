// The end signals' pipe: each of SIGTERM, SIGINT and SIGHUP leaves one wake-up
// that is taken once; a signal ignored when the program started stays ignored
// (nohup). Each case runs in a child process of its own, since the handlers are
// the process's.
#include <gtest/gtest.h>
#include <poll.h>

#include <csignal>
#include <cstdlib>

#include "backend/end_signals.h"

using namespace platform::backend;

namespace {

bool wakes_a_wait()
{
    pollfd fd{end_signal_fd(), POLLIN, 0};
    return poll(&fd, 1, 0) == 1 && (fd.revents & POLLIN);
}

}  // namespace

TEST(EndSignalsDeathTest, EachEndSignalWakesTheWaitAndIsTakenOnce)
{
    EXPECT_EXIT(
        {
            watch_end_signals();
            int code = 0;
            for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
                raise(signal);
                raise(signal);
                if (!wakes_a_wait()) code |= 1;
                if (!take_end_signal()) code |= 2;
                if (take_end_signal() || wakes_a_wait()) code |= 4;
            }
            std::exit(code);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(EndSignalsDeathTest, ASignalIgnoredAtTheStartStaysIgnored)
{
    EXPECT_EXIT(
        {
            std::signal(SIGHUP, SIG_IGN);
            watch_end_signals();
            raise(SIGHUP);
            std::exit(take_end_signal() ? 1 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}
