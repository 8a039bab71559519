// PNG and JPEG where libpng and libjpeg-turbo are not at hand (the browser build):
// every file of those kinds is refused as one the program cannot read, and no
// picture is written.
#include "imaging/photo_files.h"

namespace imaging {

read_failure read_png(byte_source&, std::unique_ptr<picture>&) { return read_failure::unsupported; }
read_failure read_png(const char*, std::unique_ptr<picture>&) { return read_failure::unsupported; }
read_failure read_jpeg(byte_source&, std::unique_ptr<picture>&) { return read_failure::unsupported; }
read_failure read_jpeg(const char*, std::unique_ptr<picture>&) { return read_failure::unsupported; }

int16_t savepng(const picture8&, const char*) { return 0; }

}  // namespace imaging
