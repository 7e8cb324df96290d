#include "play/playwindow.h"

#include "level/model/phonekeys.h"
#include "play/data/gameload.h"
#include "play/data/levelload.h"
#include "play/keyboard.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <algorithm>
#include <cmath>

namespace {

// The top row of controls, then the screen, then the keypad, in client pixels.
constexpr int margin = 8;
constexpr int topRowHeight = 21;
constexpr int screenTop = margin + topRowHeight + margin;
constexpr int topRowWidth = 337;
// The line of lives and values under the screen of a level with events.
constexpr int statusHeight = 16;
// Screens at least this tall stand beside the keypad rather than over it, so that the window
// keeps within a laptop's screen of 768 pixels, less the task bar and the title bar.
constexpr int keypadBesideFrom = 400;
// The keypad grows from the key chooser's size in quarter steps until every caption fits.
constexpr double keypadScaleStep = 0.25;
// Nanoseconds in a millisecond of the window's timer.
constexpr qint64 millisecondNs = 1'000'000;

runtime::Size coreSize(QSize size)
{
    return {size.width(), size.height()};
}

} // namespace

PlayWindow::PlayWindow(runtime::Game game, QWidget *parent) : QDialog(parent), m_game(std::move(game))
{
    setObjectName(QStringLiteral("fmPlay"));
    setWindowTitle(tr("Brevanto - Игра"));
    // The window itself takes the keys: no control takes the focus, so arrows, Enter and Space
    // reach the game from the moment the window opens.
    setFocusPolicy(Qt::StrongFocus);
    m_elapsed.start();
    m_clock = [this] { return m_elapsed.nsecsElapsed(); };
    buildControls();
    m_game.setScreen(coreSize(play::screenSizes()[size_t(s_screenIndex)]));
    layOut();
    m_game.startClock(m_clock());
    showFrame();

    // Each tick is timed for when the next step of 1/60 s is due, so frames come about 16 ms apart.
    m_timer.setTimerType(Qt::PreciseTimer);
    m_timer.setSingleShot(true);
    ui::connectGuarded0(&m_timer, &QTimer::timeout, this, &PlayWindow::tick);
}

void PlayWindow::playLevel(const QList<level::Placement> &placements, QWidget *parent, const level::Events &events)
{
    PlayWindow window(runtime::Game(runtime::World(play::readLevelData(placements, events))), parent);
    window.exec();
}

void PlayWindow::playGame(const QStringList &levelPaths, QWidget *parent)
{
    PlayWindow window(runtime::Game(play::readGameData(levelPaths)), parent);
    window.exec();
}

QSize PlayWindow::lastScreen()
{
    return play::screenSizes()[size_t(s_screenIndex)];
}

void PlayWindow::buildControls()
{
    m_screenLabel = ui::label(this, "lbScreen", margin, margin + 4, 40, 13, tr("Экран"), ui::LabelSize::FitCaption);
    m_screenBox = ui::place(new QComboBox(this), "cbScreen", 56, margin, 97, topRowHeight);
    m_screenBox->setFocusPolicy(Qt::NoFocus);
    for (const QSize size : play::screenSizes())
        m_screenBox->addItem(play::screenCaption(size));
    m_screenBox->setCurrentIndex(s_screenIndex);
    m_pauseButton = ui::button(this, "btPause", 168, margin, 81, topRowHeight, tr("Пауза"));
    m_pauseButton->setCheckable(true);
    m_pauseButton->setFocusPolicy(Qt::NoFocus);
    m_stepButton = ui::button(this, "btStep", 256, margin, 81, topRowHeight, tr("Шаг"));
    m_stepButton->setFocusPolicy(Qt::NoFocus);
    m_stepButton->setEnabled(false);
    m_screen = ui::place(new ui::PictureBox(this), "imScreen", margin, screenTop, 0, 0);
    m_status = ui::place(new QLabel(this), "lbGameStatus", margin, screenTop, 0, statusHeight);
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setVisible(m_game.hasEvents());
    // The end of a stage or of the game written across the middle of the last frame, light on a
    // dark band.
    m_endText = ui::place(new QLabel(m_screen), "lbGameEnd", 0, 0, 0, 0);
    m_endText->setAlignment(Qt::AlignCenter);
    m_endText->setAutoFillBackground(true);
    QPalette band = m_endText->palette();
    band.setColor(QPalette::Window, QColor(0, 0, 0, 160));
    band.setColor(QPalette::WindowText, Qt::white);
    m_endText->setPalette(band);
    QFont bold = m_endText->font();
    bold.setBold(true);
    m_endText->setFont(bold);
    m_endText->hide();
    buildKeypad();

    ui::connectGuarded(m_screenBox, &QComboBox::currentIndexChanged, this, &PlayWindow::chooseScreen);
    ui::connectGuarded(m_pauseButton, &QPushButton::toggled, this, &PlayWindow::setPaused);
    ui::connectGuarded0(m_stepButton, &QPushButton::clicked, this, &PlayWindow::stepOnce);
}

