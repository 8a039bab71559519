// The recorder behind recording_reporter.h.
#include "recording_reporter.h"

namespace lumira::test_support {

// Construction swaps the recorder in and keeps the reporter it replaced for the destructor, so
// nested recorders must end in reverse order. Reports in between are appended in call order.
recording_reporter::recording_reporter() : previous_(set_reporter(this)) {}
recording_reporter::~recording_reporter() { set_reporter(previous_); }

void recording_reporter::status(const char* text) { statuses.emplace_back(text); }
void recording_reporter::progress(int percent) { progresses.push_back(percent); }
void recording_reporter::message(const char* text, const char* caption, message_icon icon, bool owned)
{
    // A std::string cannot be built from a null pointer, so a missing caption is stored as text.
    messages.push_back({text, caption ? caption : "(null)", icon, owned});
}

}  // namespace lumira::test_support
