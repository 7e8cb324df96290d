#include "active/activeobjectcreator.h"

#include "active/model/creatorstate.h"
#include "active/model/directionpicker.h"
#include "active/model/framegeometry.h"
#include "active/framenumberprompt.h"
#include "active/model/previewsequence.h"
#include "active/sequencepreview.h"
#include "active/model/slotdrawing.h"
#include "active/slotpanel.h"
#include "active/model/spritetileset.h"
#include "active/model/transparency.h"
#include "graphics/error.h"
#include "graphics/textutil.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/labelededit.h"
#include "widgets/picturebox.h"
#include "widgets/replacequestion.h"
#include "widgets/speedbutton.h"
#include "widgets/spinedit.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"
#include "workspace/writtenobjects.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>

namespace {

constexpr int mainFramePicture = 7;

QGroupBox *groupBox(QWidget *parent, const char *name, int left, int top, int width, int height,
                    const QString &caption)
{
    return ui::place(new QGroupBox(caption, parent), name, left, top, width, height);
}

ui::SpinEdit *spinEdit(QWidget *parent, const char *name, int left, int top, int width, int height, int value)
{
    auto *edit = ui::place(new ui::SpinEdit(parent), name, left, top, width, height);
    edit->setValue(value);
    return edit;
}

} // namespace

ActiveObjectCreator::ActiveObjectCreator(QWidget *parent) : QDialog(parent)
{
    s_newest = this;
    ui::setUpWindow(this, "fmCreateActive", tr("Создание активного объекта"), 288, 223, 540, 482);

    buildAnimationGroup();
    m_directionGroup = groupBox(this, "GroupBox3", 176, 16, 137, 145, tr("Направление"));
    m_directionPicker = ui::place(new ui::PictureBox(m_directionGroup), "imCourse", 0, 8, 137, 137);
    buildSequenceGroup();
    buildSourceGroup();

    m_nameEdit = ui::place(new ui::LabeledEdit(tr("название объекта"), this), "leNameOdject", 32, 392, 121, 21);
    m_nameEdit->setText(QStringLiteral("ohrana"));
    m_mainFrameLabel = ui::label(this, "Label2", 200, 392, 71, 13, tr("Главный кадр"), ui::LabelSize::FitCaption);
    m_mainFrameEdit = spinEdit(this, "seGlavCadre", 280, 392, 41, 22, 5);
    m_createButton = ui::speedButton(this, "SpeedButton1", 368, 416, 121, 33, tr("Создание объекта"));
    buildTransparency();
    buildPreviewGroup();

    connectHandlers();
    ui::guard([this] { startUp(); });
}

void ActiveObjectCreator::buildAnimationGroup()
{
    m_animationGroup = groupBox(this, "GroupBox1", 8, 16, 161, 145, tr("Анимация"));
    m_kindList = ui::place(new QComboBox(m_animationGroup), "cbAnimation", 8, 16, 145, 21);
    m_kindList->setEditable(false);
    m_directionCountGroup = groupBox(m_animationGroup, "GroupBox2", 8, 56, 145, 33, tr("Количество направлений"));
    m_fourDirections = ui::place(new QRadioButton(QStringLiteral("4"), m_directionCountGroup), "RadioButton1", 8, 16, 25, 9);
    m_fourDirections->setChecked(true);
    m_speedGroup = groupBox(m_animationGroup, "GroupBox4", 8, 96, 145, 41, tr("Скорость анимации"));
    m_speedEdit = spinEdit(m_speedGroup, "SpinEdit1", 8, 16, 57, 22, 0);
}

void ActiveObjectCreator::buildSequenceGroup()
{
    m_sequenceGroup = groupBox(this, "GroupBox5", 24, 288, 417, 89, tr("Анимационная последовательность"));
    static const char *const names[] = {"", "Panel1", "Panel2", "Panel3", "Panel4", "Panel5", "Panel6"};
    for (int slot = 1; slot <= active::slotCount; ++slot)
        m_slotPanels[slot] = ui::place(new SlotPanel(slot, m_sequenceGroup), names[slot], 8 + 64 * (slot - 1), 16,
                                       active::slotPictureSize, active::slotPictureSize);
}

void ActiveObjectCreator::buildSourceGroup()
{
    m_sourceGroup = groupBox(this, "GroupBox6", 8, 168, 497, 113, tr("Исходные данные"));
    m_loadStripButton = ui::speedButton(m_sourceGroup, "sbLoadImage", 8, 16, 129, 25, tr("загрузить изображение"));
    m_sourcePicture = ui::place(new ui::PictureBox(m_sourceGroup), "imSourse", 8, 56, 473, 41);
    m_frameCountLabel = ui::label(m_sourceGroup, "Label1", 160, 16, 98, 13, tr("Количество кадров"), ui::LabelSize::FitCaption);
    m_frameCountEdit = spinEdit(m_sourceGroup, "seQuanCadre", 304, 16, 49, 22, 16);
}

