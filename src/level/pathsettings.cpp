/*
 * Builds the path settings dialog and turns its state into a Movement. The constructor fills the
 * speed slider, the way-round buttons and the points from shown only when it is a path. confirm,
 * drawPath and the cancel button each close the dialog, leaving m_outcome Confirmed, DrawPath or
 * the default Cancelled; the caller reads outcome and movement after exec.
 */
#include "level/pathsettings.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"

#include <QLabel>
#include <QRadioButton>
#include <QSlider>

PathSettings::PathSettings(QWidget *parent, const level::Movement &shown) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmPathSettings", tr("Brevanto - Путь"), 192, 112, 281, 233);
    const bool isPath = shown.type == level::Movement::Type::Path;

    m_speedLabel = ui::label(this, "lbPathSpeedCaption", 16, 24, 57, 13, tr("скорость"));
    m_speedSlider = ui::place(new QSlider(Qt::Horizontal, this), "tbPathSpeed", 80, 16, 150, 33);
    // Same range the file reader accepts for a speed.
    m_speedSlider->setRange(0, level::Movement::maxSpeed);
    m_speedSlider->setValue(isPath ? shown.speed : 0);
    m_speedValueLabel = ui::label(this, "lbPathSpeed", 236, 24, 33, 13, QString());
    // The label follows the slider from here on; setValue ran before the connection, so the first
    // value is set by hand below.
    connect(m_speedSlider, &QSlider::valueChanged, m_speedValueLabel, qOverload<int>(&QLabel::setNum));
    m_speedValueLabel->setNum(m_speedSlider->value());

    m_backAndForthButton = ui::place(new QRadioButton(level::pathModeCaption(level::Movement::PathMode::BackAndForth), this),
                                     "rbBackAndForth", 16, 64, 161, 17);
    m_loopButton = ui::place(new QRadioButton(level::pathModeCaption(level::Movement::PathMode::Loop), this), "rbLoop",
                             16, 88, 161, 17);
    (isPath && shown.pathMode == level::Movement::PathMode::Loop ? m_loopButton : m_backAndForthButton)->setChecked(true);

    m_drawButton = ui::speedButton(this, "btDrawPath", 16, 120, 105, 25, tr("задать путь"));
    m_pointsLabel = ui::label(this, "lbPathPoints", 136, 126, 129, 13, QString());
    m_okButton = ui::speedButton(this, "btPathOk", 40, 168, 81, 17, tr("Да"));
    m_cancelButton = ui::speedButton(this, "btPathCancel", 160, 168, 81, 17, tr("Отмена"));

    // Another movement type leaves m_points empty, so Да refuses until a path is drawn.
    if (isPath)
        m_points = shown.path;
    showPointCount();
    ui::connectGuarded0(m_drawButton, &ui::SpeedButton::clicked, this, &PathSettings::drawPath);
    ui::connectGuarded0(m_okButton, &ui::SpeedButton::clicked, this, &PathSettings::confirm);
    ui::connectGuardedCall(m_cancelButton, &ui::SpeedButton::clicked, this, [this] { close(); });
}

level::Movement PathSettings::movement() const
{
    level::Movement movement;
    movement.type = level::Movement::Type::Path;
    movement.speed = m_speedSlider->value();
    movement.pathMode = m_loopButton->isChecked() ? level::Movement::PathMode::Loop
                                                  : level::Movement::PathMode::BackAndForth;
    // Slider and buttons are read live; the points are those given at construction, since no
    // control here changes them.
    movement.path = m_points;
    return movement;
}

// "Да" keeps a path only once it has points; until then it says so and stays available.
void PathSettings::showPointCount()
{
    // %n selects the translation's plural form for the count.
    m_pointsLabel->setText(m_points.isEmpty() ? tr("путь не задан")
                                              //: How many points the path has besides the object's own place.
                                              : tr("points: %n", nullptr, int(m_points.size())));
}

void PathSettings::confirm()
{
    // An empty path keeps the dialog open with the outcome still Cancelled.
    if (m_points.isEmpty()) {
        m_pointsLabel->setText(tr("сначала задайте путь"));
        return;
    }
    m_outcome = Outcome::Confirmed;
    close();
}

void PathSettings::drawPath()
{
    m_outcome = Outcome::DrawPath;
    close();
}
