// Background editor timings, each beside a floor measured in the same run: tileset loading
// (PNG decode, working BMP written and read back) against a bare decode to RGBA plus a raw write
// and read of as many bytes, and the render of a full field against a plain fill and copy of the
// same pixels.
#include "background/fragments.h"
#include "background/render.h"
#include "background/tileset.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "floorreport.h"

#include <benchmark/benchmark.h>
#include <png.h>

#include <cstring>
#include <vector>

namespace {

constexpr int tilesetSide = 2048;
constexpr int fieldSide = 1499;
constexpr int fragmentSide = 8;

// A 2048 x 2048 RGBA PNG with varied colours and some transparency, written once.
struct TilesetFile {
    QTemporaryDir dir;
    QString png, bmp, raw;
    qint64 bmpBytes = 0;

    TilesetFile()
    {
        QImage picture(tilesetSide, tilesetSide, QImage::Format_ARGB32);
        for (int y = 0; y < tilesetSide; ++y) {
            auto *row = reinterpret_cast<QRgb *>(picture.scanLine(y));
            for (int x = 0; x < tilesetSide; ++x)
                row[x] = qRgba((x * 7 + y) & 0xff, (y * 5 + x * 3) & 0xff, (x * y) & 0xff,
                               (x / 64 + y / 64) % 4 == 0 ? 128 : 255);
        }
        png = dir.filePath(QStringLiteral("tiles.png"));
        bmp = dir.filePath(QStringLiteral("qwer.bmp"));
        raw = dir.filePath(QStringLiteral("raw.bin"));
        QImageWriter(png, "png").write(picture);
    }
};

TilesetFile &tilesetFile()
{
    static TilesetFile file;
    return file;
}

void BM_TilesetLoad(benchmark::State &state)
{
    TilesetFile &file = tilesetFile();
    bg::State &s = bg::state();
    s.tilesetFileName = file.png;
    for (auto _ : state) {
        QImage shown = bg::loadTileset(s, file.bmp);
        benchmark::DoNotOptimize(shown.constBits());
    }
    file.bmpBytes = QFile(file.bmp).size();
}

// The decode to 8-bit RGBA with nothing around it (no compositing, no conversion), then the
// BMP's byte count written and read raw.
void BM_TilesetLoadFloor(benchmark::State &state)
{
    TilesetFile &file = tilesetFile();
    const QByteArray path = QFile::encodeName(file.png);
    std::vector<png_byte> pixels;
    const qint64 bytes = file.bmpBytes > 0 ? file.bmpBytes : qint64(tilesetSide) * tilesetSide * 3 + 54;
    const QByteArray block(bytes, 'x');
    for (auto _ : state) {
        png_image image;
        std::memset(&image, 0, sizeof image);
        image.version = PNG_IMAGE_VERSION;
        png_image_begin_read_from_file(&image, path.constData());
        image.format = PNG_FORMAT_RGBA;
        pixels.resize(PNG_IMAGE_SIZE(image));
        png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr);
        {
            QFile out(file.raw);
            out.open(QIODevice::WriteOnly | QIODevice::Truncate);
            out.write(block);
        }
        QFile in(file.raw);
        in.open(QIODevice::ReadOnly);
        const QByteArray back = in.readAll();
        benchmark::DoNotOptimize(back.constData());
        benchmark::DoNotOptimize(pixels.data());
    }
}

// A 160 x 160 tileset sliced 20 x 20 (8 x 8 fragments), every cell of the field holding one.
struct FullField {
    QImage tileset = QImage(160, 160, QImage::Format_RGB32);
    int cells = (fieldSide + fragmentSide - 1) / fragmentSide;

    FullField()
    {
        for (int y = 0; y < 160; ++y)
            for (int x = 0; x < 160; ++x)
                tileset.setPixel(x, y, qRgb(x, y, (x + y) & 0xff));
        bg::State &s = bg::state();
        bg::slice(s, 160, 160, 20, 20);
        for (int c = 0; c < cells; ++c)
            for (int r = 0; r < cells; ++r)
                s.mapGrid[c][r] = 1 + (c * 7 + r) % 400;
    }
};

void BM_RenderField(benchmark::State &state)
{
    FullField field;
    QImage picture(fieldSide, fieldSide, QImage::Format_RGB32);
    for (auto _ : state) {
        bg::renderField(bg::state(), field.cells, field.cells, field.tileset, picture);
        benchmark::DoNotOptimize(picture.constBits());
    }
}

// The same pixels filled once and the same fragments copied row by row, with no scaling.
void BM_RenderFieldFloor(benchmark::State &state)
{
    FullField field;
    const bg::State &s = bg::state();
    QImage picture(fieldSide, fieldSide, QImage::Format_RGB32);
    for (auto _ : state) {
        picture.fill(bg::fieldColor);
        for (int r = 0; r < field.cells; ++r)
            for (int c = 0; c < field.cells; ++c) {
                const QRect from = bg::fragmentRect(s, s.mapGrid[c][r]);
                const int x0 = c * fragmentSide, y0 = r * fragmentSide;
                const int width = std::min(fragmentSide, fieldSide - x0);
                for (int y = 0; y < fragmentSide && y0 + y < fieldSide; ++y)
                    std::memcpy(picture.scanLine(y0 + y) + x0 * 4,
                                field.tileset.constScanLine(from.top() + y) + from.left() * 4,
                                size_t(width) * 4);
            }
        benchmark::DoNotOptimize(picture.constBits());
    }
}

} // namespace

int main(int argc, char **argv)
{
    benchfloor::repeated(benchmark::RegisterBenchmark("BM_TilesetLoad", BM_TilesetLoad))->Unit(benchmark::kMillisecond);
    benchfloor::repeated(benchmark::RegisterBenchmark("BM_TilesetLoadFloor", BM_TilesetLoadFloor))
        ->Unit(benchmark::kMillisecond);
    benchfloor::repeated(benchmark::RegisterBenchmark("BM_RenderField", BM_RenderField))->Unit(benchmark::kMillisecond);
    benchfloor::repeated(benchmark::RegisterBenchmark("BM_RenderFieldFloor", BM_RenderFieldFloor))
        ->Unit(benchmark::kMillisecond);

    benchmark::Initialize(&argc, argv);
    benchfloor::Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    reporter.printRatio("tileset load 2048 x 2048 RGBA", "BM_TilesetLoad", "BM_TilesetLoadFloor", "ms");
    reporter.printRatio("field render 1499 x 1499", "BM_RenderField", "BM_RenderFieldFloor", "ms");
    return 0;
}
