// Reading a small text file whole, and replacing a file's contents so that a failure
// at any point leaves the old file as it was.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace platform::kernel {

enum class ReadResult { ok, missing, failed };

// Reads at most `limit` bytes; a larger file counts as failed.
ReadResult read_whole_file(const std::string& path, size_t limit, std::string& contents);

// Writes the contents to a new file in the same folder and renames it over `path` only
// when it is complete and on disk. A symbolic link is followed: its target is replaced.
bool replace_file(const std::string& path, std::string_view contents);

}  // namespace platform::kernel
