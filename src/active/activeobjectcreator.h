#pragma once

#include "widgets/filedialog.h"

#include <QDialog>
#include <QPointer>

#include <QColor>

#include <array>
#include <optional>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QRadioButton;
class SequencePreview;
class SlotPanel;
namespace ui {
class LabeledEdit;
class PictureBox;
class SpeedButton;
class SpinEdit;
}

// The active object creator: the direction picker, the animation kinds, six sequence slots over
// the sequence table, the frame strip and the object's name, frame count and main frame.
class ActiveObjectCreator : public QDialog {
    Q_OBJECT
public:
    explicit ActiveObjectCreator(QWidget *parent = nullptr);

    // The most recently created creator, or null once it is gone.
    static ActiveObjectCreator *newest() { return s_newest; }

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // Redraws the six slots from the sequence table for the current direction and kind.
    void redrawSlots();

    void buildAnimationGroup();
    void buildSourceGroup();
    void buildSequenceGroup();
    void buildPreviewGroup();
    void buildTransparency();
    void connectHandlers();
    void startUp();

    void redrawPicker();
    void pickDirection(Qt::MouseButton button, int x, int y);
    void changeKind();
    // Gives the preview the frames of the current direction and kind, cut from this window's strip.
    void refreshPreview();
    void clickSlot(int slot);
    void loadStrip();
    void createSlotPictures();
    void createObject();
    // The strip's transparent colour while "прозрачный цвет" is checked and a strip is loaded.
    std::optional<QRgb> transparency() const;
    void showTransparency();

    int selectedKind() const;
    // Whether a strip was loaded in this window, so that frames can be cut from it.
    bool hasStrip() const;

    // Slot pictures 1 to 6 lie over the slot panels, picture 7 is the hidden main-frame picture.
    // Like the strip, they are shared by every creator window: a window uses the pictures of the
    // last strip load until it loads a strip itself. Index 0 is unused.
    inline static std::array<QPointer<ui::PictureBox>, 8> s_slotPictures;
    inline static QPointer<ActiveObjectCreator> s_newest;

    QGroupBox *m_animationGroup;
    QComboBox *m_kindList;
    QGroupBox *m_directionCountGroup;
    QRadioButton *m_fourDirections;
    QGroupBox *m_speedGroup;
    ui::SpinEdit *m_speedEdit;
    QGroupBox *m_directionGroup;
    ui::PictureBox *m_directionPicker;
    QGroupBox *m_sequenceGroup;
    std::array<SlotPanel *, 7> m_slotPanels{}; // 1 to 6
    QGroupBox *m_sourceGroup;
    ui::SpeedButton *m_loadStripButton;
    ui::PictureBox *m_sourcePicture;
    QLabel *m_frameCountLabel;
    ui::SpinEdit *m_frameCountEdit;
    QCheckBox *m_transparentBox;
    ui::PictureBox *m_transparentSwatch;
    ui::LabeledEdit *m_nameEdit;
    QLabel *m_mainFrameLabel;
    ui::SpinEdit *m_mainFrameEdit;
    ui::SpeedButton *m_createButton;
    QGroupBox *m_previewGroup;
    ui::PictureBox *m_previewPicture;
    SequencePreview *m_preview;
    ui::FileDialog m_stripDialog;
};
