// Bounds-checked reading from memory and from files of known size.
#include "imaging/byte_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>

namespace imaging {

memory_source::memory_source(const void* data, std::size_t size)
    : data_(static_cast<const std::uint8_t*>(data)), size_(data ? size : 0)
{
}

bool memory_source::read(void* target, std::size_t count)
{
    if (count > size_ - offset_) return false;
    if (count != 0) std::memcpy(target, data_ + offset_, count);
    offset_ += count;
    return true;
}

bool memory_source::seek(std::uint64_t offset)
{
    if (offset > size_) return false;
    offset_ = static_cast<std::size_t>(offset);
    return true;
}

file_source::file_source(const char* path)
{
    if (!path) return;
    // Opened without waiting, so a named pipe is refused instead of blocking until
    // something writes to it; only a regular file has a size to check headers against.
    const int fd = ::open(path, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat info;
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode) || info.st_size < 0 ||
        fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(fd);
        return;
    }
    file_ = fdopen(fd, "rb");
    if (!file_) {
        ::close(fd);
        return;
    }
    size_ = static_cast<std::uint64_t>(info.st_size);
}

file_source::~file_source()
{
    if (file_) std::fclose(file_);
}

bool file_source::read(void* target, std::size_t count)
{
    if (!file_ || count > size_ - offset_) return false;
    if (count != 0 && std::fread(target, 1, count, file_) != count) return false;
    offset_ += count;
    return true;
}

bool file_source::seek(std::uint64_t offset)
{
    if (!file_ || offset > size_) return false;
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0) return false;
    offset_ = offset;
    return true;
}

}  // namespace imaging
