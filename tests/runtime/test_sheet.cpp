// An active object's sheet as play starts it: the frames cut from the strip (as the creator cuts
// them: frame width = strip width / count, rounded to the nearest, ties to even; white where a
// frame reaches past the strip), and each sequence's frames and durations.
#include "corefixture.h"
#include "runtime/sheet.h"

#include <QTest>

using runtime::AnimationKind;
using runtime::Direction;
using runtime::Image;
using runtime::Rect;

namespace {

// A strip up to 65536 pixels wide whose every pixel differs from the others and from white: red
// and green hold x, blue y + 1.
std::shared_ptr<const Image> wideStrip(int width, int height)
{
    auto strip = std::make_shared<Image>(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            strip->row(y)[x] = runtime::rgba(std::uint8_t(x), std::uint8_t(x >> 8), std::uint8_t(y + 1));
    return strip;
}

// The pixels a frame shows, as a picture of their own.
Image pixelsOf(const runtime::ImagePart &part)
{
    Image image(part.rect.width, part.rect.height);
    for (int y = 0; y < part.rect.height; ++y)
        for (int x = 0; x < part.rect.width; ++x)
            image.row(y)[x] = part.image->at(part.rect.left + x, part.rect.top + y);
    return image;
}

// Sheet data of `frameCount` frames whose right-facing rest plays `frames` for `durations`.
runtime::SheetData restPlaying(int frameCount, const std::vector<int> &frames, const std::vector<int> &durations = {})
{
    runtime::SheetData data;
    data.strip = 0;
    data.frameCount = frameCount;
    data.sequence(Direction::Right, AnimationKind::Rest) = {frames, durations};
    return data;
}

const runtime::Sequence &rest(const runtime::Sheet &sheet)
{
    return sheet.sequence(Direction::Right, AnimationKind::Rest);
}

QList<int> listOf(const std::vector<int> &values)
{
    return {values.cbegin(), values.cend()};
}

const runtime::Frame &restFrame(const runtime::Sheet &sheet, size_t i)
{
    return sheet.frames[size_t(rest(sheet).frames[i])];
}

} // namespace

class SheetTest : public QObject {
    Q_OBJECT

private slots:
    void frameGeometry_data()
    {
        QTest::addColumn<runtime::Size>("strip");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::newRow("10 / 4 = 2.5 -> 2") << runtime::Size{10, 3} << 4 << 2 << 3;
        QTest::newRow("14 / 4 = 3.5 -> 4") << runtime::Size{14, 3} << 4 << 4 << 3;
        QTest::newRow("1000 / 16 = 62.5 -> 62") << runtime::Size{1000, 64} << 16 << 62 << 64;
        QTest::newRow("1016 / 16 = 63.5 -> 64") << runtime::Size{1016, 64} << 16 << 64 << 64;
        QTest::newRow("10 / 6 = 1.67 -> 2") << runtime::Size{10, 5} << 6 << 2 << 5;
        QTest::newRow("10 / 30 = 0.33 -> 0") << runtime::Size{10, 5} << 30 << 0 << 5;
        QTest::newRow("one frame") << runtime::Size{7, 2} << 1 << 7 << 2;
        QTest::newRow("no frames") << runtime::Size{7, 2} << 0 << 0 << 2;
        QTest::newRow("a negative count") << runtime::Size{7, 2} << -3 << 0 << 2;
    }

    void frameGeometry()
    {
        QFETCH(runtime::Size, strip);
        QFETCH(int, frameCount);
        QFETCH(int, width);
        QFETCH(int, height);
        const runtime::FrameGeometry geometry = runtime::frameGeometry(strip, frameCount);
        QCOMPARE(geometry.width, width);
        QCOMPARE(geometry.height, height);
    }

