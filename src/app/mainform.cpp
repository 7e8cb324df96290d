/*
 * Builds the main window at fixed positions and switches among its three editor frames. The
 * constructor lays out the toolbar, then the frames, and registers a working-directory accessor
 * that reads the folder field of the current window. Last it runs FormCreate under the guard,
 * which shows the script editor and starts all three frames. Toolbar buttons and the script
 * editor's requests all go through showEditor, which sets the caption and leaves one frame
 * visible.
 */
#include "app/mainform.h"

#include "app/newobject.h"
#include "app/workdirectory.h"
#include "events/eventseditor.h"
#include "events/scripteditor.h"
#include "level/leveleditor.h"
#include "widgets/form.h"
#include "widgets/guarded.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"
#include "workspace/paths.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>

namespace {
const QString scriptCaption = QStringLiteral("Brevanto - Редактор сценария");
const QString levelCaption = QStringLiteral("Brevanto - Редактор уровня");
const QString eventsCaption = QStringLiteral("Brevanto - Редактор событий");
} // namespace

TMainform::TMainform(QWidget *parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("Mainform"));
    setWindowTitle(QStringLiteral("Mainform"));
    N1 = menuBar()->addAction(QStringLiteral("Файл"));
    N1->setObjectName(QStringLiteral("N1"));
    N2 = menuBar()->addAction(QStringLiteral("Правка"));
    N2->setObjectName(QStringLiteral("N2"));
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));

    auto *client = new QWidget(this);
    setCentralWidget(client);
    ui::setOuterGeometry(this, 214, 253, 977, 559);

    // The splitter is 3 wide and takes its height from the client area that the 977 x 559 outer
    // size leaves.
    Splitter1 = ui::place(new QFrame(client), "Splitter1", 0, 0, 3, ui::clientSizeFor(977, 559).height());
    Image1 = ui::place(new ui::PictureBox(client), "Image1", 888, 104, 81, 129);
    buildToolbar();
    buildFrames();
    Edit1 = ui::place(new QLineEdit(QStringLiteral("Edit1"), client), "Edit1", 896, 264, 65, 21);

    // The lambda reads instance when called, not now, so it follows the current window; with no
    // window it falls back to the process's current directory.
    ws::setWorkingDirectoryAccessor([] { return instance ? instance->EDirectory->text() : QDir::currentPath(); });

    // Set before FormCreate, so a working-directory request made while the frames start reads this
    // window's field.
    instance = this;
    ui::guard([this] { FormCreate(); });
}

TMainform::~TMainform()
{
    // Only the window still held in instance clears it and the accessor; destroying an older
    // window leaves the newer one's in place.
    if (instance == this) {
        instance = nullptr;
        ws::setWorkingDirectoryAccessor(nullptr);
    }
}

void TMainform::buildToolbar()
{
    QWidget *client = centralWidget();
    Panel1 = ui::place(new QFrame(client), "Panel1", 0, 0, 969, 33);
    Panel1->setFrameShape(QFrame::Box);

    auto button = [this](const char *name, int l, int w, const QString &caption, void (TMainform::*handler)()) {
        auto *b = ui::place(new ui::SpeedButton(Panel1), name, l, 0, w, 25);
        b->setText(caption);
        ui::connectGuarded0(b, &ui::SpeedButton::clicked, this, handler);
        return b;
    };
    SpeedButton1 = button("SpeedButton1", 8, 25, QStringLiteral("РСц"), &TMainform::SpeedButton1Click);
    SpeedButton2 = button("SpeedButton2", 32, 25, QStringLiteral("РУ"), &TMainform::SpeedButton2Click);
    SpeedButton3 = button("SpeedButton3", 56, 25, QStringLiteral("РСо"), &TMainform::SpeedButton3Click);
    Label1 = ui::place(new QLabel(QStringLiteral("объекты"), Panel1), "Label1", 144, 8, 44, 13);
    ComboBox1 = ui::place(new QComboBox(Panel1), "ComboBox1", 208, 0, 177, 21);
    ComboBox1->setEditable(true);
    ComboBox1->setEditText(QStringLiteral("ComboBox1"));
    sbLoadObject = button("sbLoadObject", 384, 65, QStringLiteral("загрузить"), &TMainform::sbLoadObjectClick);
    SpeedButton4 = button("SpeedButton4", 496, 97, QStringLiteral("создать объект"), &TMainform::SpeedButton4Click);
    // Starts at the process's current directory, the same value the accessor falls back to.
    EDirectory = ui::place(new QLineEdit(QDir::currentPath(), Panel1), "EDirectory", 608, 0, 201, 21);
    SpeedButton5 = button("SpeedButton5", 808, 41, QStringLiteral("Обзор"), &TMainform::SpeedButton5Click);
}

