#pragma once

#include <QDialog>
#include <QPointer>

// The active object creator window.
class ActiveObjectCreator : public QDialog {
    Q_OBJECT
public:
    explicit ActiveObjectCreator(QWidget *parent = nullptr);

    // The most recently created creator, or null once it is gone.
    static ActiveObjectCreator *newest() { return s_newest; }

private:
    inline static QPointer<ActiveObjectCreator> s_newest;
};