// In the free room right of the main frame, above the create button: whether the strip's
// transparent colour is left out, and a swatch of that colour.
void ActiveObjectCreator::buildTransparency()
{
    m_transparentBox = ui::place(new QCheckBox(tr("прозрачный цвет"), this), "cbTransparent", 336, 394, 150, 17);
    m_transparentBox->setChecked(true);
    m_transparentSwatch = ui::place(new ui::PictureBox(this), "imTransparent", 490, 395, 15, 15);
    m_transparentSwatch->setToolTip(tr("Прозрачный цвет: левый верхний пиксель полосы кадров"));
}

// In the free space right of the direction picker, below its own caption.
void ActiveObjectCreator::buildPreviewGroup()
{
    m_previewGroup = groupBox(this, "GroupBox7", 320, 16, 153, 145, tr("Просмотр"));
    m_previewPicture = ui::place(new ui::PictureBox(m_previewGroup), "imPreview", 8, 16, 137, 121);
    m_preview = new SequencePreview(m_previewPicture, [this] { return m_speedEdit->value(); }, this);
}

void ActiveObjectCreator::connectHandlers()
{
    ui::connectGuarded(m_directionPicker, &ui::PictureBox::mouseReleased, this, &ActiveObjectCreator::pickDirection);
    // A kind change raises one or both; the redraw gives the same slots however often it runs.
    ui::connectGuarded0(m_kindList, &QComboBox::activated, this, &ActiveObjectCreator::changeKind);
    ui::connectGuarded0(m_kindList, &QComboBox::currentIndexChanged, this, &ActiveObjectCreator::changeKind);
    for (int slot = 1; slot <= active::slotCount; ++slot)
        ui::connectGuarded(m_slotPanels[slot], &SlotPanel::clicked, this, &ActiveObjectCreator::clickSlot);
    ui::connectGuarded0(m_loadStripButton, &ui::SpeedButton::clicked, this, &ActiveObjectCreator::loadStrip);
    ui::connectGuarded0(m_createButton, &ui::SpeedButton::clicked, this, &ActiveObjectCreator::createObject);
    ui::connectGuardedCall(m_transparentBox, &QCheckBox::toggled, this, [this] { refreshPreview(); });
    // A spin edit's value is its text, so every change of the text is a change of the value.
    ui::connectGuarded0(m_frameCountEdit->findChild<QLineEdit *>(), &QLineEdit::textChanged, this,
                        &ActiveObjectCreator::refreshPreview);
    ui::connectGuarded0(m_speedEdit->findChild<QLineEdit *>(), &QLineEdit::textChanged, m_preview,
                        &SequencePreview::speedChanged);
}

void ActiveObjectCreator::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    m_preview->setShown(true);
}

// Closing the window hides it, which stops the preview.
void ActiveObjectCreator::hideEvent(QHideEvent *event)
{
    QDialog::hideEvent(event);
    m_preview->setShown(false);
}

// Every new window starts from direction right, an empty sequence table and the first kind; the
// strip and the slot pictures stay as the last strip load left them, and the slots are not
// redrawn.
void ActiveObjectCreator::startUp()
{
    active::State &s = active::state();
    active::startUp(s);
    redrawPicker();
    const QSignalBlocker quiet(m_kindList);
    m_kindList->clear();
    for (int kind = 1; kind <= active::kindCount; ++kind)
        m_kindList->addItem(s.kindNames[kind]);
    m_kindList->setCurrentIndex(0);
}

int ActiveObjectCreator::selectedKind() const
{
    return m_kindList->currentIndex() + 1;
}

bool ActiveObjectCreator::hasStrip() const
{
    return !active::state().strip.isNull() && m_sourcePicture->hasPicture();
}

void ActiveObjectCreator::redrawPicker()
{
    active::drawPicker(m_directionPicker->surface(), active::state().direction);
    m_directionPicker->changed();
}

void ActiveObjectCreator::pickDirection(Qt::MouseButton, int x, int y)
{
    active::State &s = active::state();
    s.direction = active::chooseDirection(s.direction, m_directionPicker->size(), x, y);
    redrawPicker();
    refreshPreview();
    redrawSlots();
}

void ActiveObjectCreator::changeKind()
{
    refreshPreview();
    redrawSlots();
}

// The preview never fails: a sequence without frames to cut shows nothing.
void ActiveObjectCreator::refreshPreview()
{
    const active::State &s = active::state();
    const int frameCount = m_frameCountEdit->value();
    const QList<int> frames = active::sequenceFrames(s, s.direction, selectedKind(), frameCount);
    QList<QImage> pictures = active::framePictures(hasStrip() ? s.strip : QImage(), frameCount, frames);
    // The colour's pixels show what lies under the preview.
    const QRgb ground = m_previewPicture->palette().color(m_previewPicture->backgroundRole()).rgb();
    if (const std::optional<QRgb> colour = transparency())
        for (QImage &picture : pictures)
            picture = active::withoutColour(picture, *colour, ground);
    m_preview->setFrames(pictures);
}

