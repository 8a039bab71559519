// Frequency data of planespec: W x H complex elements held as a table of rows.
//
// `fftdata2D` is the padded grey image (space domain) or its spectrum (Fourier
// domain, always in the centred arrangement made by `flip`: zero frequency at
// column W/2 - 1, row H/2 - 1). Each row is its own block of W elements of two
// 32-bit floats, so no block exceeds 32 KiB at the largest width; the rows of one
// object are allocated together as a block run (lumira/block_run.h). The first five
// fields are also the header of the FRQ file. Operations report 1/0 (or an object
// and null) and show nothing themselves, except for the status texts and the value
// filter's result, which go through lumira's report channel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "imaging/read_failure.h"
#include "lumira/block_run.h"
#include "lumira/fft_line.h"

namespace imaging {
class picture8;
}

namespace frequency {

inline constexpr int16_t SPACE_DOMAIN = 1;
inline constexpr int16_t FOURIER_DOMAIN = -1;

// Region filter flags, combined by addition.
inline constexpr int16_t FILTER_OUTSIDE = 1;
inline constexpr int16_t FILTER_MIRROR = 2;

// Largest sizes: a row of 8 x W bytes and a table of H far pointers (4 bytes each on
// the original platform) must each fit in 65 535 bytes.
inline constexpr int FRQ_MAX_WIDTH = 4096;
inline constexpr int FRQ_MAX_HEIGHT = 8192;

// Two 32-bit floats, the real part first: the element of both programs' transforms.
using fftelement = lumira::fft::element;

class fftdata2D {
public:
    fftdata2D() = default;
    ~fftdata2D();
    fftdata2D(const fftdata2D&) = delete;
    fftdata2D& operator=(const fftdata2D&) = delete;
    // Takes the other object's fields and rows; the other is left without rows.
    fftdata2D(fftdata2D&& other) noexcept;
    fftdata2D& operator=(fftdata2D&& other) noexcept;

    // FRQ file. savefrq: 1 when every byte was written; 0 without rows, when the
    // file cannot be created or a write fails. loadfrq into an object without rows:
    // 1 when read; 0 (nothing allocated, fields unchanged) when the object already
    // has rows, the file cannot be opened, its header is refused or it is short.
    int16_t savefrq(const char* path) const;
    int16_t loadfrq(const char* path);
    int16_t loadfrq(const uint8_t* bytes, std::size_t size);

    // Sets `maxmagnitude` to the largest element magnitude.
    void findmax();
    // An independent copy, or null when memory runs out.
    std::unique_ptr<fftdata2D> clone() const;

    // Mirrors each quadrant in both directions and exchanges the parts of every
    // element; applying it twice restores the data.
    void flip();
    // Transforms in place in the direction of `domain`, then negates `domain`.
    // Spectra come out (and must go in) in the centred arrangement. The row blocks
    // stay the object's own but may change places in the row table.
    void transform();

    // Region filters: scale the elements inside (or, with FILTER_OUTSIDE, outside)
    // a region by `factor`.
    void rectfilter(int16_t x1, int16_t y1, int16_t x2, int16_t y2, float factor, int16_t flags);
    void circlefilter(int16_t cx, int16_t cy, int16_t r1, int16_t r2, float factor, int16_t flags);
    void fanfilter(float theta1, float theta2, float factor, int16_t flags);
    // Removes every element whose magnitude is below `percent` of the magnitude
    // range and reports the share removed in a "Value Filter" message.
    void valuefilter(double percent);

    // Power within radius R of the zero frequency; draws the circle of radius R
    // into `picture` (white), which must be the W x H display picture of this data.
    double ringpower(int16_t R, imaging::picture8& picture) const;

    // Gives the object W x H zeroed elements (W, H within the limits above); 1 on
    // success, 0 with nothing allocated on failure. Used by the builders.
    int16_t allocate(int16_t w, int16_t h);
    // Frees all rows and the table; `rows` becomes null.
    void release();

    int16_t width = 0;
    int16_t height = 0;
    int16_t domain = SPACE_DOMAIN;
    int16_t imagewidth = 0;
    int16_t imageheight = 0;
    fftelement** rows = nullptr;  // height row blocks of width elements; null without data
    float maxmagnitude = 0.0f;

private:
    lumira::block_run row_blocks;  // the blocks `rows` points to, in any order
};

// The smallest power of two that is at least n, and at least 2 (32 768 for n above
// 16 384, which does not fit 16 bits; no frequency data is that large).
int32_t nextpow2(int32_t n);

// True for the sizes an fftdata2D may have.
bool validfftsize(int32_t w, int32_t h);

// Space-domain data from an 8-bit picture, padded with zeros to power-of-two sizes;
// null when memory runs out or the padded sizes exceed the limits.
std::unique_ptr<fftdata2D> fromimage(const imaging::picture8& image);

// The display picture of the data: the log-scaled magnitude of a spectrum (W x H),
// or the image transformed back (imagewidth x imageheight, divided by W x H).
// `findmax` must have run on a spectrum. Null after "Unable to create image !".
std::unique_ptr<imaging::picture8> toimage(const fftdata2D& data);

// Angle in radians of the position with offsets a = x - W/2, b = y - H/2; -1000.0
// for the zero frequency itself, which has no angle.
float fanangle(int16_t a, int16_t b);
inline constexpr float FAN_NO_ANGLE = -1000.0f;

// The same reading as fftdata2D::loadfrq, saying why a file was refused.
imaging::read_failure read_frq(fftdata2D& data, const char* path);

}  // namespace frequency
