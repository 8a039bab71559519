// File types by extension, file name parts and window titles.
#include "titles.h"

#include <cctype>
#include <cstdio>
#include <cstring>

#include "planespec.h"

namespace planespec {

namespace {

// Builds window titles that carry their own history: a forward transform puts "FFT of " in front,
// and the way back cuts seven characters off and counts the trailing number up. The prefix text in
// the formats and its length constant therefore have to change together. Titles go through
// snprintf, which cuts a long one to the buffer size.
bool same_ignoring_case(const char* a, const char* b)
{
    for (; *a && *b; ++a, ++b) {
        if (std::toupper(static_cast<unsigned char>(*a)) != std::toupper(static_cast<unsigned char>(*b))) return false;
    }
    // Equal only when both texts ended together, so "BMP" does not match "BMPX".
    return *a == *b;
}

// The length of "FFT of ", which every Fourier-domain window's title begins with.
constexpr std::size_t SPECTRUM_PREFIX_LENGTH = 7;

}  // namespace

int16_t file_type_of_extension(const char* extension)
{
    if (!extension) return 0;
    if (same_ignoring_case(extension, "BMP")) return FILE_BMP;
    if (same_ignoring_case(extension, "TGA")) return FILE_TGA;
    if (same_ignoring_case(extension, "FRQ")) return FILE_FRQ;
    if (same_ignoring_case(extension, "PNG")) return FILE_PNG;
    if (same_ignoring_case(extension, "JPG") || same_ignoring_case(extension, "JPEG")) return FILE_JPEG;
    return 0;
}

// The result points into path, and is empty when path ends in a separator.
const char* file_name_part(const char* path)
{
    const char* part = path;
    for (const char* c = path; *c; ++c) {
        if (*c == '/' || *c == '\\') part = c + 1;
    }
    return part;
}

void spectrum_title(const char* source_title, char* out, std::size_t size)
{
    std::snprintf(out, size, "FFT of %s", source_title);
}

void back_transform_title(const char* source_title, char* out, std::size_t size)
{
    char title[TEXT_BUFFER_SIZE];
    std::snprintf(title, sizeof title, "%s", source_title);
    const std::size_t length = std::strlen(title);
    // A title shorter than the prefix leaves rest at the terminator instead of beyond it.
    const char* rest = title + (length < SPECTRUM_PREFIX_LENGTH ? length : SPECTRUM_PREFIX_LENGTH);

    char* last_space = std::strrchr(title, ' ');
    // The space inside the prefix, at index 6, does not count: "FFT of PHOTO.BMP" keeps its name
    // and gets 1.
    if (last_space && static_cast<std::size_t>(last_space - title) > SPECTRUM_PREFIX_LENGTH - 1) {
        *last_space = '\0';
        // The decimal number after the space, 0 when no digit follows; it stops
        // growing at the largest 16-bit value.
        int n = 0;
        for (const char* d = last_space + 1; std::isdigit(static_cast<unsigned char>(*d)); ++d) {
            n = n * 10 + (*d - '0');
            // Held one below the limit so that n + 1 reaches at most 32767.
            if (n > 32766) n = 32766;
        }
        std::snprintf(out, size, "%s %i", rest, n + 1);
    } else {
        std::snprintf(out, size, "%s 1", rest);
    }
}

void frequency_file_title(const char* file_name, char* out, std::size_t size)
{
    char name[TEXT_BUFFER_SIZE];
    std::snprintf(name, sizeof name, "%s", file_name);
    // Only the last extension goes: "a.b.frq" becomes "FFT of a.b".
    char* dot = std::strrchr(name, '.');
    if (dot) *dot = '\0';
    std::snprintf(out, size, "FFT of %s", name);
}

void untitled_title(int n, char* out, std::size_t size) { std::snprintf(out, size, "Untitled %i", n); }

}  // namespace planespec
