// Whole-file reading and all-or-nothing replacement (see file_replace.h).
#include "lumira/file_replace.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdlib>
#include <algorithm>
#include <cstring>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
// In the browser a replaced file is told to the page: a saved file becomes a
// download, a settings file is written through to the browser's storage.
EM_JS(void, lumira_page_file_written, (const char* path), {
    if (Module.lumira) Module.lumira.fileWritten(UTF8ToString(path));
});
#else
static void lumira_page_file_written(const char*) {}
#endif

namespace lumira {

namespace {

constexpr std::size_t buffer_capacity = 64 * 1024;

class descriptor {
public:
    explicit descriptor(int fd) : fd_(fd) {}
    ~descriptor()
    {
        if (fd_ >= 0) ::close(fd_);
    }
    descriptor(const descriptor&) = delete;
    descriptor& operator=(const descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

bool write_all(int fd, const unsigned char* data, std::size_t size)
{
    while (size > 0) {
        const ssize_t n = ::write(fd, data, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// A write past RLIMIT_FSIZE raises SIGXFSZ, whose default action ends the process
// before the failed write can be reported; ignored, the write fails with EFBIG.
void ignore_file_size_signal()
{
    struct sigaction current {};
    if (sigaction(SIGXFSZ, nullptr, &current) == 0 && !(current.sa_flags & SA_SIGINFO) &&
        current.sa_handler == SIG_DFL)
        std::signal(SIGXFSZ, SIG_IGN);
}

mode_t mode_for_new_file()
{
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// The rename is durable only once the folder's entry is on disk too. Some file
// systems cannot sync a folder; the file is replaced all the same.
void sync_folder(const std::string& folder)
{
    descriptor dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.get() >= 0) ::fsync(dir.get());
}

}  // namespace

ReadResult read_whole_file(const std::string& path, std::size_t limit, std::string& contents)
{
    contents.clear();
    descriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) return errno == ENOENT ? ReadResult::missing : ReadResult::failed;
    struct stat info {};
    if (fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) return ReadResult::failed;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(file.get(), buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return ReadResult::failed;
        if (n == 0) break;
        if (contents.size() + static_cast<std::size_t>(n) > limit) {
            contents.clear();
            return ReadResult::failed;
        }
        contents.append(buffer, static_cast<std::size_t>(n));
    }
    return ReadResult::ok;
}

file_replacement::file_replacement(const std::string& path) : target_(path)
{
    ignore_file_size_signal();
    if (path.empty()) return;
    struct stat link_info {};
    if (lstat(path.c_str(), &link_info) == 0 && S_ISLNK(link_info.st_mode)) {
        char resolved[PATH_MAX];
        if (realpath(path.c_str(), resolved) == nullptr) return;
        target_ = resolved;
    }

    struct stat old_info {};
    if (stat(target_.c_str(), &old_info) == 0 && !S_ISREG(old_info.st_mode)) {
        // A device or pipe cannot be replaced by a file: it is written in place.
        fd_ = ::open(target_.c_str(), O_WRONLY | O_CLOEXEC);
        buffer_.reserve(buffer_capacity);
        return;
    }
    if (stat(target_.c_str(), &old_info) == 0) {
        if (faccessat(AT_FDCWD, target_.c_str(), W_OK, AT_EACCESS) != 0) return;  // write-protected: left as it is
        mode_ = old_info.st_mode & 07777;
    } else {
        mode_ = mode_for_new_file();
    }

    // The temporary name adds a suffix to the target's; a name near the longest a
    // folder allows is shortened first so that the suffix still fits.
    const char suffix[] = ".new-XXXXXX";
    const std::size_t name_start = target_.rfind('/') == std::string::npos ? 0 : target_.rfind('/') + 1;
    const std::size_t longest_name = NAME_MAX - (sizeof suffix - 1);
    const std::size_t kept = std::min(target_.size(), name_start + longest_name);
    temporary_.assign(target_.begin(), target_.begin() + static_cast<std::ptrdiff_t>(kept));
    temporary_.insert(temporary_.end(), suffix, suffix + sizeof suffix);  // with its NUL
    fd_ = mkostemp(temporary_.data(), O_CLOEXEC);
    if (fd_ < 0) temporary_.clear();
    buffer_.reserve(buffer_capacity);
}

file_replacement::~file_replacement() { discard(); }

bool file_replacement::write(const void* data, std::size_t size)
{
    if (fd_ < 0 || failed_) return false;
    const auto* bytes = static_cast<const unsigned char*>(data);
    if (buffer_.size() + size > buffer_capacity) {
        if (!flush()) return false;
        if (size >= buffer_capacity) {
            failed_ = !write_all(fd_, bytes, size);
            return !failed_;
        }
    }
    buffer_.insert(buffer_.end(), bytes, bytes + size);
    return true;
}

bool file_replacement::flush()
{
    if (!failed_ && !buffer_.empty()) failed_ = !write_all(fd_, buffer_.data(), buffer_.size());
    buffer_.clear();
    return !failed_;
}

bool file_replacement::commit()
{
    if (fd_ < 0) return false;
    if (temporary_.empty()) {  // written in place
        const bool flushed = flush();
        const int fd = fd_;
        fd_ = -1;
        const bool done = ::close(fd) == 0 && flushed;
        if (done) lumira_page_file_written(target_.c_str());
        return done;
    }
    bool ok = flush() && fchmod(fd_, static_cast<mode_t>(mode_)) == 0 && fsync(fd_) == 0;
    const int fd = fd_;
    fd_ = -1;
    ok = ::close(fd) == 0 && ok;
    if (!ok || rename(temporary_.data(), target_.c_str()) != 0) {
        ::unlink(temporary_.data());
        temporary_.clear();
        return false;
    }
    temporary_.clear();
    sync_folder(folder_of(target_));
    lumira_page_file_written(target_.c_str());
    return true;
}

void file_replacement::discard()
{
    if (fd_ >= 0) {
        ::close(fd_);
        fd_ = -1;
    }
    if (!temporary_.empty()) {
        ::unlink(temporary_.data());
        temporary_.clear();
    }
}

bool replace_file(const std::string& path, std::string_view contents)
{
    file_replacement file(path);
    return file.write(contents.data(), contents.size()) && file.commit();
}

}  // namespace lumira
