// Whole-file reading and all-or-nothing replacement (see file_replace.h).
#include "kernel/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <vector>

namespace platform::kernel {

namespace {

// Owns one descriptor and closes it on every way out of a function. Copying is disabled because
// two owners would close the same number twice.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    // Ownership is dropped before the close, so the destructor cannot close the number again. The
    // result matters because a write error may be reported only at this point.
    bool close() {
        int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// write may accept only part of the data, so the loop drops what was taken and continues. An
// interrupted call is repeated.
bool write_all(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

}  // namespace

ReadResult read_whole_file(const std::string& path, size_t limit, std::string& contents) {
    contents.clear();
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
    struct stat info {};
    // The check uses the open descriptor rather than the path, so it describes the very file that
    // will be read.
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::failed;
    char buffer[8192];
    for (;;) {
        ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadResult::failed;
        if (n == 0) break;
        // Tested before appending, so contents never exceed the limit. With a limit of 10000,
        // reads of 8192 and 1808 bytes pass; one more byte fails.
        if (contents.size() + static_cast<size_t>(n) > limit) {
            contents.clear();
            return ReadResult::failed;
        }
        contents.append(buffer, static_cast<size_t>(n));
    }
    return ReadResult::ok;
}

bool replace_file(const std::string& path, std::string_view contents) {
    std::string target = path;
    char resolved[PATH_MAX];
    struct stat link_info {};
    if (lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        // Renaming over the link would replace the link itself. A link whose target is missing
        // fails here.
        if (realpath(path.c_str(), resolved) == nullptr) return false;
        target = resolved;
    }

    mode_t mode = 0644;
    struct stat old_info {};
    // An existing file keeps its permission bits; 0644 is for a new one.
    if (stat(target.c_str(), &old_info) == 0) mode = old_info.st_mode & 07777;

    // mkostemp writes the generated name into its argument, so it needs a modifiable,
    // NUL-terminated buffer.
    std::vector<char> temporary(target.begin(), target.end());
    const char suffix[] = ".new-XXXXXX";
    temporary.insert(temporary.end(), suffix, suffix + sizeof suffix);  // with its NUL
    FileDescriptor file(mkostemp(temporary.data(), O_CLOEXEC));
    if (file.get() < 0) return false;

    // fchmod is needed because mkostemp creates the file with mode 0600. fsync comes before the
    // rename so that the new name never refers to data still unwritten.
    bool written = write_all(file.get(), contents) && fchmod(file.get(), mode) == 0 && fsync(file.get()) == 0;
    // close is the left operand so that it runs even after a failed write.
    written = file.close() && written;
    if (written && rename(temporary.data(), target.c_str()) == 0) return true;
    unlink(temporary.data());
    return false;
}

}  // namespace platform::kernel
