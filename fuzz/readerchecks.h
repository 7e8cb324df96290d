#pragma once

#include <QByteArray>
#include <QString>

// The entry points of the fuzz targets. Each runs one input through a reader of outside bytes
// and checks what must hold whatever the input: the reader either gives a sound result or
// refuses with gfx::Error, and readers that should agree do. The fuzzers call them for every
// generated input; the replay test calls them for every seed and every kept crash input.
namespace fuzz {

// Returns an empty text, or what went wrong. Any exception other than gfx::Error escaping is a
// fault as well, and so is any crash or sanitizer report.
using EntryPoint = QString (*)(const QByteArray &input);

// Called, when set, with the message of every refusal the checks see. The fuzzers count each
// distinct message as coverage: libpng and Qt's readers are not instrumented, so without it the
// fuzzer would see no difference between an input refused at the signature and one that gets
// far into a picture's data.
using RefusalObserver = void (*)(const QString &message);
void observeRefusals(RefusalObserver observer);

// The entry point of the target named `name` in fuzz/targets.txt, or null when there is none.
EntryPoint entryPoint(const QString &name);

// "bmp": the structural check, the header check the fast drawer uses, the palette and
// true-colour decoders and the general BMP reader.
QString checkBmpReaders(const QByteArray &input);

// "bmp_blit": the level canvas's fast BMP drawer at a position taken from the input's last
// bytes, compared with the general reader drawing the same file.
QString checkBmpBlit(const QByteArray &input);

// "png": the tileset decoder and its size limits.
QString checkPngDecoder(const QByteArray &input);

// "objectkind": the first-line reader of object files.
QString checkObjectKind(const QByteArray &input);

// "pictures": picture loading by extension, as the strip loader and the thumbnails use it, with
// the input saved as a .bmp, an .ico and a .png file.
QString checkPictureLoading(const QByteArray &input);

// "levelfile": opening a level saved as a Tiled map, with the input saved as a .tmx file beside
// a few small pictures and tileset files its objects can show; the opened level's first redraw
// against the same pictures drawn plainly; and saving the level and opening it again.
QString checkLevelFile(const QByteArray &input);

// "composition": reopening a background's composition saved as a Tiled map, with the input saved
// as a .tmx file beside a small PNG tileset its properties can name; the composition restored
// into the background editor's state; and written again and read back as the same composition.
QString checkCompositionFile(const QByteArray &input);

// "levelpack": a level packed for a web page, as the game core in the browser unpacks it: bytes
// it does not refuse pack again to the same bytes, and the level plays and draws.
QString checkLevelPack(const QByteArray &input);

// "world": the game's world file, with the input saved as a .world file beside the few levels it
// can name: a refusal, or stages that are existing level files and that the world written again
// gives back in the same order.
QString checkWorldFile(const QByteArray &input);

} // namespace fuzz
