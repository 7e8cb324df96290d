#pragma once

#include <QImage>

namespace benchpictures {

// A picture whose pixels vary with position and `seed`, so no two objects of a scene look alike
// and no reader can take a shortcut over uniform rows.
inline QImage pattern(int width, int height, int seed)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            row[x] = qRgb((x * 7 + seed) & 0xff, (y * 5 + seed * 3) & 0xff, (x * y + seed) & 0xff);
    }
    return picture;
}

} // namespace benchpictures