    // A frame wholly inside the strip shows the strip's own pixels (no copy); one reaching past
    // its right edge is a picture of its own, white beyond the strip.
    void framesCutFromTheStrip_data()
    {
        QTest::addColumn<int>("stripWidth");
        QTest::addColumn<int>("frameCount");
        QTest::addColumn<int>("frame");
        QTest::addColumn<int>("width");
        QTest::addColumn<bool>("sharesTheStrip");
        QTest::newRow("62.5 -> 62") << 1000 << 16 << 5 << 62 << true;
        QTest::newRow("63.5 -> 64, the last frame reaches past the strip") << 1016 << 16 << 16 << 64 << false;
        QTest::newRow("1.67 -> 2, the last frame wholly past the strip") << 10 << 6 << 6 << 2 << false;
        QTest::newRow("one frame") << 7 << 1 << 1 << 7 << true;
        QTest::newRow("2.5 -> 2, the last frame ends inside") << 10 << 4 << 4 << 2 << true;
        QTest::newRow("3.5 -> 4, the third frame ends at 12") << 14 << 4 << 3 << 4 << true;
        QTest::newRow("3.5 -> 4, the last frame reaches past 14") << 14 << 4 << 4 << 4 << false;
        QTest::newRow("a frame ending at the strip's edge") << 12 << 4 << 4 << 3 << true;
    }

    void framesCutFromTheStrip()
    {
        QFETCH(int, stripWidth);
        QFETCH(int, frameCount);
        QFETCH(int, frame);
        QFETCH(int, width);
        QFETCH(bool, sharesTheStrip);
        const auto strip = wideStrip(stripWidth, 3);
        const runtime::Sheet sheet = runtime::makeSheet(restPlaying(frameCount, {frame}), strip);
        QCOMPARE(rest(sheet).frames.size(), size_t(1));
        const runtime::Frame &cut = restFrame(sheet, 0);
        QCOMPARE(cut.part().size(), (runtime::Size{width, 3}));
        QCOMPARE(cut.image.get() == strip.get(), sharesTheStrip);
        Image expected(width, 3);
        for (int y = 0; y < 3; ++y)
            for (int x = 0; x < width; ++x) {
                const int from = (frame - 1) * width + x;
                expected.row(y)[x] = from < stripWidth ? strip->at(from, y) : runtime::white;
            }
        QCOMPARE(pixelsOf(cut.part()), expected);
    }

    // The same, pixel by pixel: a strip of 7 pixels in 2 frames of 4 (3.5 rounds to 4).
    void frameReachingPastTheStripIsWhiteBeyondIt()
    {
        const auto strip = corefixture::sharedNamed('s', 7, 2);
        const runtime::Sheet sheet = runtime::makeSheet(restPlaying(2, {1, 2}), strip);
        QCOMPARE(rest(sheet).frames.size(), size_t(2));
        QCOMPARE(restFrame(sheet, 0).image.get(), strip.get());
        QCOMPARE(restFrame(sheet, 0).rect, (Rect{0, 0, 4, 2}));
        QCOMPARE(pixelsOf(restFrame(sheet, 1).part()), corefixture::framebuffer({
                                                           QStringLiteral("s40 s50 s60 w"),
                                                           QStringLiteral("s41 s51 s61 w"),
                                                       }));
    }

    // Frame numbers count from 1; those the strip does not hold are left out with their
    // durations, the others keep their order.
    void frameNumbersOutsideTheStripAreLeftOut()
    {
        const auto strip = corefixture::sharedNamed('s', 8, 1); // 4 frames of 2
        const runtime::Sheet sheet =
            runtime::makeSheet(restPlaying(4, {0, 3, -1, 5, 2, 4, 1}, {10, 20, 30, 40, 50, 60, 70}), strip);
        QCOMPARE(listOf(rest(sheet).durations), (QList<int>{20, 50, 60, 70}));
        const QStringList shown{QStringLiteral("s40 s50"), QStringLiteral("s20 s30"), QStringLiteral("s60 s70"),
                                QStringLiteral("s00 s10")};
        for (qsizetype i = 0; i < shown.size(); ++i)
            QCOMPARE(pixelsOf(restFrame(sheet, size_t(i)).part()), corefixture::framebuffer({shown[i]}));
    }

    void durations_data()
    {
        QTest::addColumn<QList<int>>("given");
        QTest::addColumn<QList<int>>("played");
        QTest::newRow("as given") << QList<int>{1, 250, 40} << QList<int>{1, 250, 40};
        QTest::newRow("below 1 ms: 100 ms") << QList<int>{0, -7, 1} << QList<int>{100, 100, 1};
        QTest::newRow("none given: 100 ms") << QList<int>{} << QList<int>{100, 100, 100};
        QTest::newRow("fewer than frames: 100 ms for the rest") << QList<int>{30} << QList<int>{30, 100, 100};
    }

    void durations()
    {
        QFETCH(QList<int>, given);
        QFETCH(QList<int>, played);
        const runtime::Sheet sheet =
            runtime::makeSheet(restPlaying(3, {1, 2, 3}, {given.cbegin(), given.cend()}), wideStrip(6, 1));
        QCOMPARE(listOf(rest(sheet).durations), played);
    }

