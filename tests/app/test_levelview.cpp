// What the level editor shows in the main window: the scroll bars against the part of the frame
// in view, a canvas that never shows an outdated picture, and real clicks on the palette's
// thumbnails picking the thumbnail clicked.
#include "graphics/pictures.h"
#include "level/model/levelrender.h"
#include "level/model/levelstate.h"
#include "levelwindow.h"
#include "support/testsupport.h"
#include "widgets/picturebox.h"
#include "widgets/speedbutton.h"

#include "level/model/leveldocument.h"
#include "level/leveleditor.h"

#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <QTest>

using testsupport::control;

class LevelViewTest : public QObject, protected levelwindow::Fixture {
    Q_OBJECT

    // Where the frame's content stands in the frame's view: the scrolled-away part is negative.
    QPoint contentOffset() const { return level()->widget()->pos(); }

    QImage levelAlone() const
    {
        QImage expected(canvas()->picture().size(), canvas()->picture().format());
        QList<level::Placement> placed = LevelEditor::newest()->document().placements();
        level::redrawLevel(expected, placed);
        return expected;
    }

    // The bar's thumb rectangle and whether the thumb shows darker than the rest of its groove,
    // so that a designer reads the thumb, and not the groove, as the view's place.
    static QRect thumbOf(QScrollBar *bar)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.subControls = QStyle::SC_All;
        option.orientation = bar->orientation();
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.singleStep = bar->singleStep();
        option.pageStep = bar->pageStep();
        option.upsideDown = bar->invertedAppearance();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarSlider, bar);
    }
    static QRect grooveOf(QScrollBar *bar)
    {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = bar->orientation();
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, QStyle::SC_ScrollBarGroove, bar);
    }
    static double lightness(const QImage &image, const QRect &area)
    {
        double sum = 0;
        for (int y = area.top(); y <= area.bottom(); ++y)
            for (int x = area.left(); x <= area.right(); ++x)
                sum += qGray(image.pixel(x, y));
        return sum / (area.width() * area.height());
    }
    static void verifyThumbStandsOut(QScrollBar *bar)
    {
        const QImage look = bar->grab().toImage();
        const QRect thumb = thumbOf(bar);
        const QRect groove = grooveOf(bar);
        // The groove's part beside the thumb, on whichever side is longer.
        QRect rest = groove;
        if (bar->orientation() == Qt::Horizontal) {
            if (thumb.left() - groove.left() > groove.right() - thumb.right())
                rest.setRight(thumb.left() - 1);
            else
                rest.setLeft(thumb.right() + 1);
        } else {
            if (thumb.top() - groove.top() > groove.bottom() - thumb.bottom())
                rest.setBottom(thumb.top() - 1);
            else
                rest.setTop(thumb.bottom() + 1);
        }
        const QRect thumbInside = thumb.adjusted(2, 2, -2, -2);
        const QRect restInside = rest.adjusted(2, 2, -2, -2);
        QVERIFY(!restInside.isEmpty());
        QVERIFY2(lightness(look, thumbInside) + 20 < lightness(look, restInside),
                 qPrintable(QStringLiteral("thumb %1, groove %2").arg(lightness(look, thumbInside)).arg(lightness(look, restInside))));
    }