std::optional<QRgb> ActiveObjectCreator::transparency() const
{
    if (!m_transparentBox->isChecked() || !hasStrip())
        return std::nullopt;
    return active::stripTransparency(active::state().strip);
}

// The swatch shows the strip's top-left colour in a black frame, or stays empty without a strip.
void ActiveObjectCreator::showTransparency()
{
    const std::optional<QRgb> colour = hasStrip() ? active::stripTransparency(active::state().strip) : std::nullopt;
    if (!colour) {
        m_transparentSwatch->clearPicture();
        return;
    }
    QImage swatch(m_transparentSwatch->size(), QImage::Format_RGB32);
    swatch.fill(Qt::black);
    for (int y = 1; y < swatch.height() - 1; ++y)
        for (int x = 1; x < swatch.width() - 1; ++x)
            swatch.setPixel(x, y, *colour);
    m_transparentSwatch->setPicture(swatch);
}

// Where no slot picture exists yet, nothing is drawn, but the frame geometry still applies.
void ActiveObjectCreator::redrawSlots()
{
    active::State &s = active::state();
    const int kind = selectedKind();
    const int frameCount = m_frameCountEdit->value();
    for (int slot = 1; slot <= active::slotCount; ++slot) {
        const QString &text = active::entry(s, slot, s.direction, kind);
        ui::PictureBox *picture = s_slotPictures[slot];
        QImage none;
        active::drawSlot(picture ? picture->surface() : none, text, s.strip, frameCount);
        if (picture)
            picture->changed();
    }
}

// The geometry is worked out before the prompt opens, so a frame count of 0 stops the click
// with nothing asked and nothing stored.
void ActiveObjectCreator::clickSlot(int slot)
{
    active::State &s = active::state();
    const active::FrameGeometry geometry = active::frameGeometry(s.strip.size(), m_frameCountEdit->value());
    // The prompt stays, hidden, like every window opened on demand.
    auto *prompt = new FrameNumberPrompt(this);
    prompt->exec();
    const int frame = prompt->frameNumber();
    if (ui::PictureBox *picture = s_slotPictures[slot]) {
        active::copyFrame(picture->surface(), QRect(0, 0, active::slotPictureSize, active::slotPictureSize), s.strip,
                          active::frameRect(geometry, frame));
        picture->changed();
    }
    active::entry(s, slot, s.direction, selectedKind()) = gfx::numberText(frame);
    refreshPreview();
}

// After a cancel the dialog still names this window's previous file (or nothing), and the strip
// is read again from that name.
void ActiveObjectCreator::loadStrip()
{
    m_stripDialog.initialDir = ws::stripDialogDir();
    m_stripDialog.filter.clear();
    if (m_stripDialog.execute(this))
        m_sourcePicture->loadFromFile(m_stripDialog.fileName);
    try {
        active::loadStrip(active::state(), m_stripDialog.fileName);
    } catch (const gfx::Error &) {
        refreshPreview(); // the strip is empty now
        showTransparency();
        throw;
    }
    createSlotPictures();
    refreshPreview();
    showTransparency();
}

// New slot pictures replace this window's earlier ones; they stay blank until the next redraw
// or slot click.
void ActiveObjectCreator::createSlotPictures()
{
    for (QPointer<ui::PictureBox> &old : s_slotPictures)
        if (old && old->window() == this)
            delete old.data();
    for (int n = 1; n <= mainFramePicture; ++n) {
        SlotPanel *panel = m_slotPanels[std::min(n, active::slotCount)];
        auto *picture = new ui::PictureBox(panel);
        picture->setObjectName(QStringLiteral("slotPicture%1").arg(n));
        picture->setGeometry(0, 0, active::slotPictureSize, active::slotPictureSize);
        picture->show();
        s_slotPictures[n] = picture;
        if (n != mainFramePicture)
            connect(picture, &ui::PictureBox::clicked, panel, &SlotPanel::click);
    }
    s_slotPictures[mainFramePicture]->hide();
}

// Refused before anything is written while this window shows no strip that frames can be cut
// from, and kept open with nothing written when the designer keeps an object file this run did
// not write. The tileset is written only once the object's own files are.
void ActiveObjectCreator::createObject()
{
    const active::State &s = active::state();
    if (!hasStrip())
        throw gfx::Error(tr("No frame strip is loaded: load one with \"загрузить изображение\" "
                            "before creating the object"));
    if (ws::replacesForeignObject(ws::objectFilePath(m_nameEdit->text())) && !ReplaceQuestion::confirm(this, m_nameEdit->text()))
        return;
    const int frameCount = m_frameCountEdit->value();
    const int mainFrame = m_mainFrameEdit->value();
    ws::writeActiveObject(m_nameEdit->text(), frameCount, mainFrame, active::sequenceEntries(s),
                          m_sourcePicture->picture(), [&] {
                              return active::cutFrame(s.strip, active::frameGeometry(s.strip.size(), frameCount),
                                                      mainFrame);
                          });
    active::writeSpriteTileset(m_nameEdit->text(), s, s.strip, frameCount, mainFrame, m_speedEdit->value(),
                               transparency());
    accept();
}
