#pragma once

#include "level/model/movement.h"

#include <QDialog>
#include <QPointer>

class QLabel;
class QRadioButton;
class QSlider;

namespace ui {
class SpeedButton;
}

// The path settings, opened from "Запланированное": the speed, back and forth or round, and
// "задать путь", which closes the settings so that the designer can click the path's points on
// the level canvas; the level editor opens them again once the points are set. "Да" keeps the
// path only when it has a point besides the object's own place.
class PathSettings : public QDialog {
    Q_OBJECT
public:
    enum class Outcome { Cancelled, Confirmed, DrawPath };

    // Shows `shown`'s speed, way round and points when it is a path, else a path yet to be set
    // at speed 0, back and forth.
    PathSettings(QWidget *parent, const level::Movement &shown);

    Outcome outcome() const { return m_outcome; }
    // The path as the settings show it now.
    level::Movement movement() const;

    // The most recently created window, or null once it is gone.
    static PathSettings *newest() { return s_newest; }

private:
    void showPointCount();
    void confirm();
    void drawPath();

    inline static QPointer<PathSettings> s_newest;

    QLabel *m_speedLabel;
    QSlider *m_speedSlider;
    QLabel *m_speedValueLabel;
    QRadioButton *m_backAndForthButton;
    QRadioButton *m_loopButton;
    ui::SpeedButton *m_drawButton;
    QLabel *m_pointsLabel;
    ui::SpeedButton *m_okButton;
    ui::SpeedButton *m_cancelButton;
    QList<QPoint> m_points;
    Outcome m_outcome = Outcome::Cancelled;
};
