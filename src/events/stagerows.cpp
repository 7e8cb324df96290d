/*
 * Builds one row of widgets per stage and turns clicks on them into signals. setGame deletes the
 * old rows and lays out new ones 96 pixels apart. Each row's button, thumbnail and comment label
 * carry their stage index in a property and are watched by this widget's event filter. The filter
 * maps right clicks to the menu signals by object-name prefix, and a double click on a comment to
 * an in-place QLineEdit. That edit ends only through finishEdit, which reports a kept, changed
 * comment.
 */
#include "events/stagerows.h"

#include "graphics/canvas.h"
#include "graphics/error.h"
#include "script/model/stagethumbnail.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

#include <optional>
#include <utility>

namespace {
// A row's height on the storyboard; neighbours share their border line, so a row is one pixel
// taller than the step between rows.
constexpr int rowStep = 96;
constexpr int rowHeight = 97;
// The cells start at x 32, so the 33-wide button and the cells share one column of pixels.
constexpr int cellsLeft = 32;
constexpr int cellsWidth = 521;
// The view cell and the comment cell of a row, on the row's cell surface.
constexpr int viewCell[4] = {0, 0, 152, 97};
constexpr int commentCell[4] = {151, 0, 522, 97};
// Row parts carry their stage index under this property; stageOf gives -1 for any object without
// it.
const char *const stageProperty = "stage";

int stageOf(QObject *object)
{
    const QVariant stage = object->property(stageProperty);
    return stage.isValid() ? stage.toInt() : -1;
}

QByteArray numbered(const char *name, int number)
{
    // For example, ("sbetap", 3) gives "sbetap3"; names count stages from 1.
    return QByteArray(name) + QByteArray::number(number);
}

} // namespace

StageRows::StageRows(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("stageRows"));
}

void StageRows::setGame(const script::Game &game)
{
    // An open edit is dropped first, because deleting the direct children below would otherwise
    // delete it while m_commentEdit still points at it.
    finishEdit(false);
    qDeleteAll(findChildren<QWidget *>(Qt::FindDirectChildrenOnly));
    m_game = game;
    // The height adds the shared bottom line: three stages give 3 * 96 + 1 = 289 pixels.
    resize(cellsLeft + cellsWidth, int(game.size()) * rowStep + 1);
    std::optional<gfx::Error> failure;
    for (int i = 0; i < game.size(); ++i) {
        const int top = i * rowStep;
        const int number = i + 1;
        auto *button = ui::speedButton(this, numbered("sbetap", number).constData(), 0, top, 33, rowHeight,
                                       QString::number(number));
        auto *cells = ui::place(new ui::PictureBox(this), numbered("imstage", number).constData(), cellsLeft, top,
                                cellsWidth, rowHeight);
        gfx::Canvas canvas(cells->surface());
        canvas.penColor = QColor(0, 0, 0);
        canvas.Rectangle(viewCell[0], viewCell[1], viewCell[2], viewCell[3]);
        canvas.Rectangle(commentCell[0], commentCell[1], commentCell[2], commentCell[3]);
        auto *thumbnail = ui::place(new ui::PictureBox(this), numbered("imekran", number).constData(), cellsLeft + 8,
                                    top + 8, script::thumbnailWidth, script::thumbnailHeight);
        try {
            // A failing thumbnail keeps only the first error and the loop goes on, so the later
            // rows are still built.
            thumbnail->setPicture(script::stageThumbnail(game.at(i).levelPath));
        } catch (const gfx::Error &error) {
            if (!failure)
                failure = error;
        }
        // The label sits inside the comment cell's border: at x 32 + 151 + 1 = 184, 522 - 151 - 3
        // = 368 wide and 95 high.
        auto *comment = ui::place(new QLabel(game.at(i).comment, this), numbered("lbcomment", number).constData(),
                                  cellsLeft + commentCell[0] + 1, top + 1, commentCell[2] - commentCell[0] - 3,
                                  rowHeight - 2);
        comment->setWordWrap(true);
        comment->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        comment->setMargin(6);
        comment->setToolTip(tr("Двойной щелчок изменяет комментарий"));
        for (QWidget *part : {static_cast<QWidget *>(button), static_cast<QWidget *>(thumbnail), static_cast<QWidget *>(comment)}) {
            part->setProperty(stageProperty, i);
            part->installEventFilter(this);
            // Each part is shown explicitly, since children added to a widget already on screen
            // start hidden.
            part->QWidget::show();
        }
        cells->QWidget::show();
        thumbnail->raise();
        comment->raise();
    }
    if (failure)
        throw *failure;
}

bool StageRows::eventFilter(QObject *watched, QEvent *event)
{
    const int stage = stageOf(watched);
    // The edit has no stage property, so it is checked before the stage test. Only Esc is taken
    // from it, and that drops the text.
    if (watched == m_commentEdit) {
        if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_Escape) {
            finishEdit(false);
            return true;
        }
        return false;
    }
    if (stage < 0)
        return false;
    if (event->type() == QEvent::ContextMenu) {
        const QPoint at = static_cast<QContextMenuEvent *>(event)->globalPos();
        // The button and the thumbnail are told apart by object-name prefix; a right click on a
        // comment label passes on untouched.
        if (watched->objectName().startsWith(QLatin1String("sbetap")))
            emit stageMenuRequested(stage, at);
        else if (watched->objectName().startsWith(QLatin1String("imekran")))
            emit thumbnailMenuRequested(stage, at);
        else
            return false;
        return true;
    }
    if (event->type() == QEvent::MouseButtonDblClick && watched->objectName().startsWith(QLatin1String("lbcomment"))) {
        editComment(stage);
        return true;
    }
    return false;
}

void StageRows::editComment(int index)
{
    finishEdit(false);
    auto *cell = findChild<QLabel *>(QString::fromLatin1(numbered("lbcomment", index + 1)));
    if (!cell)
        return;
    m_editedStage = index;
    m_commentEdit = ui::place(new QLineEdit(m_game.at(index).comment, this), "edcomment", cell->x() + 2,
                              cell->y() + 4, cell->width() - 4, 22);
    m_commentEdit->installEventFilter(this);
    // Enter or leaving the edit keeps the text through editingFinished. Esc ends the edit first
    // through the filter, so that later signal finds no edit.
    connect(m_commentEdit, &QLineEdit::editingFinished, this, [this] { finishEdit(true); });
    m_commentEdit->QWidget::show();
    m_commentEdit->selectAll();
    m_commentEdit->setFocus();
}

void StageRows::finishEdit(bool keep)
{
    if (!m_commentEdit)
        return;
    // Taken first: hiding the edit takes its focus, which would finish the edit again.
    QLineEdit *edit = std::exchange(m_commentEdit, nullptr);
    const int stage = std::exchange(m_editedStage, -1);
    const QString text = edit->text();
    edit->hide();
    // Out of the rows, which the kept comment rebuilds while the edit still reports its end.
    edit->setParent(nullptr);
    edit->deleteLater();
    // Nothing is reported when the stage is no longer in the game or the text is unchanged.
    if (keep && stage < m_game.size() && text != m_game.at(stage).comment)
        emit commentEdited(stage, text);
}
