#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>
#include <QStringList>

namespace bg {
class State;
}

// A copy of the background editor's module state, to check that an operation left it as it was,
// or put it back as it was.
struct StateSnapshot {
    QImage tileset;
    QString tilesetFileName;
    QByteArray fragments;
    int fragmentCount = 0, fragmentWidth = 0, fragmentHeight = 0, tileColumns = 0, tileRows = 0;
    QByteArray paletteIndex;
    QByteArray mapGrid;
    QString fieldSizes;
    int pictureFontSize = 0;
    // What a reopened composition does not bring back: the fragment chosen last and the history.
    int currentFragment = 0;
    int undoSteps = 0, redoSteps = 0;

    static StateSnapshot of(const bg::State &s);

    // The parts that differ from `other`, one line each; empty when none does. The choice and
    // the history are compared only when `withChoice` is set.
    QStringList differences(const StateSnapshot &other, bool withChoice = true) const;
};