void TMainform::buildFrames()
{
    QWidget *client = centralWidget();
    FrScriptEditor1 = new TFrScriptEditor(client);
    FrScriptEditor1->setObjectName(QStringLiteral("FrScriptEditor1"));
    FrScriptEditor1->setGeometry(0, 32, 577, 377);
    FrScriptEditor1->hide();

    FrLevelEditor1 = new TFrLevelEditor(client);
    FrLevelEditor1->setObjectName(QStringLiteral("FrLevelEditor1"));
    FrLevelEditor1->setGeometry(0, 32, 889, 465);
    FrLevelEditor1->ImPositionObjects->move(72, -8);

    FrEventsEditor1 = new TFrEventsEditor(client);
    FrEventsEditor1->setObjectName(QStringLiteral("FrEventsEditor1"));
    FrEventsEditor1->setGeometry(0, 32, 889, 465);

    // The script editor's requests reuse the level and events buttons' handlers, so the caption
    // and visibility change as if those buttons were pressed.
    ui::connectGuarded0(FrScriptEditor1, &TFrScriptEditor::levelEditorRequested, this, &TMainform::SpeedButton2Click);
    ui::connectGuarded0(FrScriptEditor1, &TFrScriptEditor::eventsEditorRequested, this, &TMainform::SpeedButton3Click);
}

void TMainform::FormCreate()
{
    setWindowTitle(scriptCaption);
    FrEventsEditor1->hide();
    FrLevelEditor1->hide();
    FrScriptEditor1->show();
    FrEventsEditor1->start();
    FrScriptEditor1->start();
    FrLevelEditor1->start();
}

void TMainform::showEditor(const QString &caption, QWidget *shown)
{
    setWindowTitle(caption);
    // Each frame is compared with shown; a widget that is none of the three hides all of them.
    for (QWidget *frame : {static_cast<QWidget *>(FrScriptEditor1), static_cast<QWidget *>(FrLevelEditor1),
                           static_cast<QWidget *>(FrEventsEditor1)})
        frame->setVisible(frame == shown);
}

void TMainform::SpeedButton1Click()
{
    showEditor(scriptCaption, FrScriptEditor1);
}

void TMainform::SpeedButton2Click()
{
    showEditor(levelCaption, FrLevelEditor1);
}

void TMainform::SpeedButton3Click()
{
    showEditor(eventsCaption, FrEventsEditor1);
}

void TMainform::SpeedButton4Click()
{
    auto *chooser = new TFmNewObject(this);
    chooser->exec();
    delete chooser;
}

void TMainform::SpeedButton5Click()
{
    // This dialog is not deleted here; as a child of the window it stays until the window goes.
    auto *chooser = new TfmWorkDirectory(this);
    chooser->exec();
}

void TMainform::sbLoadObjectClick()
{
    OpenDialog1.initialDir = ws::objectsDialogDir();
    if (!OpenDialog1.execute(this))
        return;
    const QString chosen = OpenDialog1.fileName;
    const QString picturePath = ws::picturePathFor(chosen);
    // The kind decides the palette entry; a kind other than kindFon or kindActive adds nothing.
    const QString kind = ws::readObjectKind(chosen);
    if (kind == ws::kindFon)
        FrLevelEditor1->addEntry(picturePath, ws::kindFon);
    if (kind == ws::kindActive)
        FrLevelEditor1->addEntry(picturePath, ws::kindActive);
}
