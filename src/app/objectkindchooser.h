#pragma once

#include <QDialog>
#include <QPointer>

namespace ui {
class SpeedButton;
}

// The object-kind chooser: opens a new background editor or active object creator modally.
class ObjectKindChooser : public QDialog {
    Q_OBJECT
public:
    explicit ObjectKindChooser(QWidget *parent = nullptr);

    // The most recently created chooser, or null once it is gone.
    static ObjectKindChooser *newest() { return s_newest; }

private:
    void connectHandlers();
    void createBackground();
    void createActiveObject();

    inline static QPointer<ObjectKindChooser> s_newest;

    ui::SpeedButton *m_backgroundButton;
    ui::SpeedButton *m_activeButton;
    ui::SpeedButton *m_textButton;
};
