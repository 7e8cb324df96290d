// What a placed object offers in the level editor: its pop-up's drawing order, "Статический" and a
// path clicked on the canvas, the frame round the pressed object, and the sprite's transparent
// colour on the canvas; the palette's thumbnails name their files, and an opened level's objects
// join the palette.
#include "graphics/pictures.h"
#include "level/canvasoverlay.h"
#include "level/leveleditor.h"
#include "level/model/leveldocument.h"
#include "level/model/levelfile.h"
#include "level/model/levelstate.h"
#include "level/movementtypechooser.h"
#include "level/pathsettings.h"
#include "levelfixture.h"
#include "mapfiles/mapmodel.h"
#include "mapfiles/mapwriter.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/popupmenu.h"
#include "widgets/speedbutton.h"
#include "workspace/objectfiles.h"

#include <QFileInfo>
#include <QHelpEvent>
#include <QToolTip>
#include <QLabel>
#include <QRadioButton>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <memory>

using namespace levelfixture;
using testsupport::control;

namespace {

const QColor red(200, 0, 0);
const QColor green(0, 180, 0);
const QColor blue(0, 0, 220);
const QRgb magenta = qRgb(255, 0, 255);

} // namespace

class PlacedObjectsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    std::unique_ptr<testsupport::ErrorRecorder> m_errors;
    std::unique_ptr<level::LevelDocument> m_level;
    LevelEditor *m_frame = nullptr;

    ui::PictureBox *canvas() const { return control<ui::PictureBox>(m_frame, "ImPositionObjects"); }
    QWidget *panel() const { return control<QWidget>(m_frame, "pnObjectsList"); }
    level::CanvasOverlay *overlay() const { return control<level::CanvasOverlay>(m_frame, "canvasOverlay"); }
    const QList<level::Placement> &placed() const { return m_level->placements(); }

    // An object file of `kind` and its picture; a sprite with `transparent` also gets a tileset
    // naming that colour, as the creator writes it.
    QString addObject(const QString &name, const QImage &picture, const QString &kind = ws::kindFon,
                      std::optional<QRgb> transparent = std::nullopt)
    {
        const QString bvt = m_work->objects() + QLatin1Char('/') + name + QStringLiteral(".bvt");
        const QString bmp = m_work->objects() + QLatin1Char('/') + name + QStringLiteral(".bmp");
        gfx::saveBmp(picture, bmp);
        testsupport::writeFile(bvt, kind.toUtf8() + "\r\n");
        if (transparent) {
            mapfiles::Tileset tileset;
            tileset.name = name;
            tileset.tileWidth = picture.width();
            tileset.tileHeight = picture.height();
            tileset.tileCount = 1;
            tileset.columns = 1;
            tileset.image = {bmp, picture.width(), picture.height(), mapfiles::transText(transparent)};
            mapfiles::writeTileset(tileset, m_work->objects() + QLatin1Char('/') + name + QStringLiteral(".tsx"));
        }
        m_frame->addEntry(bmp, kind, bvt);
        return bmp;
    }

    void place(int entry, QPoint at)
    {
        const QPoint beside(40, 50 * (entry - 1) + 10);
        moveOver(panel(), beside);
        release(panel(), Qt::LeftButton, beside);
        moveOver(canvas(), at);
        click(canvas(), at);
    }

    // Presses the right button on the canvas at `at`, as the press before a pop-up does.
    void pressOn(QPoint at)
    {
        press(canvas(), Qt::RightButton, at);
        release(canvas(), Qt::RightButton, at);
    }

    QRgb pixel(int x, int y) const { return canvas()->picture().pixel(x, y); }

    // Opens the movement-type chooser on the object pressed last and clicks `button` in it.
    void chooseMovement(const char *button)
    {
        whenModalOf<MovementTypeChooser>([button](MovementTypeChooser *chooser) {
            QTest::mouseClick(control<ui::SpeedButton>(chooser, button), Qt::LeftButton);
        });
        control<QAction>(m_frame, "N1")->trigger();
    }

    QString tooltipAt(QPoint at) const
    {
        QHelpEvent help(QEvent::ToolTip, at, canvas()->mapToGlobal(at));
        QApplication::sendEvent(canvas(), &help);
        return QToolTip::isVisible() ? QToolTip::text() : QString();
    }

