#pragma once

#include <QLineEdit>

class QLabel;

namespace ui {

// An edit with its caption label standing just above it, in the same parent.
class LabeledEdit : public QLineEdit {
    Q_OBJECT
public:
    LabeledEdit(const QString &caption, QWidget *parent);
    QLabel *editLabel() const { return m_label; }

protected:
    void moveEvent(QMoveEvent *event) override;
    bool event(QEvent *event) override;

private:
    void placeLabel();
    QLabel *m_label;
};

} // namespace ui
