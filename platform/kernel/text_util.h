// Small text helpers of the kernel services: case-blind comparison of 8-bit names,
// bounded copies into callers' buffers, and resource-name decoding.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/resources.h"
#include "platform/types.h"

namespace platform::kernel {

char ascii_lower(char c);
bool equal_ignoring_case(std::string_view a, std::string_view b);

// Copies text into buffer[0 .. size-1], truncated and always terminated when size > 0.
// Returns the number of characters copied (terminator not counted).
size_t copy_bounded(std::string_view text, char* buffer, size_t size);

// Whether a caller's resource name (a text, "#123", or MAKEINTRESOURCE(n)) names the
// resource whose record name is `name`.
bool resource_name_matches(const ResourceName& name, LPCSTR wanted);

// File name without folder: the text after the last '/'.
std::string_view file_part(std::string_view path);
// File name without folder and without its last extension.
std::string_view file_stem(std::string_view path);

}  // namespace platform::kernel
