/*
 * Drives the preview with one precise timer. Every event (new frames, shown or hidden, a speed
 * change, a click or a timeout) runs catchUp. catchUp credits the time since the last catch-up to
 * the playback, rereads the speed, shows the frame and then restarts or stops the timer. Time
 * counts only while the timer ran, so hidden or paused spans do not move the sequence on.
 */
#include "active/sequencepreview.h"

#include "widgets/guarded.h"
#include "widgets/picturebox.h"

#include <QTimer>

SequencePreview::SequencePreview(ui::PictureBox *picture, SpeedReader speed, QObject *parent)
    : QObject(parent), m_picture(picture), m_readSpeed(std::move(speed)), m_timer(new QTimer(this))
{
    setObjectName(QStringLiteral("sequencePreview"));
    m_timer->setObjectName(QStringLiteral("previewTimer"));
    m_timer->setTimerType(Qt::PreciseTimer);
    m_steady.start();
    // All timing goes through m_clock, so a clock given to setClock replaces this one everywhere.
    m_clock = [this] { return m_steady.elapsed(); };
    ui::connectGuarded0(m_timer, &QTimer::timeout, this, &SequencePreview::catchUp);
    ui::connectGuarded0(m_picture, &ui::PictureBox::clicked, this, &SequencePreview::togglePause);
}

void SequencePreview::setFrames(const QList<QImage> &frames)
{
    if (frames == m_frames)
        return;
    m_frames = frames;
    m_playback.rewind();
    // Resetting the reference point first means time from before the new frames does not advance
    // them.
    m_lastCatchUp = m_clock();
    catchUp();
}

void SequencePreview::setShown(bool shown)
{
    m_shown = shown;
    catchUp();
}

void SequencePreview::speedChanged()
{
    catchUp();
}

void SequencePreview::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_lastCatchUp = m_clock();
}

// A still picture has nothing to pause.
void SequencePreview::togglePause()
{
    if (m_frames.size() < 2)
        return;
    // The first catchUp charges the time played up to the click while the old state still holds;
    // the second starts or stops the timer for the new state.
    catchUp();
    m_paused = !m_paused;
    catchUp();
}

bool SequencePreview::plays() const
{
    return m_shown && !m_paused && m_frames.size() >= 2 && m_speed > 0;
}

void SequencePreview::catchUp()
{
    const qint64 now = m_clock();
    // The timer runs exactly while the sequence plays, so only then has time moved it on.
    if (m_timer->isActive())
        m_playback.advance(now - m_lastCatchUp, m_speed, int(m_frames.size()));
    m_lastCatchUp = now;
    m_speed = m_readSpeed();
    if (active::playingSpeed(m_speed) == 0 || m_frames.size() < 2)
        m_playback.rewind();
    showFrame();
    if (plays())
        m_timer->start(int(m_playback.untilNextFrame(m_speed)));
    else
        m_timer->stop();
}

void SequencePreview::showFrame()
{
    if (m_frames.isEmpty()) {
        m_picture->clearPicture();
        return;
    }
    const QImage &frame = m_frames[m_playback.position()];
    // Frames that fit show unscaled; a frame larger than the control in either dimension is scaled
    // down proportionally.
    m_picture->setProportional(frame.width() > m_picture->width() || frame.height() > m_picture->height());
    m_picture->setPicture(frame);
}
