#pragma once

#include "active/model/previewsequence.h"

#include <QElapsedTimer>
#include <QImage>
#include <QList>
#include <QObject>

#include <functional>

class QTimer;
namespace ui {
class PictureBox;
}

// Plays a sequence's frame pictures in a picture control: each frame unscaled at the top-left
// when it fits, scaled down to fit, proportionally, when it does not; nothing when there are no
// frames. A click on the control pauses and resumes. One timer wakes it for each frame change,
// and runs only while the window is shown and something plays: two frames or more, a speed above
// 0, not paused.
class SequencePreview : public QObject {
    Q_OBJECT
public:
    // The speed in frames per second, read at every frame change and whenever it may have changed.
    using SpeedReader = std::function<int()>;
    // Milliseconds since any fixed start.
    using Clock = std::function<qint64()>;

    SequencePreview(ui::PictureBox *picture, SpeedReader speed, QObject *parent);

    // The frames to play. Other frames than those playing start again from the first; the same
    // frames play on where they are.
    void setFrames(const QList<QImage> &frames);
    // Whether the window showing the control is on screen.
    void setShown(bool shown);
    // Takes the speed at once: the time played so far counts at the old one.
    void speedChanged();

    bool paused() const { return m_paused; }
    // Replaces the steady clock, so that tests step time themselves.
    void setClock(Clock clock);

private:
    void togglePause();
    // Plays on to now at the speed in effect, takes the current speed, shows the frame and sets
    // the timer for the next change (or stops it).
    void catchUp();
    bool plays() const;
    void showFrame();

    ui::PictureBox *m_picture;
    SpeedReader m_readSpeed;
    QTimer *m_timer;
    QElapsedTimer m_steady;
    Clock m_clock;
    QList<QImage> m_frames;
    active::Playback m_playback;
    qint64 m_lastCatchUp = 0;
    int m_speed = 0;
    bool m_shown = false;
    bool m_paused = false;
};
