#pragma once

#include <QDialog>
#include <QPointer>

class QGroupBox;
class QLabel;
class QLineEdit;
class QSlider;

namespace level {
class ClickEdit;
}
namespace ui {
class SpeedButton;
}

// The key-control settings of 8-direction movement: a speed and one phone key per direction.
// A click on a direction's edit opens the key chooser and shows the chosen key code there.
// Nothing chosen here is stored.
class KeyControlSettings : public QDialog {
    Q_OBJECT
public:
    explicit KeyControlSettings(QWidget *parent = nullptr);

    // The most recently created settings window, or null once it is gone.
    static KeyControlSettings *newest() { return s_newest; }

private:
    level::ClickEdit *keyEdit(const char *name, int top);
    void connectHandlers();
    // Opens a new key chooser and shows its key code (empty when it was closed without one).
    void chooseKeyInto(QLineEdit *edit);
    void confirm();
    void cancel();

    inline static QPointer<KeyControlSettings> s_newest;

    QLabel *m_speedLabel;
    QSlider *m_speedSlider;
    QGroupBox *m_movementBox;
    QLabel *m_leftLabel;
    QLabel *m_rightLabel;
    QLabel *m_upLabel;
    QLabel *m_downLabel;
    level::ClickEdit *m_leftKeyEdit;
    level::ClickEdit *m_rightKeyEdit;
    level::ClickEdit *m_upKeyEdit;
    level::ClickEdit *m_downKeyEdit;
    ui::SpeedButton *m_okButton;
    ui::SpeedButton *m_cancelButton;
};
