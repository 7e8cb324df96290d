#pragma once

#include <QFrame>

// A borderless panel under one sequence slot that reports clicks with its slot number. The slot
// picture lying over it forwards its own clicks through click(), so both count alike.
class SlotPanel : public QFrame {
    Q_OBJECT
public:
    SlotPanel(int slot, QWidget *parent);
    int slot() const { return m_slot; }

    // Raises clicked() as a click on the panel would.
    void click() { emit clicked(m_slot); }

signals:
    void clicked(int slot);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int m_slot;
    bool m_leftDown = false;
};
