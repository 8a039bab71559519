// Where the file readers take their bytes from: a file on disk or a block of memory.
//
// Both forms know their total size, so a reader can check what a header announces
// against what is there before it allocates anything, and every read either gets
// all the bytes it asks for or fails; nothing is ever read past the end.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>

namespace imaging {

class byte_source {
public:
    virtual ~byte_source() = default;
    // Total number of bytes, from offset 0.
    virtual std::uint64_t size() const = 0;
    // Reads exactly `count` bytes at the current offset and moves past them;
    // false when fewer remain or the read fails.
    virtual bool read(void* target, std::size_t count) = 0;
    // Moves to `offset` (at most size()); false when it lies beyond the end.
    virtual bool seek(std::uint64_t offset) = 0;
};

class memory_source final : public byte_source {
public:
    memory_source(const void* data, std::size_t size);
    std::uint64_t size() const override { return size_; }
    bool read(void* target, std::size_t count) override;
    bool seek(std::uint64_t offset) override;

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t offset_ = 0;
};

class file_source final : public byte_source {
public:
    // Opens `path` for binary reading; is_open() tells whether that worked.
    explicit file_source(const char* path);
    ~file_source() override;
    file_source(const file_source&) = delete;
    file_source& operator=(const file_source&) = delete;

    bool is_open() const { return file_ != nullptr; }
    std::uint64_t size() const override { return size_; }
    bool read(void* target, std::size_t count) override;
    bool seek(std::uint64_t offset) override;

private:
    std::FILE* file_ = nullptr;
    std::uint64_t size_ = 0;
    std::uint64_t offset_ = 0;
};

// Little-endian fields of a header held in memory.
inline std::uint16_t le16(const std::uint8_t* p)
{
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}
inline std::uint32_t le32(const std::uint8_t* p)
{
    return static_cast<std::uint32_t>(p[0]) | (static_cast<std::uint32_t>(p[1]) << 8) |
           (static_cast<std::uint32_t>(p[2]) << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace imaging
