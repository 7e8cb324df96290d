#include "runtime/pack.h"

#include <cstring>
#include <limits>

namespace runtime {

namespace {

constexpr char magic[4] = {'B', 'R', 'V', 'L'};
// The largest picture side and count a level may carry, so that a damaged size cannot ask for
// more memory than a browser tab has.
constexpr std::uint32_t largestSide = 1 << 14;
constexpr std::uint32_t largestCount = 1 << 16;
constexpr std::uint8_t noKey = 0xff;

class Writer {
public:
    void bytes(const void *data, std::size_t size)
    {
        const auto *begin = static_cast<const std::uint8_t *>(data);
        m_bytes.insert(m_bytes.end(), begin, begin + size);
    }
    void u8(std::uint8_t value) { m_bytes.push_back(value); }
    void u32(std::uint32_t value)
    {
        for (int shift = 0; shift < 32; shift += 8)
            m_bytes.push_back(std::uint8_t(value >> shift));
    }
    void i32(std::int32_t value) { u32(std::uint32_t(value)); }

    std::vector<std::uint8_t> take() { return std::move(m_bytes); }

private:
    std::vector<std::uint8_t> m_bytes;
};

void writeSequence(Writer &out, const SequenceData &sequence)
{
    out.u32(std::uint32_t(sequence.frames.size()));
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
        out.i32(sequence.frames[i]);
        out.i32(i < sequence.durations.size() ? sequence.durations[i] : 0);
    }
}

// Reads what Writer wrote; the first fault stops it, and from then on every read gives 0.
class Reader {
public:
    Reader(const std::uint8_t *bytes, std::size_t size) : m_at(bytes), m_end(bytes + size) {}

    bool failed() const { return !m_error.empty(); }
    const std::string &error() const { return m_error; }
    bool atEnd() const { return m_at == m_end; }

    void fail(const std::string &why)
    {
        if (m_error.empty())
            m_error = why;
        m_at = m_end;
    }

    bool take(void *to, std::size_t size)
    {
        if (std::size_t(m_end - m_at) < size) {
            fail("the level data is cut short");
            return false;
        }
        std::memcpy(to, m_at, size);
        m_at += size;
        return true;
    }
    std::uint8_t u8()
    {
        std::uint8_t value = 0;
        take(&value, 1);
        return value;
    }
    std::uint32_t u32()
    {
        std::uint8_t b[4] = {};
        if (!take(b, 4))
            return 0;
        return std::uint32_t(b[0]) | std::uint32_t(b[1]) << 8 | std::uint32_t(b[2]) << 16 | std::uint32_t(b[3]) << 24;
    }
    std::int32_t i32() { return std::int32_t(u32()); }

    // A count of at most `most` items; a larger one fails.
    std::uint32_t count(std::uint32_t most, const char *what)
    {
        const std::uint32_t n = u32();
        if (n > most) {
            fail(std::string("too many ") + what);
            return 0;
        }
        return n;
    }
    // An index below `size`, or -1 for none when `noneAllowed`.
    int index(std::size_t size, bool noneAllowed, const char *what)
    {
        const std::int32_t i = i32();
        if ((i == -1 && noneAllowed) || (i >= 0 && std::size_t(i) < size))
            return i;
        fail(std::string("an object names no ") + what);
        return -1;
    }

private:
    const std::uint8_t *m_at;
    const std::uint8_t *m_end;
    std::string m_error;
};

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

ObjectData readObject(Reader &in, std::size_t pictures, std::size_t sheets)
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
    out.u32(std::uint32_t(level.objects.size()));
    for (const ObjectData &object : level.objects) {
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
    }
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
    const std::uint32_t objects = in.count(largestCount, "objects");
    for (std::uint32_t i = 0; i < objects && !in.failed(); ++i)
        level.objects.push_back(readObject(in, level.pictures.size(), level.sheets.size()));
    if (!in.failed() && !in.atEnd())
        in.fail("the level data goes on after its end");
    if (in.failed()) {
        result.error = in.error();
        result.level = {};
    }
    return result;
}

} // namespace runtime
