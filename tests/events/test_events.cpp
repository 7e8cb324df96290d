#include "events/eventseditor.h"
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

namespace {
QImage glyphOf(const ui::SpeedButton *button)
{
    return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_RGB32);
}
} // namespace

class EventsTest : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::TempWorkspace> m_work;
    QString m_savedCurrent;

private slots:
    void init()
    {
        m_work = std::make_unique<testsupport::TempWorkspace>();
        sample::createSampleWorkspace(m_work->path());
        m_savedCurrent = QDir::currentPath();
        QDir::setCurrent(m_work->path());
    }

    void cleanup()
    {
        QDir::setCurrent(m_savedCurrent);
        m_work.reset();
    }

    void eventsToolbarAndFirstRow()
    {
        TFrEventsEditor frame;
        frame.start();
        QCOMPARE(frame.Panel1->width(), 863);
        QCOMPARE(frame.Panel1->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly).size(), 23);
        for (int i = 1; i <= TFrEventsEditor::eventKindCount; ++i)
            QCOMPARE(frame.eventKindButtons[i]->geometry(), QRect(201 + (i - 1) * 33, 0, 33, 33));

        // Buttons 1 to 6 show their own pictures, 7 shows event8, 8 to 20 all show event7.
        auto picture = [](int n) { return gfx::loadPicture(QStringLiteral("images/event%1.bmp").arg(n)); };
        QCOMPARE(glyphOf(frame.eventKindButtons[3]), picture(3));
        QCOMPARE(glyphOf(frame.eventKindButtons[7]), picture(8));
        QCOMPARE(glyphOf(frame.eventKindButtons[8]), picture(7));
        QCOMPARE(glyphOf(frame.eventKindButtons[20]), picture(7));

        QCOMPARE(frame.rowNumberButton->geometry(), QRect(0, 33, 33, 33));
        QCOMPARE(frame.rowNumberButton->text(), QStringLiteral("1"));
        QCOMPARE(frame.rowLabel->text(), QStringLiteral("Новое условие"));
        QCOMPARE(frame.rowLabel->pos(), QPoint(40, 43));
    }

    void missingGlyphStopsTheToolbarThere()
    {
        QVERIFY(QFile::remove(QStringLiteral("images/event5.bmp")));
        TFrEventsEditor frame;
        QVERIFY_THROWS_EXCEPTION(gfx::Error, frame.start());
        QVERIFY(frame.eventKindButtons[4] != nullptr);
        QVERIFY(frame.eventKindButtons[5] == nullptr);
        QCOMPARE(frame.Panel1->width(), 721);
        QVERIFY(frame.rowNumberButton == nullptr);
    }

    // The three cells share their border lines; the comment cell's right border would lie one
    // column beyond the surface.
    void storyboardOutlinesAndThumbnail()
    {
        TFrScriptEditor frame;
        frame.start();
        const QImage &surface = frame.imMain->surface();
        QCOMPARE(surface.size(), QSize(521, 345));
        const QRgb black = qRgb(0, 0, 0), white = qRgb(255, 255, 255);
        for (const QPoint p : {QPoint(0, 0), QPoint(151, 50), QPoint(151, 96), QPoint(100, 96), QPoint(0, 127),
                               QPoint(100, 127), QPoint(300, 0), QPoint(300, 96), QPoint(520, 0)})
            QVERIFY2(surface.pixel(p) == black, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        for (const QPoint p : {QPoint(520, 50), QPoint(75, 50), QPoint(300, 50), QPoint(200, 200), QPoint(152, 110)})
            QVERIFY2(surface.pixel(p) == white, qPrintable(QStringLiteral("%1,%2").arg(p.x()).arg(p.y())));
        QCOMPARE(frame.imekran1->picture(), gfx::loadPicture(QStringLiteral("images/object1.bmp")));
    }

    void missingThumbnailLeavesTheOutlinesDrawn()
    {
        QVERIFY(QFile::remove(QStringLiteral("images/object1.bmp")));
        TFrScriptEditor frame;
        QVERIFY_THROWS_EXCEPTION(gfx::Error, frame.start());
        QCOMPARE(frame.imMain->surface().pixel(151, 50), qRgb(0, 0, 0));
        QVERIFY(!frame.imekran1->hasPicture());
    }
};

QTEST_MAIN(EventsTest)
#include "test_events.moc"
