// The one channel through which the computing core speaks to the user.
//
// The core knows nothing of windows: it sets status texts and progress and asks
// for message boxes through the reporter the program installs (its status bar and
// message boxes) or a test installs (a recorder). With none installed, reports
// are dropped. The texts themselves belong to the core and are passed unchanged.
#pragma once

namespace lumira {

enum class message_icon { none, exclamation, stop, information, question };

class reporter {
public:
    virtual ~reporter() = default;
    // Sets the status text; the empty text also clears the progress strip.
    virtual void status(const char* text) = 0;
    // Progress of the running operation, 0..100.
    virtual void progress(int percent) = 0;
    // A message box; `owned` tells whether the program's main window owns it.
    virtual void message(const char* text, const char* caption, message_icon icon, bool owned) = 0;
    // A long operation begins: show the hourglass.
    virtual void busy() {}
};

// Installs `r` (null removes it); returns the reporter it replaces.
reporter* set_reporter(reporter* r);
reporter* current_reporter();

void report_status(const char* text);
void report_progress(int percent);
void report_message(const char* text, const char* caption, message_icon icon, bool owned);
void report_busy();

// While one lives, the reports of the thread that made it are dropped: a
// background computation (a preview) runs the core's operations without
// speaking to a reporter that belongs to the program's thread.
class quiet_reports {
public:
    quiet_reports();
    ~quiet_reports();
    quiet_reports(const quiet_reports&) = delete;
    quiet_reports& operator=(const quiet_reports&) = delete;

private:
    bool was_quiet_;
};

}  // namespace lumira
