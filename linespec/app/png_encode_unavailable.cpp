// The plot picture where libpng is not at hand (the browser build): no PNG is
// made, so Export Plots reports that it could not write the file.
#include "png_encode.h"

namespace linespec {

bool encode_png(int, int, const std::vector<std::uint32_t>&, std::string&) { return false; }

}  // namespace linespec
