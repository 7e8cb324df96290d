/*
 * Writes a game as a flat run of little-endian fields and reads it back with every count, index,
 * size and enum checked. Writing and reading walk the same order: marker, pictures, stage count,
 * then each stage's size, sheets, object files, objects and event rows. Reader keeps the first
 * fault and gives 0 afterwards, so read loops also stop on failed(), and unpackGame reports one
 * error and drops the partial game. A level is packed as a one-stage game and unpacked only when
 * exactly one stage is found.
 */
#include "runtime/pack.h"

#include "runtime/packbytes.h"
#include "runtime/packevents.h"

#include <cstring>

namespace runtime {

using packing::largestCount;
using packing::Reader;
using packing::Writer;

namespace {

constexpr char magic[4] = {'B', 'R', 'V', 'G'};
// The largest picture side a level may carry, so that a damaged size cannot ask for
// more memory than a browser tab has.
constexpr std::uint32_t largestSide = 1 << 14;
// Byte for a steering direction with no key; no Key value reaches it.
constexpr std::uint8_t noKey = 0xff;

void writeSequence(Writer &out, const SequenceData &sequence)
{
    out.u32(std::uint32_t(sequence.frames.size()));
    for (std::size_t i = 0; i < sequence.frames.size(); ++i) {
        out.i32(sequence.frames[i]);
        // A missing duration is written as 0, which makeSheet shows as the default, so each frame
        // always travels with a duration.
        out.i32(i < sequence.durations.size() ? sequence.durations[i] : 0);
    }
}

void writeObject(Writer &out, const ObjectData &object)
{
    out.i32(object.picture);
    out.i32(object.sheet);
    out.i32(object.start.x);
    out.i32(object.start.y);
    // A flag byte precedes each optional part; its fields follow only when it is 1.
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
    // Checked before allocating, so a damaged size such as 0xffffffff fails instead of asking for
    // gigabytes.
    if (width > largestSide || height > largestSide) {
        in.fail("a picture is too large");
        return {};
    }
    Image picture;
    // A zero side yields an empty picture and consumes no pixel bytes.
    if (width == 0 || height == 0)
        return picture;
    picture = Image(int(width), int(height));
    // Pixels travel as raw bytes, in the in-memory form packGame wrote.
    in.take(picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
    return picture;
}

SequenceData readSequence(Reader &in)
{
    SequenceData sequence;
    const std::uint32_t length = in.count(largestCount, "frames");
    // Stops on the first fault, since later reads give only zeros.
    for (std::uint32_t i = 0; i < length && !in.failed(); ++i) {
        sequence.frames.push_back(in.i32());
        sequence.durations.push_back(in.i32());
    }
    return sequence;
}

SheetData readSheet(Reader &in, std::size_t pictures)
{
    SheetData sheet;
    // A strip must name a picture; -1 is refused.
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
    // An object's sheet may be -1 for none.
    object.sheet = in.index(sheets, true, "sheet");
    object.start.x = in.i32();
    object.start.y = in.i32();
    if (in.u8() != 0) {
        Steering steering;
        steering.speed = in.i32();
        for (std::optional<Key> &key : steering.keys) {
            const std::uint8_t code = in.u8();
            // Codes at or above keyCount fail unless they are the no-key byte; only codes below
            // keyCount set a key, so the rest leave it empty.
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
    // Checked against the object-file count given, so while object files themselves are read, one
    // may name a file read later.
    object.kind = in.index(kinds, true, "object file");
    return object;
}

void writeStage(Writer &out, const LevelData &stage)
{
    out.i32(stage.size.width);
    out.i32(stage.size.height);
    out.u32(std::uint32_t(stage.sheets.size()));
    for (const SheetData &sheet : stage.sheets) {
        out.i32(sheet.strip);
        out.i32(sheet.frameCount);
        for (Direction d : directions)
            for (AnimationKind k : animationKinds)
                writeSequence(out, sheet.sequence(d, k));
    }
    out.u32(std::uint32_t(stage.kinds.size()));
    for (const ObjectData &kind : stage.kinds)
        writeObject(out, kind);
    out.u32(std::uint32_t(stage.objects.size()));
    for (const ObjectData &object : stage.objects)
        writeObject(out, object);
    writeRows(out, stage.events);
}

LevelData readStage(Reader &in, std::size_t pictures)
{
    LevelData stage;
    stage.size.width = in.i32();
    stage.size.height = in.i32();
    // Negative sides and sides over largestSide fail; reading then goes on, but every later read
    // gives 0.
    if (stage.size.width < 0 || stage.size.height < 0 || std::uint32_t(stage.size.width) > largestSide
        || std::uint32_t(stage.size.height) > largestSide)
        in.fail("the level's size is out of range");
    // Sheets are read first so that object and object-file sheet indices are checked against them;
    // object files come before objects and events for the same reason.
    const std::uint32_t sheets = in.count(largestCount, "sheets");
    for (std::uint32_t i = 0; i < sheets && !in.failed(); ++i)
        stage.sheets.push_back(readSheet(in, pictures));
    const std::uint32_t kinds = in.count(largestCount, "object files");
    for (std::uint32_t i = 0; i < kinds && !in.failed(); ++i)
        stage.kinds.push_back(readObject(in, pictures, stage.sheets.size(), kinds));
    const std::uint32_t objects = in.count(largestCount, "objects");
    for (std::uint32_t i = 0; i < objects && !in.failed(); ++i)
        stage.objects.push_back(readObject(in, pictures, stage.sheets.size(), stage.kinds.size()));
    stage.events = readRows(in, stage.kinds.size());
    return stage;
}

// The most stages a game may carry.
constexpr std::uint32_t largestStageCount = 1 << 10;

} // namespace

std::vector<std::uint8_t> packGame(const GameData &game)
{
    Writer out;
    out.bytes(magic, sizeof magic);
    out.u32(std::uint32_t(game.pictures.size()));
    for (const Image &picture : game.pictures) {
        // Each picture is width, height, then its raw pixels, as readPicture expects.
        out.u32(std::uint32_t(picture.width));
        out.u32(std::uint32_t(picture.height));
        out.bytes(picture.pixels.data(), picture.pixels.size() * sizeof(Pixel));
    }
    out.u32(std::uint32_t(game.stages.size()));
    for (const LevelData &stage : game.stages)
        writeStage(out, stage);
    return out.take();
}

std::vector<std::uint8_t> packLevel(const LevelData &level)
{
    // No pictures are merged here: the level's own list becomes the game's, and its indices
    // already name it.
    GameData game;
    game.pictures = level.pictures;
    game.stages.push_back(level);
    // Cleared so the stage holds no pictures, as GameData requires.
    game.stages.back().pictures.clear();
    return packGame(game);
}

UnpackedGame unpackGame(const std::uint8_t *bytes, std::size_t size)
{
    Reader in(bytes, size);
    UnpackedGame result;
    char start[sizeof magic] = {};
    // Fewer than four bytes, or a different marker, means these are not packed game bytes.
    if (!in.take(start, sizeof start) || std::memcmp(start, magic, sizeof magic) != 0) {
        result.error = "the bytes hold no level";
        return result;
    }
    GameData &game = result.game;
    const std::uint32_t pictures = in.count(largestCount, "pictures");
    for (std::uint32_t i = 0; i < pictures && !in.failed(); ++i)
        game.pictures.push_back(readPicture(in));
    // At most largestStageCount stages, and at least one.
    const std::uint32_t stages = in.count(largestStageCount, "stages");
    if (stages == 0 && !in.failed())
        in.fail("the game has no stage");
    for (std::uint32_t i = 0; i < stages && !in.failed(); ++i)
        game.stages.push_back(readStage(in, game.pictures.size()));
    // Trailing bytes fail too, so a padded or joined buffer is refused.
    if (!in.failed() && !in.atEnd())
        in.fail("the level data goes on after its end");
    if (in.failed()) {
        result.error = in.error();
        // On a fault the partly read game is dropped, so a caller gets a whole game or an error,
        // never both.
        result.game = {};
    }
    return result;
}

Unpacked unpackLevel(const std::uint8_t *bytes, std::size_t size)
{
    UnpackedGame unpacked = unpackGame(bytes, size);
    Unpacked result;
    // An unpacking error comes first; only a one-stage game becomes a level, its pictures restored
    // by levelOf.
    if (!unpacked.error.empty())
        result.error = std::move(unpacked.error);
    else if (unpacked.game.stages.size() != 1)
        result.error = "the bytes hold a game of several stages, not one level";
    else
        result.level = levelOf(unpacked.game, 0);
    return result;
}

} // namespace runtime
