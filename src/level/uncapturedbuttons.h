#pragma once

#include <QObject>
#include <QSet>

class QWidget;

namespace level {

// Only the left button holds the pointer to the control it was pressed on, as on the classic
// desktop. While another button is held, movements and its release go to the watched control
// under the pointer instead (or nowhere, over anything else), so a right-button release over
// the palette picks and one over the canvas ends the selection, wherever the press was.
class UncapturedButtons : public QObject {
    Q_OBJECT
public:
    explicit UncapturedButtons(QObject *parent = nullptr);

    void watch(QWidget *widget);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QSet<QObject *> m_watched;
};

} // namespace level