    // Each direction and kind plays its own sequence: here frame 1 + 4 x direction + kind.
    void everySequenceInItsPlace()
    {
        runtime::SheetData data;
        data.frameCount = 16;
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds)
                data.sequence(d, k) = {{1 + 4 * int(d) + int(k)}, {10 + int(d) * 4 + int(k)}};
        const auto strip = wideStrip(16 * 3, 2);
        const runtime::Sheet sheet = runtime::makeSheet(data, strip);
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds) {
                const runtime::Sequence &s = sheet.sequence(d, k);
                QCOMPARE(s.frames.size(), size_t(1));
                QCOMPARE(listOf(s.durations), QList<int>{10 + int(d) * 4 + int(k)});
                const runtime::Frame &frame = sheet.frames[size_t(s.frames[0])];
                QCOMPARE(frame.image.get(), strip.get());
                QCOMPARE(frame.rect, (Rect{3 * (4 * int(d) + int(k)), 0, 3, 2}));
            }
    }

    // A frame several sequences play, and one a sequence plays twice, shows the same pixels
    // each time.
    void framesPlayedMoreThanOnce()
    {
        runtime::SheetData data = restPlaying(2, {2, 1, 2});
        data.sequence(Direction::Down, AnimationKind::Attack) = {{2}, {}};
        const auto strip = corefixture::sharedNamed('s', 7, 1); // frame 2 reaches past the strip
        const runtime::Sheet sheet = runtime::makeSheet(data, strip);
        const Image second = corefixture::framebuffer({QStringLiteral("s40 s50 s60 w")});
        QCOMPARE(pixelsOf(restFrame(sheet, 0).part()), second);
        QCOMPARE(pixelsOf(restFrame(sheet, 2).part()), second);
        const runtime::Sequence &attack = sheet.sequence(Direction::Down, AnimationKind::Attack);
        QCOMPARE(pixelsOf(sheet.frames[size_t(attack.frames[0])].part()), second);
    }

    // The sheet keeps what it shows: the strip lives on in the frames that share it, and frames
    // cut into pictures of their own need it no more.
    void sheetOutlivesItsStrip()
    {
        auto strip = corefixture::sharedNamed('s', 7, 1);
        const runtime::Sheet sheet = runtime::makeSheet(restPlaying(2, {1, 2}), strip);
        const std::weak_ptr<const Image> watched = strip;
        strip.reset();
        QVERIFY(!watched.expired()); // the frame inside the strip holds it
        QCOMPARE(pixelsOf(restFrame(sheet, 0).part()), corefixture::framebuffer({QStringLiteral("s00 s10 s20 s30")}));
        QCOMPARE(pixelsOf(restFrame(sheet, 1).part()), corefixture::framebuffer({QStringLiteral("s40 s50 s60 w")}));
    }

    // A strip whose frames would hold no pixel, or no strip or frames at all, leaves every
    // sequence empty.
    void noFrames_data()
    {
        QTest::addColumn<runtime::Size>("strip"); // empty: no strip
        QTest::addColumn<int>("frameCount");
        QTest::newRow("too narrow for its frames: 10 / 30 rounds to 0") << runtime::Size{10, 4} << 30;
        QTest::newRow("a strip without rows") << runtime::Size{10, 0} << 2;
        QTest::newRow("no strip") << runtime::Size{} << 2;
        QTest::newRow("frame count 0") << runtime::Size{10, 4} << 0;
    }

    void noFrames()
    {
        QFETCH(runtime::Size, strip);
        QFETCH(int, frameCount);
        runtime::SheetData data;
        data.frameCount = frameCount;
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds)
                data.sequence(d, k) = {{1, 1}, {50, 50}};
        const std::shared_ptr<const Image> picture =
            strip == runtime::Size{} ? nullptr : std::make_shared<const Image>(strip.width, strip.height);
        const runtime::Sheet sheet = runtime::makeSheet(data, picture);
        QVERIFY(sheet.frames.empty());
        for (Direction d : runtime::directions)
            for (AnimationKind k : runtime::animationKinds)
                QVERIFY(sheet.sequence(d, k).isEmpty());
    }
};

QTEST_APPLESS_MAIN(SheetTest)
#include "test_sheet.moc"
