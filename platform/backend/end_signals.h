// SIGTERM, SIGINT and SIGHUP ask the program to end as its main window's Close
// would end it. A signal handler may do next to nothing safely, so it only writes
// a byte to a pipe; a backend waits on the pipe's read end beside its input and
// turns the byte into a host_end event on the program's thread.
#pragma once

namespace platform::backend {

// Installs the handlers, once per process. A signal that was ignored when the
// program started (nohup, a background job of a shell) stays ignored.
void watch_end_signals();
// The read end to wait on for POLLIN; -1 when nothing is watched.
int end_signal_fd();
// True when a signal came since the last call; empties the pipe.
bool take_end_signal();

}  // namespace platform::backend
