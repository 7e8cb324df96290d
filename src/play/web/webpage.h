#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

// One web page that plays a level or a game of stages: the game core compiled to WebAssembly, its
// glue, the keypad and the packed game, all inside the page, so it plays opened from the disk, from any web
// server and offline.
namespace play {

// A key of the page's keypad: its code, the game core's number for it, its caption (as the
// play window shows it) and its place and size in the keypad's own pixels.
struct WebKey {
    QString code;
    int key = 0;
    QString caption;
    int left = 0, top = 0, width = 0, height = 0;
};

// The play window's keypad: its nineteen keys with their captions in the editor's language.
QList<WebKey> webKeypad();

struct WebPageContent {
    QString title;
    QSize screen;
    QList<WebKey> keypad;
    QByteArray packedGame; // as runtime::packGame (or packLevel, for a level alone) writes it
};

// The page's bytes (UTF-8 HTML). The packed game is stored deflated and in base64, under the name
// "level" that pages of a level alone have always used.
QByteArray webPage(const WebPageContent &content);

} // namespace play
