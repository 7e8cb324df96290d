#pragma once

#include "runtime/geometry.h"
#include "runtime/image.h"
#include "runtime/keys.h"
#include "runtime/leveldata.h"
#include "runtime/world.h"

#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>

#include <initializer_list>
#include <memory>
#include <optional>

// Pictures made in memory whose pixels tell where they came from, steered actors, and keys held
// over steps, for the game core's tests.
namespace corefixture {

// The level canvas's size, on which the objects of most tests move.
constexpr runtime::Size canvas{921, 649};

// A picture named by a lower-case letter: pixel x, y is rgba(name, x, y), so a pixel of a frame
// tells which picture and which of its pixels it shows. Either side may be up to 10 pixels for the
// token notation below; larger pictures still get distinct pixels up to 256.
runtime::Image named(char name, int width, int height);
std::shared_ptr<const runtime::Image> sharedNamed(char name, int width, int height);

// A framebuffer written as rows of tokens separated by spaces: "." black, "w" white, "a31" pixel
// 3, 1 of picture a. Every row must hold as many tokens as the first. A token that is none of
// these stops the test program: it is a mistake in the test.
runtime::Image framebuffer(const QStringList &rows);
runtime::Image framebuffer(std::initializer_list<const char *> rows);
// Rows written as plain text, for a table's column.
QStringList rows(std::initializer_list<const char *> rows);

// The picture's size and its rows in the same notation, on one line; pixels that no token names
// show as hex.
QString describe(const runtime::Image &image);

// The phone key of a code; a code that is no key stops the test program.
runtime::Key key(const char *code);

// Steering at `speed` by the key codes of right, up, left and down ("" for no key).
runtime::Steering steering(int speed, const QStringList &keys);

// The arrows and the numeric pad's 6, 2, 4, 8, as right, up, left, down.
const QStringList &arrows();
const QStringList &digits();

// An actor showing a black picture of `size` from `start`, steered when `steer` is given.
runtime::Actor actor(runtime::Size size, runtime::Point start, std::optional<runtime::Steering> steer = {});

// Runs phases "<codes held>:<steps>" separated by ";": codes joined by "+", "-" for none, e.g.
// "vp:10; vp+vv:5; -:3". A code that is no phone key fails the test.
void runScript(runtime::World &world, const QString &script);

// Nanoseconds at which step `n` of 1/60 s is complete.
qint64 stepTime(qint64 n);

} // namespace corefixture

// How failure messages show the core's values (found by QCOMPARE through the argument's namespace).
namespace runtime {
char *toString(const Point &point);
char *toString(const PointF &point);
char *toString(const Size &size);
char *toString(const Rect &rect);
char *toString(const Image &image);
} // namespace runtime

Q_DECLARE_METATYPE(runtime::Point)
Q_DECLARE_METATYPE(runtime::PointF)
Q_DECLARE_METATYPE(runtime::Size)
