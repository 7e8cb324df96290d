/*
 * Collects a time in three text fields and hands it back in hundredths of a second. "Да" runs
 * confirm, which reads each field against its range, combines them, and checks the minimum set by
 * setMinimum. Any refusal throws gfx::Error before accept, so the dialog stays open.
 */
#include "events/timerdialog.h"

#include "graphics/error.h"
#include "level/model/events.h"
#include "widgets/form.h"
#include "widgets/guarded.h"

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {
// The longest time the dialog takes: 999 minutes fit the game's whole-number hundredths.
constexpr int maxMinutes = 999;
} // namespace

TimerDialog::TimerDialog(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmTimerSetup", QStringLiteral("fmTimerSetup"), 192, 112, 301, 173);

    m_timeBox = ui::place(new QGroupBox(tr("Введите значение времени"), this), "GroupBox1", 8, 8, 273, 73);
    m_minutesEdit = ui::place(new QLineEdit(m_timeBox), "eMin", 8, 32, 33, 21);
    m_minutesLabel = ui::label(m_timeBox, "Label1", 48, 40, 30, 13, tr("минут"));
    m_secondsEdit = ui::place(new QLineEdit(m_timeBox), "eSec", 88, 32, 33, 21);
    m_secondsLabel = ui::label(m_timeBox, "Label2", 128, 40, 35, 13, tr("секунд"));
    m_hundredthsEdit = ui::place(new QLineEdit(m_timeBox), "eSot", 184, 32, 33, 21);
    m_hundredthsLabel = ui::label(m_timeBox, "Label3", 224, 40, 30, 13, tr("сотых"));
    m_okButton = ui::button(this, "bOk", 32, 104, 75, 25, tr("Да"));
    m_cancelButton = ui::button(this, "bCancel", 176, 104, 75, 25, tr("Отмена"));
    connectHandlers();
}

void TimerDialog::connectHandlers()
{
    ui::connectGuarded0(m_okButton, &QPushButton::clicked, this, &TimerDialog::confirm);
    connect(m_cancelButton, &QPushButton::clicked, this, &QDialog::reject);
}

// An empty field reads as 0.
int TimerDialog::readField(const QLineEdit *edit, const QString &unit, int maximum) const
{
    const QString text = edit->text().trimmed();
    if (text.isEmpty())
        return 0;
    bool ok = false;
    const int value = text.toInt(&ok, 10);
    // Only base-10 whole numbers from 0 to `maximum` pass; the error names the field by its label
    // text.
    if (!ok || value < 0 || value > maximum)
        throw gfx::Error(tr("The time was not taken: %1 must be a whole number from 0 to %2, not \"%3\"")
                             .arg(unit)
                             .arg(maximum)
                             .arg(text));
    return value;
}

void TimerDialog::confirm()
{
    const int minutes = readField(m_minutesEdit, m_minutesLabel->text(), maxMinutes);
    const int seconds = readField(m_secondsEdit, m_secondsLabel->text(), 59);
    const int hundredths = readField(m_hundredthsEdit, m_hundredthsLabel->text(), 99);
    // A minute counts 6000 hundredths and a second 100: 2 minutes, 5 seconds and 30 give 12000 +
    // 500 + 30 = 12530.
    const int time = minutes * 6000 + seconds * 100 + hundredths;
    // The minimum applies to the combined time, so with a minimum of 1 only a total of zero is
    // refused.
    if (time < m_minimum)
        throw gfx::Error(tr("The time was not taken: it must be at least %1").arg(level::timeText(m_minimum)));
    // The time is set only here, so time() stays empty after a cancel.
    m_time = time;
    accept();
}
