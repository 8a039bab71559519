// The base picture: holds no pixels, so every operation is the harmless default.
#include "imaging/picture.h"

namespace imaging {

void picture::clear() {}
void picture::release() {}
void picture::setrgb(int16_t, int16_t, const uint8_t[3]) {}
int16_t picture::getrgb(int16_t, int16_t, uint8_t[3]) const { return 0; }
void picture::setcolor(int16_t, int16_t, const double[3]) {}
int16_t picture::getcolor(int16_t, int16_t, double[3]) const { return 0; }
void picture::setindex(int16_t, int16_t, int16_t) {}
int16_t picture::getindex(int16_t, int16_t) const { return 0; }

}  // namespace imaging
