/*
 * Builds the frame-number prompt: a raised panel with a centred caption, covered by a spin edit
 * that starts at 0, and a "Да" button that accepts the dialog. The caller reads frameNumber()
 * after exec() returns, whatever the result.
 */
#include "active/framenumberprompt.h"

#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"

#include <QFrame>
#include <QLabel>

FrameNumberPrompt::FrameNumberPrompt(QWidget *parent) : QDialog(parent)
{
    ui::setUpWindow(this, "fmNumberCadre", tr("Введите номер кадра"), 526, 388, 287, 86);

    m_panel = ui::place(new QFrame(this), "Panel1", 8, 8, 97, 41);
    m_panel->setFrameShape(QFrame::Panel);
    m_panel->setFrameShadow(QFrame::Raised);
    // A panel shows its caption centred; the spin edit covers most of it.
    auto *caption = new QLabel(QStringLiteral("Panel1"), m_panel);
    caption->setObjectName(QStringLiteral("panelCaption"));
    caption->setAlignment(Qt::AlignCenter);
    // The caption takes the panel's rectangle once, at construction, so it is centred over the
    // size the panel has then.
    caption->setGeometry(m_panel->rect());

    m_numberEdit = ui::place(new ui::SpinEdit(m_panel), "seNumberCadre", 16, 8, 57, 22);
    m_numberEdit->setValue(0);
    m_yesButton = ui::speedButton(this, "SpeedButton1", 120, 16, 89, 33, tr("Да"));
    connectHandlers();
}

void FrameNumberPrompt::connectHandlers()
{
    ui::connectGuarded0(m_yesButton, &ui::SpeedButton::clicked, this, &FrameNumberPrompt::confirm);
}

void FrameNumberPrompt::confirm()
{
    // This ends exec() with Accepted; the number is read from the spin edit afterwards, not here.
    accept();
}

int FrameNumberPrompt::frameNumber() const
{
    return m_numberEdit->value();
}
