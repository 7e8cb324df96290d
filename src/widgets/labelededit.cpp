/*
 * A line edit that keeps a caption QLabel just above itself. The label is created as a sibling in
 * the same parent, not as a child. Its name, position and visibility are refreshed from the edit
 * whenever the edit is renamed, moved, shown or hidden.
 */
#include "widgets/labelededit.h"

#include <QEvent>
#include <QLabel>

namespace ui {

namespace {

constexpr int labelSpacing = 3;

} // namespace

LabeledEdit::LabeledEdit(const QString &caption, QWidget *parent)
    : QLineEdit(parent)
    , m_label(new QLabel(caption, parent))
{
    // Renaming the edit renames the label too, because placeLabel derives the label's name from
    // the edit's.
    connect(this, &QObject::objectNameChanged, this, [this] { placeLabel(); });
    placeLabel();
}

void LabeledEdit::moveEvent(QMoveEvent *event)
{
    QLineEdit::moveEvent(event);
    placeLabel();
}

// The label follows the edit's name, position and visibility.
bool LabeledEdit::event(QEvent *event)
{
    // ShowToParent and HideToParent come only from the edit's own show or hide calls, so the
    // sibling label follows those.
    if (event->type() == QEvent::ShowToParent)
        m_label->show();
    else if (event->type() == QEvent::HideToParent)
        m_label->hide();
    return QLineEdit::event(event);
}

void LabeledEdit::placeLabel()
{
    m_label->setObjectName(objectName() + QStringLiteral("SubLabel"));
    // The label is sized to its text first, so the height used below is its fitted height.
    m_label->adjustSize();
    // Bottom edge sits labelSpacing pixels above the edit: for an edit at y 50 and a label 13
    // high, the label goes to y 34.
    m_label->move(x(), y() - labelSpacing - m_label->height());
}

} // namespace ui
