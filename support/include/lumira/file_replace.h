// Reading a small file whole, and replacing a file so that a failure at any point
// leaves the old file as it was.
//
// A replacement is written to a temporary file in the target's own folder (so the
// final rename stays on one file system and is atomic), flushed to disk, and renamed
// over the target only when every write succeeded; otherwise the temporary file is
// removed and a target that did not exist is never created. A symbolic link is
// followed: its target is replaced and the link stays. The replaced file keeps its
// permission bits; a new one gets the usual 0666 less the umask. An existing target
// that the user may not write is refused, as opening it for writing would be. A
// target that is not a regular file (a device, a pipe) is written in place.
// Writing beyond the process's file-size limit fails (EFBIG) instead of ending the
// process: a replacement makes SIGXFSZ ignored unless a handler is set.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace lumira {

enum class ReadResult { ok, missing, failed };

// Reads at most `limit` bytes of a regular file; a larger file counts as failed.
ReadResult read_whole_file(const std::string& path, std::size_t limit, std::string& contents);

class file_replacement {
public:
    explicit file_replacement(const std::string& path);
    ~file_replacement();  // removes the temporary file unless committed
    file_replacement(const file_replacement&) = delete;
    file_replacement& operator=(const file_replacement&) = delete;

    // False when the temporary file could not be made; writes and commit then fail.
    bool is_open() const { return fd_ >= 0; }
    // False once any write has failed; later writes do nothing.
    bool write(const void* data, std::size_t size);
    // Flushes, syncs and renames over the target; true when the target now holds
    // exactly what was written.
    bool commit();

private:
    bool flush();
    void discard();

    std::string target_;
    std::vector<char> temporary_;
    std::vector<unsigned char> buffer_;
    unsigned mode_ = 0;
    int fd_ = -1;
    bool failed_ = false;
};

bool replace_file(const std::string& path, std::string_view contents);

}  // namespace lumira
