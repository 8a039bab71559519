// The files a picture reader must refuse, and what a refusal leaves: nothing
// allocated, no rows, no status shown.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "image_bytes.h"
#include "lumira/blocks.h"
#include "recording_reporter.h"

namespace imaging_test {

// A file image a reader must refuse, and why.
struct refused_file {
    const char* what;
    bytes file;
};

// Every file is refused (0) before anything is allocated; the picture keeps no
// rows and passes `still_empty`; nothing stays allocated; no status is shown.
template <class Picture>
void expect_refused(std::int16_t (*load)(Picture&, const bytes&), const std::vector<refused_file>& files,
                    const std::function<void(const Picture&)>& still_empty = {})
{
    lumira::test_support::recording_reporter recorder;
    const long before = lumira::alloc_hooks::live_blocks();
    for (const refused_file& c : files) {
        SCOPED_TRACE(c.what);
        Picture p;
        lumira::alloc_hooks::reset_allocation_count();
        EXPECT_EQ(load(p, c.file), 0);
        EXPECT_EQ(lumira::alloc_hooks::allocation_count(), 0);
        EXPECT_EQ(p.rows, nullptr);
        if (still_empty) still_empty(p);
        EXPECT_EQ(lumira::alloc_hooks::live_blocks(), before);
    }
    EXPECT_TRUE(recorder.statuses.empty());
}

}  // namespace imaging_test