private slots:
    void init()
    {
        level::resetEditorState();
        m_work = std::make_unique<testsupport::TempWorkspace>();
        m_errors = std::make_unique<testsupport::ErrorRecorder>();
        m_level = std::make_unique<level::LevelDocument>();
        m_frame = new LevelEditor(*m_level);
        m_frame->start();
    }

    void cleanup()
    {
        delete m_frame;
        m_frame = nullptr;
        QVERIFY2(m_errors->messages.isEmpty(), qPrintable(m_errors->messages.join(QLatin1Char('\n'))));
        m_errors.reset();
        m_work.reset();
    }

    // Bringing an object to the front draws it over every other; sending it to the back under
    // every other; each is one undo step, and undo gives the order back.
    void drawingOrder_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QPoint>("pressAt");
        QTest::addColumn<QStringList>("order");
        QTest::addColumn<QRgb>("overlap"); // the pixel where all three overlap, after
        QTest::newRow("the bottom one to the front") << "actBringToFront" << QPoint(11, 11)
                                                     << QStringList{QStringLiteral("green"), QStringLiteral("blue"), QStringLiteral("red")} << red.rgb();
        QTest::newRow("the top one to the back") << "actSendToBack" << QPoint(49, 49)
                                                 << QStringList{QStringLiteral("blue"), QStringLiteral("red"), QStringLiteral("green")} << green.rgb();
        QTest::newRow("the top one to the front: nothing") << "actBringToFront" << QPoint(49, 49)
                                                           << QStringList{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")} << blue.rgb();
    }

    void drawingOrder()
    {
        QFETCH(QString, item);
        QFETCH(QPoint, pressAt);
        QFETCH(QStringList, order);
        QFETCH(QRgb, overlap);
        addObject(QStringLiteral("red"), solidPicture(30, 30, red));
        addObject(QStringLiteral("green"), solidPicture(30, 30, green));
        addObject(QStringLiteral("blue"), solidPicture(30, 30, blue), ws::kindActive);
        place(1, QPoint(10, 10));
        place(2, QPoint(20, 20));
        place(3, QPoint(30, 30));
        QCOMPARE(pixel(35, 35), blue.rgb());
        const int steps = m_level->history().count();

        pressOn(pressAt);
        QVERIFY(control<ui::PopupMenu>(m_frame, "PopupMenu1")->autoPopup());
        control<QAction>(m_frame, qPrintable(item))->trigger();
        QStringList names;
        for (const level::Placement &p : placed())
            names << QFileInfo(p.picturePath).completeBaseName();
        QCOMPARE(names, order);
        QCOMPARE(pixel(35, 35), overlap);
        const bool changed = order != QStringList{QStringLiteral("red"), QStringLiteral("green"), QStringLiteral("blue")};
        QCOMPARE(m_level->history().count(), steps + (changed ? 1 : 0));
        if (!changed)
            return;
        QCOMPARE(m_level->history().undoText(), control<QAction>(m_frame, qPrintable(item))->text());
        m_frame->undo();
        QCOMPARE(pixel(35, 35), blue.rgb());
        QCOMPARE(QFileInfo(placed().last().picturePath).completeBaseName(), QStringLiteral("blue"));
        m_frame->redo();
        QCOMPARE(pixel(35, 35), overlap);
    }

    // The pressed object, which Delete takes, shows a frame drawn over the canvas and not into
    // its picture; the frame follows a drag and goes with the object.
    void thePressedObjectIsFramed()
    {
        addObject(QStringLiteral("red"), solidPicture(30, 20, red));
        place(1, QPoint(10, 10));
        place(1, QPoint(100, 100));
        const QImage before = canvas()->picture();
        QVERIFY(!overlay()->frame());
        moveOver(canvas(), QPoint(15, 15));
        press(canvas(), Qt::LeftButton, QPoint(15, 15));
        QCOMPARE(overlay()->frame(), std::optional(QRect(10, 10, 30, 20)));
        QCOMPARE(canvas()->picture(), before);
        moveOver(canvas(), QPoint(25, 20), Qt::LeftButton);
        release(canvas(), Qt::LeftButton, QPoint(25, 20));
        QCOMPARE(overlay()->frame(), std::optional(QRect(20, 15, 30, 20)));
        press(canvas(), Qt::LeftButton, QPoint(500, 500));
        QVERIFY(!overlay()->frame());
        press(canvas(), Qt::LeftButton, QPoint(105, 105));
        QTest::keyClick(m_frame, Qt::Key_Delete);
        QVERIFY(!overlay()->frame());
        QCOMPARE(placed().size(), 1);
    }

    // "Статический" takes the object's movement away as one undo step: its tooltip and its
    // properties go with it.
    void staticTakesTheMovementAway()
    {
        addObject(QStringLiteral("hero"), solidPicture(20, 20, red), ws::kindActive);
        place(1, QPoint(50, 50));
        level::Movement moving;
        moving.type = level::Movement::Type::EightDirections;
        moving.speed = 30;
        m_level->setMovement(1, moving);
        QVERIFY(!tooltipAt(QPoint(60, 60)).isEmpty());
        const int steps = m_level->history().count();
        pressOn(QPoint(60, 60));
        chooseMovement("sbContrStatic");
        QVERIFY(placed()[0].movement == level::Movement());
        QCOMPARE(m_level->history().count(), steps + 1);
        QCOMPARE(m_level->history().undoText(), QStringLiteral("настройку перемещения"));
        QCOMPARE(tooltipAt(QPoint(60, 60)), QString());
        const QString path = m_work->file(QStringLiteral("objects/level.tmx"));
        m_level->save(path);
        QVERIFY(!testsupport::readFile(path).contains("\"movement\""));
        m_frame->undo();
        QVERIFY(placed()[0].movement == moving);
    }

    // "Запланированное": the path settings, "задать путь", points clicked on the canvas from the
    // object's place, Enter (or a double click) back to the settings, "Да" keeps the path as one
    // undo step.
    void aPathClickedOnTheCanvas_data()
    {
        QTest::addColumn<bool>("byDoubleClick");
        QTest::newRow("Enter ends") << false;
        QTest::newRow("a double click ends") << true;
    }

    void aPathClickedOnTheCanvas()
    {
        QFETCH(bool, byDoubleClick);
        addObject(QStringLiteral("enemy"), solidPicture(20, 20, red), ws::kindActive);
        place(1, QPoint(50, 60));
        const int steps = m_level->history().count();
        pressOn(QPoint(55, 65));
        whenModalOf<PathSettings>([](PathSettings *settings) {
            QVERIFY(control<QRadioButton>(settings, "rbBackAndForth")->isChecked());
            QCOMPARE(control<QLabel>(settings, "lbPathSpeed")->text(), QStringLiteral("0"));
            control<QSlider>(settings, "tbPathSpeed")->setValue(40);
            QCOMPARE(control<QLabel>(settings, "lbPathSpeed")->text(), QStringLiteral("40"));
            control<QRadioButton>(settings, "rbLoop")->click();
            // "Да" without points keeps the settings open.
            QTest::mouseClick(control<ui::SpeedButton>(settings, "btPathOk"), Qt::LeftButton);
            QVERIFY(settings->isVisible());
            QTest::mouseClick(control<ui::SpeedButton>(settings, "btDrawPath"), Qt::LeftButton);
        });
        chooseMovement("sbContrWay");
        QCOMPARE(m_level->history().count(), steps);

        // The dotted line starts at the object and follows the pointer.
        moveOver(canvas(), QPoint(150, 60));
        QCOMPARE(overlay()->path(), (QList<QPoint>{QPoint(50, 60)}));
        click(canvas(), QPoint(150, 60));
        click(canvas(), QPoint(150, 160));
        QCOMPARE(overlay()->path(), (QList<QPoint>{QPoint(50, 60), QPoint(150, 60), QPoint(150, 160)}));
        QString shownPoints;
        whenModalOf<PathSettings>([&](PathSettings *settings) {
            shownPoints = control<QLabel>(settings, "lbPathPoints")->text();
            QCOMPARE(control<QLabel>(settings, "lbPathSpeed")->text(), QStringLiteral("40"));
            QVERIFY(control<QRadioButton>(settings, "rbLoop")->isChecked());
            QCOMPARE(overlay()->path().size(), 4);
            QTest::mouseClick(control<ui::SpeedButton>(settings, "btPathOk"), Qt::LeftButton);
        });
        if (byDoubleClick) {
            press(canvas(), Qt::LeftButton, QPoint(60, 170));
            release(canvas(), Qt::LeftButton, QPoint(60, 170));
            QMouseEvent second(QEvent::MouseButtonDblClick, QPointF(60, 170), QPointF(canvas()->mapToGlobal(QPoint(60, 170))),
                               Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(canvas(), &second);
        } else {
            click(canvas(), QPoint(60, 170));
            QTest::keyClick(m_frame, Qt::Key_Return);
        }
        QCOMPARE(shownPoints, QStringLiteral("points: 3"));
        const level::Movement &movement = placed()[0].movement;
        QCOMPARE(movement.type, level::Movement::Type::Path);
        QCOMPARE(movement.speed, 40);
        QCOMPARE(movement.pathMode, level::Movement::PathMode::Loop);
        QCOMPARE(movement.path, (QList<QPoint>{QPoint(100, 0), QPoint(100, 100), QPoint(10, 110)}));
        QCOMPARE(m_level->history().count(), steps + 1);
        // The text as the source has it; the languages' tests read it in Russian and English.
        QCOMPARE(tooltipAt(QPoint(55, 65)), QStringLiteral("path: 3 point(s), по кругу, speed 40"));
        QVERIFY(overlay()->path().isEmpty());

        // The path shows while the object's pop-up is open.
        pressOn(QPoint(55, 65));
        auto *menu = control<ui::PopupMenu>(m_frame, "PopupMenu1");
        QList<QPoint> shownWithMenu;
        QTimer::singleShot(0, menu, [&] {
            shownWithMenu = overlay()->path();
            menu->close();
        });
        menu->exec(QPoint(0, 0));
        QCOMPARE(shownWithMenu.size(), 4);
        QVERIFY(overlay()->path().isEmpty());
    }

    // Esc while clicking a path drops its points: the settings open again with the path as it
    // was, and "Отмена" keeps the movement.
    void escDropsThePoints()
    {
        addObject(QStringLiteral("enemy"), solidPicture(20, 20, red), ws::kindActive);
        place(1, QPoint(50, 60));
        whenModalOf<PathSettings>([](PathSettings *settings) {
            QTest::mouseClick(control<ui::SpeedButton>(settings, "btDrawPath"), Qt::LeftButton);
        });
        pressOn(QPoint(55, 65));
        chooseMovement("sbContrWay");
        click(canvas(), QPoint(300, 300));
        QString shownPoints;
        whenModalOf<PathSettings>([&](PathSettings *settings) {
            shownPoints = control<QLabel>(settings, "lbPathPoints")->text();
            QTest::mouseClick(control<ui::SpeedButton>(settings, "btPathCancel"), Qt::LeftButton);
        });
        QTest::keyClick(m_frame, Qt::Key_Escape);
        QCOMPARE(shownPoints, QStringLiteral("путь не задан"));
        QVERIFY(placed()[0].movement == level::Movement());
        QVERIFY(overlay()->path().isEmpty());
        // The canvas takes clicks as drops and presses again.
        press(canvas(), Qt::LeftButton, QPoint(55, 65));
        QVERIFY(overlay()->frame());
    }

    // A sprite whose tileset names a transparent colour is drawn without it on the canvas, where
    // what lies under it shows; an object without a tileset stays opaque.
    void theCanvasLeavesOutTheTransparentColour()
    {
        QImage sprite = solidPicture(10, 10, blue);
        sprite.setPixel(0, 0, magenta);
        sprite.setPixel(5, 5, magenta);
        sprite.setPixel(6, 5, qRgb(255, 0, 254));
        addObject(QStringLiteral("ground"), solidPicture(40, 40, green));
        addObject(QStringLiteral("hero"), sprite, ws::kindActive, magenta);
        addObject(QStringLiteral("plain"), sprite, ws::kindActive);
        place(1, QPoint(0, 0));
        place(2, QPoint(10, 10));
        place(3, QPoint(20, 20));
        QCOMPARE(placed()[1].transparent, std::optional(magenta));
        QCOMPARE(pixel(10, 10), green.rgb());
        QCOMPARE(pixel(15, 15), green.rgb());
        QCOMPARE(pixel(16, 15), qRgb(255, 0, 254));
        QCOMPARE(pixel(11, 10), blue.rgb());
        QCOMPARE(pixel(20, 20), magenta);
        QCOMPARE(pixel(25, 25), magenta);

        // Kept in the level file and read back.
        const QString path = m_work->file(QStringLiteral("objects/level.tmx"));
        m_level->save(path);
        const level::OpenedLevel opened = level::openLevel(path);
        QCOMPARE(opened.placements[1].transparent, std::optional(magenta));
        QVERIFY(!opened.placements[2].transparent);
        QVERIFY(opened.leftOut.isEmpty());
    }

    // A thumbnail's tooltip names its object file and kind.
    void thumbnailsNameTheirFiles()
    {
        addObject(QStringLiteral("sea"), solidPicture(10, 10, blue));
        addObject(QStringLiteral("hero"), solidPicture(10, 10, red), ws::kindActive);
        QCOMPARE(testsupport::newestControl<ui::PictureBox>(m_frame, QStringLiteral("thumbnail1"))->toolTip(),
                 QStringLiteral("sea.bvt — фоновый"));
        QCOMPARE(testsupport::newestControl<ui::PictureBox>(m_frame, QStringLiteral("thumbnail2"))->toolTip(),
                 QStringLiteral("hero.bvt — активный"));
    }

    // Opening a level adds the objects the palette lacks, as far as it has room; the others are
    // named in one message.
    void anOpenedLevelFillsThePalette()
    {
        addObject(QStringLiteral("sea"), solidPicture(10, 10, blue));
        QList<level::Placement> placements;
        for (int i = 0; i < 22; ++i) {
            const QString name = QStringLiteral("o%1").arg(i);
            const QString bmp = m_work->objects() + QLatin1Char('/') + name + QStringLiteral(".bmp");
            gfx::saveBmp(solidPicture(4, 4, red), bmp);
            level::Placement p;
            p.picturePath = bmp;
            p.objectFile = m_work->objects() + QLatin1Char('/') + name + QStringLiteral(".bvt");
            p.kind = ws::kindFon;
            p.x = i * 5;
            placements << p << p;
        }
        const QString path = m_work->file(QStringLiteral("objects/level.tmx"));
        level::saveLevel(path, placements);
        m_frame->openLevel(path);
        QCOMPARE(m_level->palette().count(), level::paletteCapacity);
        QCOMPARE(m_level->palette().picturePaths[1], placements[0].picturePath);
        QCOMPARE(m_level->palette().picturePaths[19], placements[36].picturePath);
        QVERIFY(testsupport::newestControl<ui::PictureBox>(m_frame, QStringLiteral("thumbnail20")));
        QCOMPARE(m_errors->messages.size(), 1);
        QVERIFY2(m_errors->messages.first().contains(QStringLiteral("o19.bvt, o20.bvt, o21.bvt")),
                 qPrintable(m_errors->messages.first()));
        m_errors->messages.clear();
        // Opened again, it adds nothing more and names the same three.
        m_frame->openLevel(path);
        QCOMPARE(m_level->palette().count(), level::paletteCapacity);
        QCOMPARE(m_errors->messages.size(), 1);
        m_errors->messages.clear();
    }
};

QTEST_MAIN(PlacedObjectsTest)
#include "test_placedobjects.moc"
