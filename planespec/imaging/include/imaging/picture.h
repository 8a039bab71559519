// Raster images of planespec: the picture family and the conversion to grey.
//
// A picture holds its pixels as a table of separately allocated rows (row 0 at the
// top), every block no larger than 65 535 bytes. `picture8` holds palette indices
// of 1, 4 or 8 bits, `picture24` red-green-blue bytes. The eight virtual pixel
// operations let the grey conversion read any kind of picture the same way; they
// never fail loudly (out of range or without pixels they store nothing and return
// 0, or -1 for getindex).
#pragma once

#include <cstdint>
#include <memory>

namespace imaging {

class byte_source;

class picture {
public:
    picture() = default;
    picture(const picture&) = delete;
    picture& operator=(const picture&) = delete;

    // The pixel operations, in this order of their slots.
    virtual void clear();
    virtual void release();
    virtual void setrgb(int16_t x, int16_t y, const uint8_t rgb[3]);
    virtual int16_t getrgb(int16_t x, int16_t y, uint8_t rgb[3]) const;
    virtual void setcolor(int16_t x, int16_t y, const double colour[3]);
    virtual int16_t getcolor(int16_t x, int16_t y, double colour[3]) const;
    virtual void setindex(int16_t x, int16_t y, int16_t index);
    virtual int16_t getindex(int16_t x, int16_t y) const;

    virtual ~picture() = default;

    int16_t width = 0;
    int16_t height = 0;
    int16_t bits = 0;
};

class picture8 : public picture {
public:
    picture8() = default;
    ~picture8() override;

    void clear() override;
    void release() override;
    int16_t getrgb(int16_t x, int16_t y, uint8_t rgb[3]) const override;
    int16_t getcolor(int16_t x, int16_t y, double colour[3]) const override;
    void setindex(int16_t x, int16_t y, int16_t index) override;
    int16_t getindex(int16_t x, int16_t y) const override;

    // Gives the picture storage for width x height pixels of `bits` (1, 4 or 8);
    // `colours` counts the palette entries of an 8-bit picture, 0 meaning 256.
    // Neither rows nor palette are initialised. 1 on success, 0 on failure.
    int16_t create(int16_t width, int16_t height, int16_t bits, int16_t colours);
    // Copies `count` red-green-blue triples into entries first .. first + count - 1;
    // does nothing when they do not all fit.
    void setpalette(int16_t first, int16_t count, const uint8_t* rgb);

    // Reads an uncompressed 1-, 4- or 8-bit BMP file into a freshly constructed
    // picture. 1 when read, 0 when refused (nothing stays allocated).
    int16_t loadbmp(const char* path);
    int16_t loadbmp(byte_source& source);
    // Writes an 8-bit picture as a BMP file with a 256-entry colour table.
    // 1 when written, 0 when the picture cannot be saved or a write fails.
    int16_t savebmp(const char* path) const;

    int16_t rowbytes = 0;
    int16_t ncolors = 0;
    uint8_t* palette = nullptr;  // ncolors entries of red, green, blue
    uint8_t** rows = nullptr;    // height row blocks of rowbytes; null without pixels
};

class picture24 : public picture {
public:
    picture24() = default;
    ~picture24() override;

    void clear() override;
    void release() override;
    void setrgb(int16_t x, int16_t y, const uint8_t rgb[3]) override;
    int16_t getrgb(int16_t x, int16_t y, uint8_t rgb[3]) const override;
    void setcolor(int16_t x, int16_t y, const double colour[3]) override;
    int16_t getcolor(int16_t x, int16_t y, double colour[3]) const override;

    // Reads an uncompressed 24-bit TGA file into a freshly constructed picture.
    // 1 when read, 0 when refused (nothing stays allocated).
    int16_t loadtga(const char* path);
    int16_t loadtga(byte_source& source);

    uint8_t** rows = nullptr;  // height row blocks of 3 x width bytes (red, green, blue)
};

// Grey level of a red-green-blue triple: the one colour-to-grey rule of the program.
int16_t graylevel(const uint8_t rgb[3]);

// A new 8-bit grey picture of the same size as `source`, with the grey ramp
// palette; null when memory runs out (the caller tells the user).
std::unique_ptr<picture8> togray(const picture& source);

// Gives an 8-bit picture the grey ramp palette (entry i is i, i, i).
void setgraypalette(picture8& target);

}  // namespace imaging
