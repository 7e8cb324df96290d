#include "runtime/pack.h"

#include "runtime/packbytes.h"
#include "runtime/packevents.h"

#include <cstring>
#include <limits>

namespace runtime {

using packing::largestCount;
using packing::Reader;
using packing::Writer;

namespace {

constexpr char magic[4] = {'B', 'R', 'V', 'L'};
// The largest picture side a level may carry, so that a damaged size cannot ask for
// more memory than a browser tab has.
constexpr std::uint32_t largestSide = 1 << 14;
constexpr std::uint8_t noKey = 0xff;

void writeSequence(Writer &out, const SequenceData &sequence)
{
    out.u32(std::uint32_t(sequence.frames.size()));
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
        out.i32(sequence.frames[i]);
        out.i32(i < sequence.durations.size() ? sequence.durations[i] : 0);
    }
}

void writeObject(Writer &out, const ObjectData &object)
{
    out.i32(object.picture);
    out.i32(object.sheet);
    out.i32(object.start.x);
    out.i32(object.start.y);
    out.u8(object.steering ? 1 : 0);
    if (object.steering) {
        out.i32(object.steering->speed);
        for (const std::optional<Key> &key : object.steering->keys)
            out.u8(key ? std::uint8_t(*key) : noKey);
    }
    out.u8(object.path ? 1 : 0);
    if (object.path) {
        out.i32(object.path->speed);
        out.u8(std::uint8_t(object.path->mode));
        out.u32(std::uint32_t(object.path->points.size()));
        for (const Point &point : object.path->points) {
            out.i32(point.x);
            out.i32(point.y);
        }
    }
    out.u8(object.transparent ? 1 : 0);
    if (object.transparent)
        out.u32(*object.transparent);
    out.i32(object.kind);
}

Image readPicture(Reader &in)
{
    const std::uint32_t width = in.u32(), height = in.u32();
    if (width > largestSide || height > largestSide) {
        in.fail("a picture is too large");
        return {};
    }
    Image picture;
    if (width == 0 || height == 0)
        return picture;
    picture = Image(int(width), int(height));
    in.take(picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
    return picture;
}

SequenceData readSequence(Reader &in)
{
    SequenceData sequence;
    const std::uint32_t length = in.count(largestCount, "frames");
    for (std::uint32_t i = 0; i < length && !in.failed(); ++i) {
        sequence.frames.push_back(in.i32());
        sequence.durations.push_back(in.i32());
    }
    return sequence;
}

SheetData readSheet(Reader &in, std::size_t pictures)
{
    SheetData sheet;
    sheet.strip = in.index(pictures, false, "picture");
    sheet.frameCount = in.i32();
    for (Direction d : directions)
        for (AnimationKind k : animationKinds)
            sheet.sequence(d, k) = readSequence(in);
    return sheet;
}

ObjectData readObject(Reader &in, std::size_t pictures, std::size_t sheets, std::size_t kinds)
{
    ObjectData object;
    object.picture = in.index(pictures, false, "picture");
    object.sheet = in.index(sheets, true, "sheet");
    object.start.x = in.i32();
    object.start.y = in.i32();
    if (in.u8() != 0) {
        Steering steering;
        steering.speed = in.i32();
        for (std::optional<Key> &key : steering.keys) {
            const std::uint8_t code = in.u8();
            if (code != noKey && code >= keyCount)
                in.fail("a key is not known");
            if (code < keyCount)
                key = Key(code);
        }
        object.steering = steering;
    }
    if (in.u8() != 0) {
        PathData path;
        path.speed = in.i32();
        const std::uint8_t mode = in.u8();
        if (mode > std::uint8_t(PathData::Mode::Loop))
            in.fail("a path's way round is not known");
        path.mode = PathData::Mode(mode);
        const std::uint32_t count = in.count(largestCount, "path points");
        for (std::uint32_t i = 0; i < count && !in.failed(); ++i) {
            const std::int32_t x = in.i32();
            path.points.push_back({x, in.i32()});
        }
        object.path = path;
    }
    if (in.u8() != 0)
        object.transparent = in.u32();
    object.kind = in.index(kinds, true, "object file");
    return object;
}

} // namespace

std::vector<std::uint8_t> packLevel(const LevelData &level)
{
    Writer out;
    out.bytes(magic, sizeof magic);
    out.i32(level.size.width);
    out.i32(level.size.height);
    out.u32(std::uint32_t(level.pictures.size()));
    for (const Image &picture : level.pictures) {
        out.u32(std::uint32_t(picture.width));
        out.u32(std::uint32_t(picture.height));
        out.bytes(picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
    }
    out.u32(std::uint32_t(level.sheets.size()));
    for (const SheetData &sheet : level.sheets) {
        out.i32(sheet.strip);
        out.i32(sheet.frameCount);
        for (Direction d : directions)
            for (AnimationKind k : animationKinds)
                writeSequence(out, sheet.sequence(d, k));
    }
    out.u32(std::uint32_t(level.kinds.size()));
    for (const ObjectData &kind : level.kinds)
        writeObject(out, kind);
    out.u32(std::uint32_t(level.objects.size()));
    for (const ObjectData &object : level.objects)
        writeObject(out, object);
    writeRows(out, level.events);
    return out.take();
}

Unpacked unpackLevel(const std::uint8_t *bytes, std::size_t size)
{
    Reader in(bytes, size);
    Unpacked result;
    char start[sizeof magic] = {};
    if (!in.take(start, sizeof start) || std::memcmp(start, magic, sizeof magic) != 0) {
        result.error = "the bytes hold no level";
        return result;
    }
    LevelData &level = result.level;
    level.size.width = in.i32();
    level.size.height = in.i32();
    if (level.size.width < 0 || level.size.height < 0 || std::uint32_t(level.size.width) > largestSide
        || std::uint32_t(level.size.height) > largestSide)
        in.fail("the level's size is out of range");
    const std::uint32_t pictures = in.count(largestCount, "pictures");
    for (std::uint32_t i = 0; i < pictures && !in.failed(); ++i)
        level.pictures.push_back(readPicture(in));
    const std::uint32_t sheets = in.count(largestCount, "sheets");
    for (std::uint32_t i = 0; i < sheets && !in.failed(); ++i)
        level.sheets.push_back(readSheet(in, level.pictures.size()));
    const std::uint32_t kinds = in.count(largestCount, "object files");
    for (std::uint32_t i = 0; i < kinds && !in.failed(); ++i)
        level.kinds.push_back(readObject(in, level.pictures.size(), level.sheets.size(), kinds));
    const std::uint32_t objects = in.count(largestCount, "objects");
    for (std::uint32_t i = 0; i < objects && !in.failed(); ++i)
        level.objects.push_back(readObject(in, level.pictures.size(), level.sheets.size(), level.kinds.size()));
    level.events = readRows(in, level.kinds.size());
    if (!in.failed() && !in.atEnd())
        in.fail("the level data goes on after its end");
    if (in.failed()) {
        result.error = in.error();
        result.level = {};
    }
    return result;
}

} // namespace runtime
