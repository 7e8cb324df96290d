#pragma once

#include "runtime/geometry.h"

#include <bit>
#include <cstdint>
#include <vector>

// Pictures as the game core holds them: rows of RGBA pixels.
namespace runtime {

static_assert(std::endian::native == std::endian::little, "pixels are laid out for little-endian machines");

// One pixel: the bytes red, green, blue and alpha, in that order in memory, as a browser's image
// data and QImage::Format_RGBA8888 lay them out.
using Pixel = std::uint32_t;

constexpr Pixel rgba(std::uint8_t red, std::uint8_t green, std::uint8_t blue, std::uint8_t alpha = 255)
{
    return Pixel(red) | Pixel(green) << 8 | Pixel(blue) << 16 | Pixel(alpha) << 24;
}

constexpr Pixel black = rgba(0, 0, 0);
constexpr Pixel white = rgba(255, 255, 255);

struct Image {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels; // width x height, row by row from the top

    Image() = default;
    // A picture of that size filled with `fill`; none for a size of 0 or less.
    Image(int width, int height, Pixel fill = black);

    Size size() const { return {width, height}; }
    bool isEmpty() const { return pixels.empty(); }
    const Pixel *row(int y) const { return pixels.data() + std::size_t(y) * std::size_t(width); }
    Pixel *row(int y) { return pixels.data() + std::size_t(y) * std::size_t(width); }
    Pixel at(int x, int y) const { return row(y)[x]; }

    bool operator==(const Image &) const = default;
};

// A rectangle of a picture: what an object shows. It does not own the picture.
struct ImagePart {
    const Image *image = nullptr;
    Rect rect;

    Size size() const { return {rect.width, rect.height}; }
};

inline ImagePart wholeOf(const Image &image)
{
    return {&image, {0, 0, image.width, image.height}};
}

} // namespace runtime
