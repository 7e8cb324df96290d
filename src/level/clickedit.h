#pragma once

#include <QLineEdit>

namespace level {

// A read-only edit that reports a left-button click on it, so the window can fill it from a
// chooser instead of the keyboard.
class ClickEdit : public QLineEdit {
    Q_OBJECT
public:
    explicit ClickEdit(QWidget *parent = nullptr);

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    bool m_leftDown = false;
};

} // namespace level
