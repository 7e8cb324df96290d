#pragma once

#include <QString>
#include <QStringList>

class QWidget;

// Saves pictures of windows into one folder. The offscreen platform draws no window frames, so
// each picture gets a plain title bar with the window's icon and caption, the two things a frame
// would add that the README's text refers to.
class Shooter {
public:
    explicit Shooter(const QString &folder);

    // Saves `window` as `<name>.png`; `popup`, a menu open over it, is drawn where it is on the
    // screen.
    void shoot(QWidget *window, const QString &name, QWidget *popup = nullptr);

    QStringList written() const { return m_written; }

private:
    QString m_folder;
    QStringList m_written;
};
