#pragma once

#include "script/model/gameworld.h"

#include <QWidget>

class QLabel;
class QLineEdit;

// The storyboard's rows for a game of stages, one row per stage as the storyboard's first stage
// is drawn: the stage button "i" (sbetap<i>), the view cell with the level's first screen as
// thumbnail (imekran<i> over the cells imstage<i>) and the comment cell (lbcomment<i>). The
// rows lie in a scroll area, so any number of stages fits.
class StageRows : public QWidget {
    Q_OBJECT
public:
    explicit StageRows(QWidget *parent = nullptr);

    // Builds the rows for `game`. The thumbnails are drawn from the levels' files; a level that
    // cannot be drawn keeps a white thumbnail, and the first such failure is thrown as gfx::Error
    // once every row is built.
    void setGame(const script::Game &game);

    // Edits stage `index`'s comment in place: Enter or leaving the edit keeps the text, Esc drops it.
    void editComment(int index);

signals:
    // A right click on stage `index`'s button or thumbnail, at `globalPos`.
    void stageMenuRequested(int index, const QPoint &globalPos);
    void thumbnailMenuRequested(int index, const QPoint &globalPos);
    // A comment edited in place and kept.
    void commentEdited(int index, const QString &comment);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void finishEdit(bool keep);

    script::Game m_game;
    QLineEdit *m_commentEdit = nullptr;
    int m_editedStage = -1;
};
