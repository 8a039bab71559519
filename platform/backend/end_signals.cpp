// The end signals' pipe (see end_signals.h).
#include "backend/end_signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <initializer_list>

namespace platform::backend {

namespace {

// Passes end signals from the handler to the program's thread through a pipe, whose ends stay -1
// until watch_end_signals succeeds.
int pipe_ends[2] = {-1, -1};

void on_end_signal(int)
{
    // write may change errno, which the interrupted code might be about to read.
    const int saved = errno;
    const char byte = 1;
    // A full pipe already holds a wake-up: nothing is lost by a failed write.
    if (write(pipe_ends[1], &byte, 1) < 0) {
    }
    errno = saved;
}

}  // namespace

void watch_end_signals()
{
    if (pipe_ends[0] >= 0) return;
    // Non-blocking at both ends: the handler cannot hang on a full pipe, and the loop in
    // take_end_signal stops once the pipe is empty.
    if (pipe2(pipe_ends, O_NONBLOCK | O_CLOEXEC) != 0) {
        pipe_ends[0] = pipe_ends[1] = -1;
        return;
    }
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        struct sigaction before {};
        if (sigaction(signal, nullptr, &before) != 0 || before.sa_handler == SIG_IGN) continue;
        struct sigaction action {};
        action.sa_handler = on_end_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(signal, &action, nullptr);
    }
}

int end_signal_fd() { return pipe_ends[0]; }

bool take_end_signal()
{
    if (pipe_ends[0] < 0) return false;
    bool came = false;
    char bytes[16];
    while (read(pipe_ends[0], bytes, sizeof bytes) > 0) came = true;
    return came;
}

}  // namespace platform::backend
