// Connects the computing core's reports to the program: status texts go to the
// status bar, progress to its strip, messages to message boxes owned by the
// frame (or by no window), and the start of a long operation to the hourglass.
#include "lumira/report.h"
#include "planespec.h"
#include "statusbar.h"

namespace planespec {

namespace {

UINT icon_flags(lumira::message_icon icon)
{
    switch (icon) {
    case lumira::message_icon::exclamation: return MB_ICONEXCLAMATION;
    case lumira::message_icon::stop: return MB_ICONSTOP;
    case lumira::message_icon::information: return MB_ICONINFORMATION;
    case lumira::message_icon::question: return MB_ICONQUESTION;
    case lumira::message_icon::none: break;
    }
    return 0;
}

class statusbar_reporter final : public lumira::reporter {
public:
    void status(const char* text) override
    {
        if (program.statusbar) SetWindowText(program.statusbar, text ? text : "");
    }
    void progress(int percent) override { SetStatusProgress(program.statusbar, percent); }
    void message(const char* text, const char* caption, lumira::message_icon icon, bool owned) override
    {
        MessageBox(owned ? program.framewindow : 0, text, caption, MB_OK | icon_flags(icon));
    }
    void busy() override { show_wait_cursor(); }
};

statusbar_reporter the_reporter;
lumira::reporter* replaced = nullptr;

}  // namespace

void install_reporter() { replaced = lumira::set_reporter(&the_reporter); }

void remove_reporter()
{
    if (lumira::current_reporter() == &the_reporter) lumira::set_reporter(replaced);
    replaced = nullptr;
}

}  // namespace planespec
