#pragma once

#include <QToolButton>

namespace ui {

// A flat-faced button that does not take the focus; buttons of the same group index (> 0) under
// one parent act as an exclusive group: pressing one releases the others, and all may be up.
class SpeedButton : public QToolButton {
    Q_OBJECT
public:
    explicit SpeedButton(QWidget *parent = nullptr);

    int groupIndex() const { return m_group; }
    void setGroupIndex(int group);
    // Loads the glyph from a picture file; throws gfx::Error when it cannot be read.
    void loadGlyph(const QString &path);
    void setGlyph(const QImage &glyph);

protected:
    void nextCheckState() override;

private:
    void releaseOthers();
    int m_group = 0;
};

} // namespace ui