// The key chooser's nineteen keys with their captions, arranged as it arranges them and scaled
// alike so that every caption fits its button; the keypad is as large as the keys' bounds. A key
// is held while the mouse holds its button down.
void PlayWindow::buildKeypad()
{
    const auto keys = level::phoneKeys();
    QRect bounds;
    for (const level::PhoneKey &key : keys)
        bounds |= QRect(key.left, key.top, key.width, key.height);
    m_keypad = ui::place(new QFrame(this), "pnKeypad", 0, 0, 0, 0);
    QList<ui::SpeedButton *> buttons;
    for (const level::PhoneKey &key : keys) {
        auto *button = new ui::SpeedButton(m_keypad);
        const runtime::Key pressed = *runtime::keyForCode(key.code);
        button->setObjectName(play::keyButtonName(pressed));
        button->setText(QCoreApplication::translate("KeyChooser", key.caption));
        ui::connectGuardedCall(button, &ui::SpeedButton::pressed, this,
                               [this, pressed] { m_game.press(pressed, runtime::KeySource::Pointer); });
        ui::connectGuardedCall(button, &ui::SpeedButton::released, this,
                               [this, pressed] { m_game.release(pressed, runtime::KeySource::Pointer); });
        buttons << button;
    }

    // The smallest scale at which each caption has room inside its button's frame, a pixel to
    // spare at either side, and the font's height fits the button.
    double scale = 1;
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const ui::SpeedButton *button = buttons[i];
        if (button->text().isEmpty())
            continue;
        const int frame = button->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
        const QFontMetrics metrics = button->fontMetrics();
        const int width = metrics.horizontalAdvance(button->text()) + 2 * frame + 2;
        scale = std::max({scale, double(width) / keys[i].width, double(metrics.height()) / keys[i].height});
    }
    scale = std::ceil(scale / keypadScaleStep) * keypadScaleStep;

    // Each edge is scaled and rounded on its own, so keys that line up in the chooser line up here.
    const auto scaled = [&](int at, int origin) { return int(std::lround((at - origin) * scale)); };
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        const level::PhoneKey &key = keys[i];
        const QPoint topLeft(scaled(key.left, bounds.left()), scaled(key.top, bounds.top()));
        const QPoint end(scaled(key.left + key.width, bounds.left()), scaled(key.top + key.height, bounds.top()));
        buttons[i]->setGeometry(QRect(topLeft, QSize(end.x() - topLeft.x(), end.y() - topLeft.y())));
    }
    m_keypad->resize(scaled(bounds.right() + 1, bounds.left()), scaled(bounds.bottom() + 1, bounds.top()));
}

void PlayWindow::layOut()
{
    const QSize screen(m_game.screen().width, m_game.screen().height);
    // The screen with the status line under it, when there is one.
    const int status = m_status->isVisibleTo(this) ? statusHeight : 0;
    const QSize shown(screen.width(), screen.height() + status);
    const QSize keypad = m_keypad->size();
    QPoint screenAt;
    QRect statusLine;
    if (screen.height() >= keypadBesideFrom) {
        // The screen and, right of it, the keypad, centred on the screen's height, as one block
        // centred under the top row.
        const QSize block(shown.width() + margin + keypad.width(), std::max(shown.height(), keypad.height()));
        const int width = std::max(topRowWidth + margin, block.width() + 2 * margin);
        const int left = (width - block.width()) / 2;
        screenAt = QPoint(left, screenTop + (block.height() - shown.height()) / 2);
        m_keypad->move(left + shown.width() + margin, screenTop + (block.height() - keypad.height()) / 2);
        setFixedSize(width, screenTop + block.height() + margin);
        statusLine = QRect(screenAt.x(), screenAt.y() + screen.height(), screen.width(), status);
    } else {
        const int width = std::max({topRowWidth + margin, shown.width() + 2 * margin, keypad.width() + 2 * margin});
        const int keypadTop = screenTop + shown.height() + margin;
        screenAt = QPoint((width - screen.width()) / 2, screenTop);
        m_keypad->move((width - keypad.width()) / 2, keypadTop);
        setFixedSize(width, keypadTop + keypad.height() + margin);
        // The window's width, so that the line is not cut short under a small screen.
        statusLine = QRect(margin, screenTop + screen.height(), width - 2 * margin, status);
    }
    m_screen->setGeometry(QRect(screenAt, screen));
    m_status->setGeometry(statusLine);
    constexpr int endBandHeight = 32;
    m_endText->setGeometry(0, (screen.height() - endBandHeight) / 2, screen.width(), endBandHeight);
}

