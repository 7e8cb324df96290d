/*
 * A spin box whose value is never stored. It is reread from the line edit's text on each use, and
 * validate accepts any text. setValue and stepping clamp to the bounds when there are any.
 * stepEnabled enables the arrows by comparing the read value with the bounds. Losing focus
 * corrects a typed number that lies outside the bounds.
 */
#include "widgets/spinedit.h"

#include <QLineEdit>

#include <algorithm>
#include <limits>

namespace ui {

namespace {

bool parseWhole(const QString &text, int &value)
{
    bool ok = false;
    // The text is trimmed and read in base 10, so " 12 " reads as 12. "1.5", "abc" and numbers
    // beyond int range fail.
    value = text.trimmed().toInt(&ok, 10);
    return ok;
}

} // namespace

SpinEdit::SpinEdit(QWidget *parent)
    : QAbstractSpinBox(parent)
{
    setText(QStringLiteral("0"));
}

void SpinEdit::setBounds(int minValue, int maxValue)
{
    m_min = minValue;
    m_max = maxValue;
}

int SpinEdit::value() const
{
    int value = 0;
    if (parseWhole(text(), value))
        return value;
    // Unreadable text gives the lower bound: with bounds 5 and 10, "abc" reads as 5.
    return bounded() ? m_min : 0;
}

void SpinEdit::setValue(int value)
{
    // Using max(m_min, m_max) as the upper limit keeps std::clamp's lower bound no higher than its
    // upper one. With bounds 10 and 5, every value becomes 10.
    if (bounded())
        value = std::clamp(value, m_min, std::max(m_min, m_max));
    setText(QString::number(value));
}

QString SpinEdit::text() const
{
    return lineEdit()->text();
}

void SpinEdit::setText(const QString &text)
{
    lineEdit()->setText(text);
}

void SpinEdit::stepBy(int steps)
{
    // Summing in 64 bits avoids int overflow: INT_MAX plus one step is clamped back to INT_MAX.
    qint64 next = qint64(value()) + steps;
    next = std::clamp<qint64>(next, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setValue(int(next));
}

QValidator::State SpinEdit::validate(QString &, int &) const
{
    // Any text is accepted while typing, so non-numbers stay in the edit until changed.
    return QValidator::Acceptable;
}

QAbstractSpinBox::StepEnabled SpinEdit::stepEnabled() const
{
    const int current = value();
    const int low = bounded() ? m_min : std::numeric_limits<int>::min();
    const int high = bounded() ? m_max : std::numeric_limits<int>::max();
    StepEnabled enabled = StepNone;
    // With bounds 0 and 10 and a value of 10, only the down arrow is enabled.
    if (current < high)
        enabled |= StepUpEnabled;
    if (current > low)
        enabled |= StepDownEnabled;
    return enabled;
}

// A bounded edit brings a whole number outside its bounds to the nearer bound; other text stays.
void SpinEdit::focusOutEvent(QFocusEvent *event)
{
    int typed = 0;
    if (bounded() && parseWhole(text(), typed)) {
        const int kept = std::clamp(typed, m_min, std::max(m_min, m_max));
        // The text is rewritten only when clamping changed the number, so in-range text such as "
        // 7 " keeps its spacing.
        if (kept != typed)
            setText(QString::number(kept));
    }
    QAbstractSpinBox::focusOutEvent(event);
}

} // namespace ui
