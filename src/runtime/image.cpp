#include "runtime/image.h"

namespace runtime {

Image::Image(int w, int h, Pixel fill)
{
    if (w <= 0 || h <= 0)
        return;
    width = w;
    height = h;
    pixels.assign(std::size_t(w) * std::size_t(h), fill);
}

} // namespace runtime