void PlayWindow::setClock(Clock clock)
{
    m_clock = std::move(clock);
    m_game.startClock(m_clock());
}

void PlayWindow::tick()
{
    if (m_game.advance(m_clock()) > 0)
        showFrame();
    scheduleTick();
}

void PlayWindow::scheduleTick()
{
    if (isVisible())
        m_timer.start(int((m_game.untilNextStep() + millisecondNs - 1) / millisecondNs));
}

void PlayWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    ui::keepOnScreen(this);
    activateWindow();
    setFocus();
    m_game.startClock(m_clock());
    scheduleTick();
}

// A closed window runs no more steps.
void PlayWindow::hideEvent(QHideEvent *event)
{
    m_timer.stop();
    QDialog::hideEvent(event);
}

void PlayWindow::keyPressEvent(QKeyEvent *event)
{
    // A held key's repeats change nothing: it is held until it is let go.
    if (event->isAutoRepeat())
        return;
    ui::guard([this, event] {
        switch (event->key()) {
        case Qt::Key_Escape: reject(); return;
        case Qt::Key_F5: restart(); return;
        case Qt::Key_P: m_pauseButton->toggle(); return;
        case Qt::Key_Period:
            if (m_game.paused())
                stepOnce();
            return;
        default: break;
        }
        if (const std::optional<runtime::Key> key = play::keyForKeyboard(event->key()))
            m_game.press(*key, runtime::KeySource::Keyboard);
        else
            QDialog::keyPressEvent(event);
    });
}

void PlayWindow::keyReleaseEvent(QKeyEvent *event)
{
    if (event->isAutoRepeat())
        return;
    ui::guard([this, event] {
        if (const std::optional<runtime::Key> key = play::keyForKeyboard(event->key()))
            m_game.release(*key, runtime::KeySource::Keyboard);
        else
            QDialog::keyReleaseEvent(event);
    });
}

// A window that loses the keyboard hears no more key releases: its keys are let go.
void PlayWindow::changeEvent(QEvent *event)
{
    QDialog::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && !isActiveWindow())
        m_game.releaseAll(runtime::KeySource::Keyboard);
}

void PlayWindow::chooseScreen(int index)
{
    if (index < 0)
        return;
    s_screenIndex = index;
    m_game.setScreen(coreSize(play::screenSizes()[size_t(index)]));
    layOut();
    ui::keepOnScreen(this);
    showFrame();
}

void PlayWindow::setPaused(bool paused)
{
    m_game.setPaused(paused, m_clock());
    m_stepButton->setEnabled(paused);
}

void PlayWindow::stepOnce()
{
    m_game.stepOnce();
    showFrame();
}

void PlayWindow::restart()
{
    m_game.restart(m_clock());
    showFrame();
}

void PlayWindow::showFrame()
{
    m_game.draw(m_frame);
    const QImage frame(reinterpret_cast<const uchar *>(m_frame.pixels.data()), m_frame.width, m_frame.height,
                       qsizetype(m_frame.width) * qsizetype(sizeof(runtime::Pixel)), QImage::Format_RGBA8888);
    m_screen->surface() = frame.convertToFormat(QImage::Format_RGB32);
    m_screen->changed();
    showStatus();
}

void PlayWindow::showStatus()
{
    if (!m_game.hasEvents())
        return;
    QStringList parts{tr("Жизни: %1").arg(m_game.lives())};
    for (const int n : m_game.valuesUsed())
        parts << tr("Значение %1: %2").arg(n).arg(m_game.value(n));
    m_status->setText(parts.join(QStringLiteral("   ")));
    switch (m_game.band()) {
    case runtime::EndBand::None: m_endText->hide(); return;
    case runtime::EndBand::LevelDone: m_endText->setText(tr("Уровень пройден")); break;
    case runtime::EndBand::GameDone: m_endText->setText(tr("Игра пройдена")); break;
    case runtime::EndBand::GameOver: m_endText->setText(tr("Игра окончена")); break;
    }
    m_endText->show();
}
