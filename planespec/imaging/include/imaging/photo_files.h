// Reading the photo formats of today, PNG and JPEG, through libpng and libjpeg-turbo.
//
// Grey and palette images become an 8-bit picture8 with their palette (a grey image
// the grey ramp), colour images a picture24; transparency is laid over white and
// 16-bit channels are rounded to 8 bits. The size a file announces is checked
// against the picture limits (a picture24 row within 65 535 bytes, at most 16 383
// rows) before any pixel storage is allocated. The libraries' own error paths
// never end the process: every refusal comes back as a read_failure with nothing
// left allocated.
#pragma once

#include <cstdint>
#include <memory>

#include "imaging/read_failure.h"

namespace imaging {

class byte_source;
class picture;
class picture8;

read_failure read_png(byte_source& source, std::unique_ptr<picture>& result);
read_failure read_png(const char* path, std::unique_ptr<picture>& result);
read_failure read_jpeg(byte_source& source, std::unique_ptr<picture>& result);
read_failure read_jpeg(const char* path, std::unique_ptr<picture>& result);

// True for an 8-bit picture8 whose 256 entries are the grey ramp: it is already
// in the form the program shows, and needs no grey conversion.
bool is_grey_ramp_picture(const picture& image);

// Writes an 8-bit picture as a PNG file: 8-bit grey when its palette is the grey
// ramp, an indexed-colour file otherwise. The file takes its name only when
// complete; 1 when written, 0 when the picture cannot be saved or a write fails.
int16_t savepng(const picture8& image, const char* path);

// The largest sides a picture may have: a 16-bit row length of palette indices,
// a picture24 row of at most 65 535 bytes, and the rows one row table can hold.
inline constexpr int largest_index_width = 32766;  // rounded up to even, within 32 767
inline constexpr int largest_colour_width = 21845;
inline constexpr int largest_picture_height = 16383;

}  // namespace imaging