private slots:
    void init() { setUp(); }
    void cleanup() { tearDown(); }

    // The thumbs start at the top and left, where the view is, and each scroll moves the
    // content against the thumb: a thumb moved right or down shows what lies right or below.
    void scrollBarsShowWhereTheViewIs()
    {
        QScrollBar *across = level()->horizontalScrollBar();
        QScrollBar *down = level()->verticalScrollBar();
        QVERIFY(across->isVisible());
        QVERIFY(down->isVisible());
        QVERIFY(across->maximum() > 0);
        QVERIFY(down->maximum() > 0);
        QCOMPARE(across->value(), across->minimum());
        QCOMPARE(down->value(), down->minimum());
        QCOMPARE(contentOffset(), QPoint(0, 0));
        // The thumbs stand at the start of their grooves, and look like thumbs.
        QCOMPARE(thumbOf(across).left(), grooveOf(across).left());
        QCOMPARE(thumbOf(down).top(), grooveOf(down).top());
        verifyThumbStandsOut(across);
        verifyThumbStandsOut(down);
        // The canvas's top-left pixel is where the main window puts it.
        QCOMPARE(canvas()->mapTo(level(), QPoint(0, 0)), QPoint(72, -8));

        const QList<std::pair<int, int>> scrolls{{30, 0}, {30, 50}, {across->maximum(), down->maximum()}, {0, 10}, {0, 0}};
        for (const auto &[x, y] : scrolls) {
            across->setValue(x);
            down->setValue(y);
            QCOMPARE(contentOffset(), QPoint(-x, -y));
            QCOMPARE(level()->widget()->mapFrom(level()->viewport(), QPoint(0, 0)), QPoint(x, y));
            verifyThumbStandsOut(across);
            verifyThumbStandsOut(down);
        }
        // At the far end the thumbs end where their grooves end.
        across->setValue(across->maximum());
        down->setValue(down->maximum());
        QCOMPARE(thumbOf(across).right(), grooveOf(across).right());
        QCOMPARE(thumbOf(down).bottom(), grooveOf(down).bottom());
        across->setValue(0);
        down->setValue(0);
        // Stepping the bars as their arrows do moves the view the same way.
        across->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        down->triggerAction(QAbstractSlider::SliderPageStepAdd);
        QVERIFY(across->value() > 0);
        QVERIFY(down->value() > 0);
        QCOMPARE(contentOffset(), QPoint(-across->value(), -down->value()));
    }

    // A picture written while the object-kind chooser was open (a background generated or a
    // sprite created under a placed object's name) shows as soon as the chooser closes.
    void canvasShowsPicturesWrittenByTheCreators()
    {
        loadObject(addObject(QStringLiteral("rock"), "fon", testsupport::patternPicture(40, 30)));
        place(1, QPoint(50, 60));
        QCOMPARE(canvas()->picture().copy(50, 60, 40, 30), testsupport::patternPicture(40, 30));

        QImage redone(40, 30, QImage::Format_RGB32);
        redone.fill(QColor(10, 200, 30));
        levelwindow::ModalAnswers answers;
        QTimer::singleShot(0, [&] {
            gfx::saveBmp(redone, m_work->file(QStringLiteral("objects/rock.bmp")));
        });
        QTest::mouseClick(control<ui::SpeedButton>(m_form.get(), "SpeedButton4"), Qt::LeftButton);
        QCOMPARE(canvas()->picture().copy(50, 60, 40, 30), redone);
        QCOMPARE(canvas()->picture(), levelAlone());
        verifyNoErrors();
    }

    void canvasShowsPicturesReplacedBeforeALoad()
    {
        loadObject(addObject(QStringLiteral("rock"), "fon", testsupport::patternPicture(40, 30)));
        place(1, QPoint(50, 60));
        QImage redone(40, 30, QImage::Format_RGB32);
        redone.fill(QColor(200, 10, 30));
        gfx::saveBmp(redone, m_work->file(QStringLiteral("objects/rock.bmp")));
        loadObject(m_work->file(QStringLiteral("objects/rock.bvt")));
        QCOMPARE(canvas()->picture().copy(50, 60, 40, 30), redone);
        verifyNoErrors();
    }

    // Before the pointer ever reached the canvas, loading draws nothing on it.
    void untouchedCanvasStaysUndrawn()
    {
        loadObject(addObject(QStringLiteral("rock"), "fon", testsupport::patternPicture(40, 30)));
        QVERIFY(!canvas()->hasPicture());
    }

    // The pointer moves and clicks through the window system, as a designer's would.
    void clickOnEachThumbnailPicksIt()
    {
        const QList<QColor> colours{Qt::red, Qt::green, Qt::blue};
        QStringList pictures;
        for (int i = 0; i < 3; ++i) {
            QImage picture(30, 20 + 10 * i, QImage::Format_RGB32);
            picture.fill(colours[i]);
            loadObject(addObject(QStringLiteral("thing%1").arg(i), "fon", picture));
            pictures << m_work->file(QStringLiteral("objects/thing%1.bmp").arg(i));
        }
        for (int entry : {3, 1, 2, 2}) {
            auto *thumb = testsupport::newestControl<ui::PictureBox>(level(), QStringLiteral("thumbnail%1").arg(entry));
            QTest::mouseMove(thumb, QPoint(12, 8));
            // A real window system delivers the movement later.
            QTRY_COMPARE(level::editorState().lastPalettePos, thumb->mapToParent(QPoint(12, 8)));
            QTest::mouseClick(thumb, Qt::LeftButton, {}, QPoint(12, 8));
            QVERIFY(level::editorState().pending.pending);
            QCOMPARE(level::editorState().pending.picturePath, pictures[entry - 1]);
        }
        verifyNoErrors();
    }
};

QTEST_MAIN(LevelViewTest)
#include "test_levelview.moc"
