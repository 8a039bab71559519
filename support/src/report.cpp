// The installed reporter, or none: with none, the core's reports are dropped.
#include "lumira/report.h"

namespace lumira {
namespace {
reporter* installed = nullptr;
}

reporter* set_reporter(reporter* r)
{
    reporter* old = installed;
    installed = r;
    return old;
}

reporter* current_reporter() { return installed; }

void report_status(const char* text)
{
    if (installed) installed->status(text ? text : "");
}

void report_progress(int percent)
{
    if (installed) installed->progress(percent);
}

void report_message(const char* text, const char* caption, message_icon icon, bool owned)
{
    if (installed) installed->message(text ? text : "", caption, icon, owned);
}

void report_busy()
{
    if (installed) installed->busy();
}

}  // namespace lumira
