#pragma once

#include <QDialog>
#include <QPointer>

// The key chooser: a phone keypad. Each key button records its key code and closes the window;
// the close box leaves the chosen key empty.
class KeyChooser : public QDialog {
    Q_OBJECT
public:
    explicit KeyChooser(QWidget *parent = nullptr);

    // The most recently created chooser, or null once it is gone.
    static KeyChooser *newest() { return s_newest; }

    // The key code of the key button last pressed in this window; empty until one is pressed.
    QString selectedKey() const { return m_selectedKey; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void buildKeypad();
    void choose(const QString &keyCode);

    inline static QPointer<KeyChooser> s_newest;

    QString m_selectedKey;
};
