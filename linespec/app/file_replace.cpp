// The temporary file is made with mkstemp in the target's own folder, so that the
// final rename stays on one file system and is atomic.
#include "file_replace.h"

#include <cstdio>
#include <cstdlib>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace linespec {

namespace {

bool write_all(int fd, std::string_view text)
{
    std::size_t done = 0;
    while (done < text.size()) {
        const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
    return ::fsync(fd) == 0;
}

}  // namespace

bool replace_file_contents(const std::string& path, std::string_view text)
{
    std::string pattern = path + ".XXXXXX";
    std::vector<char> temp_name(pattern.begin(), pattern.end());
    temp_name.push_back('\0');
    const int fd = ::mkstemp(temp_name.data());
    if (fd < 0) return false;
    // mkstemp makes the file for its owner alone; a settings file is ordinary.
    ::fchmod(fd, 0644);
    const bool written = write_all(fd, text);
    const bool closed = ::close(fd) == 0;
    if (!written || !closed || std::rename(temp_name.data(), path.c_str()) != 0) {
        std::remove(temp_name.data());
        return false;
    }
    return true;
}

}  // namespace linespec
