// The installed reporter, or none: with none, the core's reports are dropped.
#include "lumira/report.h"

namespace lumira {
namespace {
// Each report goes through active(), which yields nothing when no reporter is installed or a
// quiet_reports object silences the calling thread.
reporter* installed = nullptr;
thread_local bool quiet = false;

reporter* active() { return quiet ? nullptr : installed; }
}  // namespace

quiet_reports::quiet_reports() : was_quiet_(quiet) { quiet = true; }
// Puts back the saved state instead of clearing it, so the end of an inner object leaves an outer
// one's silence in force.
quiet_reports::~quiet_reports() { quiet = was_quiet_; }

reporter* set_reporter(reporter* r)
{
    reporter* old = installed;
    installed = r;
    return old;
}

reporter* current_reporter() { return installed; }

void report_status(const char* text)
{
    if (reporter* r = active()) r->status(text ? text : "");
}

void report_progress(int percent)
{
    if (reporter* r = active()) r->progress(percent);
}

void report_message(const char* text, const char* caption, message_icon icon, bool owned)
{
    if (reporter* r = active()) r->message(text ? text : "", caption, icon, owned);
}

void report_busy()
{
    if (reporter* r = active()) r->busy();
}

}  // namespace lumira
