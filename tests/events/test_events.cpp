/*
 * Tests the events editor frame and the script editor frame, each built on its own against a fresh
 * sample workspace. init makes that workspace the current directory, so the relative "images/..."
 * paths the frames load resolve inside it, and cleanup restores the saved directory before the
 * workspace is dropped. The tests check toolbar geometry and glyphs, the first row, and the
 * storyboard outlines. They also check how much of each frame is already built when a missing
 * picture makes start() throw gfx::Error partway through.
 */
#include "events/eventseditor.h"
#include "level/model/leveldocument.h"
#include "events/scripteditor.h"
#include "sample/samplegen.h"
#include "support/testsupport.h"
#include "graphics/error.h"
#include "widgets/picturebox.h"
#include "graphics/pictures.h"
#include "widgets/speedbutton.h"

#include <QDir>
#include <QLabel>
#include <QTest>

#include <memory>

using testsupport::control;

namespace {
// Renders the button's icon at its icon size and converts it to RGB32, so it can be compared pixel
// by pixel with a loaded picture whatever format the pixmap holds.
QImage glyphOf(const ui::SpeedButton *button)
{
    return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class EventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    // Current directory from before init, put back in cleanup.
    QString m_savedCurrent;

private slots:
    void init()
    {
        m_work = std::make_unique<testsupport::TempWorkspace>();
        sample::createSampleWorkspace(m_work->path());
        m_savedCurrent = QDir::currentPath();
        // From here on, relative picture paths resolve inside the temporary workspace.
        QDir::setCurrent(m_work->path());
    }

    void cleanup()
    {
        // Restoring the directory comes first, so the process is not left in a folder that the
        // workspace reset removes.
        QDir::setCurrent(m_savedCurrent);
        m_work.reset();
    }

    void eventsToolbarAndFirstRow()
    {
        level::LevelDocument document;
        EventsEditor frame(document);
        frame.start();
        auto *panel = control<QFrame>(&frame, "Panel1");
        auto button = [&frame](int i) {
            return control<ui::SpeedButton>(&frame, QStringLiteral("eventKindButton%1").arg(i));
        };
        QCOMPARE(panel->width(), 863);
        QCOMPARE(panel->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 23);
        // Button i's left edge is 201 + (i - 1) * 33: button 1 at 201, button 3 at 267. The
        // 33-wide buttons touch with no gap, on the panel's top row.
        for (int i = 1; i <= EventsEditor::eventKindCount; ++i)
            QCOMPARE(button(i)->geometry(), QRect(201 + (i - 1) * 33, 0, 33, 33));

        // Buttons 1 to 6 show their own pictures, 7 shows event8, 8 to 20 all show event7.
        auto picture = [](int n) { return gfx::loadPicture(QStringLiteral("images/event%1.bmp").arg(n)); };
        QCOMPARE(glyphOf(button(3)), picture(3));
        QCOMPARE(glyphOf(button(7)), picture(8));
        QCOMPARE(glyphOf(button(8)), picture(7));
        QCOMPARE(glyphOf(button(20)), picture(7));

        auto *rowNumber = control<ui::SpeedButton>(&frame, "rowNumberButton1");
        // The row-number button sits just below the toolbar, at y 33, in the first column.
        QCOMPARE(rowNumber->geometry(), QRect(0, 33, 33, 33));
        QCOMPARE(rowNumber->text(), QStringLiteral("1"));
        auto *rowLabel = control<QLabel>(&frame, "lbNewCondition");
        QCOMPARE(rowLabel->text(), QStringLiteral("Новое условие"));
        QCOMPARE(rowLabel->pos(), QPoint(40, 43));
    }

    void missingGlyphStopsTheToolbarThere()
    {
        // With event5.bmp gone, start() throws while it loads button 5's glyph.
        QVERIFY(QFile::remove(QStringLiteral("images/event5.bmp")));
        level::LevelDocument document;
        EventsEditor frame(document);
        QVERIFY_THROWS_EXCEPTION(gfx::Error, frame.start());
        // Buttons 1 to 4 are complete; button 5 stays without a glyph and nothing follows it.
        QVERIFY(!control<ui::SpeedButton>(&frame, "eventKindButton4")->icon().isNull());
        QVERIFY(control<ui::SpeedButton>(&frame, "eventKindButton5")->icon().isNull());
        // Nothing after the failing button exists: no button 6 and no first row.
        QVERIFY(!frame.findChild<ui::SpeedButton *>(QStringLiteral("eventKindButton6")));
        // The panel keeps the width it had when start() stopped, smaller than the 863 of a
        // complete toolbar.
        QCOMPARE(control<QFrame>(&frame, "Panel1")->width(), 721);
        QVERIFY(!frame.findChild<ui::SpeedButton *>(QStringLiteral("rowNumberButton1")));
    }

    // The three cells share their border lines; the comment cell's right border would lie one
    // column beyond the surface.
    void storyboardOutlinesAndThumbnail()
    {
        ScriptEditor frame;
        frame.start();
        const QImage &surface = control<ui::PictureBox>(&frame, "imMain")->surface();
        // The storyboard is drawn into the picture box's own surface, 521 by 345 pixels.
        QCOMPARE(surface.size(), QSize(521, 345));
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        // Black border pixels: cell corners and shared edges at columns 0, 100, 151 and 300, rows
        // 0, 96 and 127, and column 520, the surface's last column.
        for (const QPoint p : {QPoint(0, 0), QPoint(151, 50), QPoint(151, 96), QPoint(100, 96), QPoint(0, 127),
                               QPoint(100, 127), QPoint(300, 0), QPoint(300, 96), QPoint(520, 0)})
            QVERIFY2(surface.pixel(p) == black, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        // White pixels: cell interiors, including (520, 50), which lies on the last column but
        // between the outlines.
        for (const QPoint p : {QPoint(520, 50), QPoint(75, 50), QPoint(300, 50), QPoint(200, 200), QPoint(152, 110)})
            QVERIFY2(surface.pixel(p) == white, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(control<ui::PictureBox>(&frame, "imekran1")->picture(), gfx::loadPicture(QStringLiteral("images/object1.bmp")));
    }

    void missingThumbnailLeavesTheOutlinesDrawn()
    {
        // Without object1.bmp, start() throws only after the outlines are drawn, so the border
        // pixel is still black and the thumbnail box stays empty.
        QVERIFY(QFile::remove(QStringLiteral("images/object1.bmp")));
        ScriptEditor frame;
        QVERIFY_THROWS_EXCEPTION(gfx::Error, frame.start());
        QCOMPARE(control<ui::PictureBox>(&frame, "imMain")->surface().pixel(151, 50), qRgb(0, 0, 0));
        QVERIFY(!control<ui::PictureBox>(&frame, "imekran1")->hasPicture());
    }
};

QTEST_MAIN(EventsTest)
#include "test_events.moc"
