// Names of things: the file type a chosen path's extension selects, the file
// name part of a path, and the titles of new windows. Every title is built with
// a bounded format into a buffer of the given size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace planespec {

// FILE_BMP, FILE_TGA, FILE_FRQ, FILE_PNG or FILE_JPEG for the extension "BMP",
// "TGA", "FRQ", "PNG", "JPG" or "JPEG" in any case; 0 for anything else.
int16_t file_type_of_extension(const char* extension);
// The text after the last "/" or "\" of a path; the whole path without either.
const char* file_name_part(const char* path);
// "FFT of <title>".
void spectrum_title(const char* source_title, char* out, std::size_t size);
// The title of a picture transformed back from a window titled `source_title`:
// the "FFT of " prefix dropped and a number after the last space counted on
// ("FFT of PHOTO.BMP 1" gives "PHOTO.BMP 2", "FFT of PHOTO.BMP" "PHOTO.BMP 1").
void back_transform_title(const char* source_title, char* out, std::size_t size);
// The title of a window opened from a frequency file: "FFT of " and the file
// name without its extension.
void frequency_file_title(const char* file_name, char* out, std::size_t size);
// "Untitled <n>".
void untitled_title(int n, char* out, std::size_t size);

}  // namespace planespec
