// Records what the core reports, for tests to compare with the expected texts.
#pragma once

#include <string>
#include <vector>

#include "lumira/report.h"

namespace lumira::test_support {

struct recorded_message {
    std::string text;
    std::string caption;  // "(null)" when the core passed no caption
    message_icon icon;
    bool owned;
};

class recording_reporter : public reporter {
public:
    recording_reporter();   // installs itself
    ~recording_reporter() override;  // puts back what was installed before

    void status(const char* text) override;
    void progress(int percent) override;
    void message(const char* text, const char* caption, message_icon icon, bool owned) override;
    void busy() override { ++busy_calls; }

    std::vector<std::string> statuses;
    std::vector<int> progresses;
    std::vector<recorded_message> messages;
    int busy_calls = 0;

private:
    reporter* previous_;
};

}  // namespace lumira::test_support
