#pragma once

#include <QAbstractSpinBox>

namespace ui {

// A spin edit that reads its text: a whole number is the value; anything else reads as 0, or as
// the lower bound when the edit has bounds. Bounds 0 and 0 mean unbounded (any 32-bit value).
// A bounded edit brings an out-of-range value to the nearer bound when it loses focus.
class SpinEdit : public QAbstractSpinBox {
    Q_OBJECT
public:
    explicit SpinEdit(QWidget *parent = nullptr);

    void setBounds(int minValue, int maxValue);
    bool bounded() const { return m_min != 0 || m_max != 0; }
    int minValue() const { return m_min; }
    int maxValue() const { return m_max; }

    int value() const;
    void setValue(int value);
    QString text() const;
    void setText(const QString &text);

    void stepBy(int steps) override;

protected:
    QValidator::State validate(QString &input, int &pos) const override;
    StepEnabled stepEnabled() const override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    int m_min = 0, m_max = 0;
};

} // namespace ui
