// The level document without a window: every edit is one undo step made by pushing it, undo and
// redo give back exactly the level before and after, and the document knows when its file is
// behind.
#include "graphics/error.h"
#include "graphics/pictures.h"
#include "level/model/leveldocument.h"
#include "level/model/levelfile.h"
#include "support/testsupport.h"

#include <QTest>

#include <functional>

using level::LevelDocument;
using level::Placement;

namespace {

Placement placed(const QString &name, int x, int y)
{
    Placement p;
    p.picturePath = QStringLiteral("/w/objects/%1.bmp").arg(name);
    p.kind = QStringLiteral("fon");
    p.x = x;
    p.y = y;
    return p;
}

// The placements as one line each: picture, place and movement, so any change shows.
QStringList described(const LevelDocument &level)
{
    QStringList lines;
    for (const Placement &p : level.placements())
        lines << QStringLiteral("%1 %2,%3 %4 %5")
                     .arg(p.picturePath)
                     .arg(p.x)
                     .arg(p.y)
                     .arg(int(p.movement.type))
                     .arg(p.movement.speed);
    return lines;
}

using Edit = std::function<void(LevelDocument &)>;

} // namespace

Q_DECLARE_METATYPE(Edit)

class LevelDocumentTest : public QObject {
    Q_OBJECT

private slots:
    // Three objects placed, then one edit: it is one step with its name, and undo and redo give
    // back the level before and after it.
    void eachEditIsOneStep_data()
    {
        QTest::addColumn<Edit>("edit");
        QTest::addColumn<QString>("stepName");
        QTest::addColumn<QStringList>("after");

        const QString a = QStringLiteral("/w/objects/a.bmp"), b = QStringLiteral("/w/objects/b.bmp"),
                      c = QStringLiteral("/w/objects/c.bmp");
        QTest::newRow("place") << Edit([](LevelDocument &l) { l.place(placed(QStringLiteral("d"), -5, 7)); })
                               << QStringLiteral("размещение")
                               << QStringList{a + QStringLiteral(" 1,1 0 0"), b + QStringLiteral(" 2,2 0 0"),
                                              c + QStringLiteral(" 3,3 0 0"),
                                              QStringLiteral("/w/objects/d.bmp -5,7 0 0")};
        QTest::newRow("move") << Edit([](LevelDocument &l) {
            l.shift(2, QPoint(40, -2));
            l.shift(2, QPoint(1, 1));
            l.finishMove(2, QPoint(2, 2));
        }) << QStringLiteral("перемещение")
                              << QStringList{a + QStringLiteral(" 1,1 0 0"), b + QStringLiteral(" 43,1 0 0"),
                                             c + QStringLiteral(" 3,3 0 0")};
        QTest::newRow("delete the middle one")
            << Edit([](LevelDocument &l) { l.remove(2); }) << QStringLiteral("удаление")
            << QStringList{a + QStringLiteral(" 1,1 0 0"), c + QStringLiteral(" 3,3 0 0")};
        QTest::newRow("movement") << Edit([](LevelDocument &l) {
            level::Movement m;
            m.type = level::Movement::Type::EightDirections;
            m.speed = 30;
            l.setMovement(3, m);
        }) << QStringLiteral("настройку перемещения")
                                  << QStringList{a + QStringLiteral(" 1,1 0 0"), b + QStringLiteral(" 2,2 0 0"),
                                                 c + QStringLiteral(" 3,3 1 30")};
        QTest::newRow("new level") << Edit([](LevelDocument &l) { l.newLevel(QStringLiteral("новый")); })
                                   << QStringLiteral("новый") << QStringList{};
        QTest::newRow("open level") << Edit([](LevelDocument &l) {
            level::OpenedLevel opened;
            opened.placements = {placed(QStringLiteral("z"), 9, 9)};
            l.openLevel(QStringLiteral("открытие"), QStringLiteral("/w/levels/z.tmx"), opened);
        }) << QStringLiteral("открытие") << QStringList{QStringLiteral("/w/objects/z.bmp 9,9 0 0")};
    }

    void eachEditIsOneStep()
    {
        QFETCH(Edit, edit);
        QFETCH(QString, stepName);
        QFETCH(QStringList, after);

        LevelDocument level;
        for (int i = 1; i <= 3; ++i)
            level.place(placed(QString(QChar(u'a' + i - 1)), i, i));
        const QStringList before = described(level);
        const QString fileBefore = level.filePath();
        edit(level);
        QCOMPARE(level.history().count(), 4);
        QCOMPARE(level.history().undoText(), stepName);
        QCOMPARE(described(level), after);
        const QString fileAfter = level.filePath();

        level.history().undo();
        QCOMPARE(described(level), before);
        QCOMPARE(level.filePath(), fileBefore);
        level.history().redo();
        QCOMPARE(described(level), after);
        QCOMPARE(level.filePath(), fileAfter);
        // Back to the empty level and forward again, the whole way.
        while (level.history().canUndo())
            level.history().undo();
        QVERIFY(level.placements().isEmpty());
        while (level.history().canRedo())
            level.history().redo();
        QCOMPARE(described(level), after);
    }

    // An edit that changes nothing is no step.
    void editsThatChangeNothingAreNoSteps()
    {
        LevelDocument level;
        level.place(placed(QStringLiteral("a"), 10, 20));
        level.shift(1, QPoint(5, 5));
        level.shift(1, QPoint(-5, -5));
        level.finishMove(1, QPoint(10, 20));
        level.setMovement(1, level::Movement());
        QCOMPARE(level.history().count(), 1);
    }

    void aFullLevelRefusesAPlacement()
    {
        LevelDocument level;
        for (int i = 0; i < level::placementCapacity; ++i)
            level.place(placed(QStringLiteral("a"), i, i));
        QVERIFY_THROWS_EXCEPTION(gfx::Error, level.place(placed(QStringLiteral("late"), 0, 0)));
        QCOMPARE(level.placements().size(), level::placementCapacity);
        QCOMPARE(level.history().count(), level::placementCapacity);
    }

    // A level without a file is unsaved once it holds objects; one with a file once it differs
    // from what was saved or opened; a file that held more than the level must be named anew.
    void unsavedChangesAndTheFile()
    {
        testsupport::TempWorkspace work;
        const QString picture = work.file(QStringLiteral("objects/a.bmp"));
        gfx::saveBmp(testsupport::patternPicture(4, 3), picture);
        Placement p = placed(QStringLiteral("a"), 1, 2);
        p.picturePath = picture;

        LevelDocument level;
        QVERIFY(!level.hasUnsavedChanges());
        QVERIFY(level.needsName());
        level.place(p);
        QVERIFY(level.hasUnsavedChanges());

        const QString path = work.file(QStringLiteral("objects/one.tmx"));
        level.save(path);
        QCOMPARE(level.filePath(), path);
        QVERIFY(!level.hasUnsavedChanges());
        QVERIFY(!level.needsName());
        QCOMPARE(level::openLevel(path).placements.size(), 1);

        level.shift(1, QPoint(3, 0));
        level.finishMove(1, QPoint(1, 2));
        QVERIFY(level.hasUnsavedChanges());
        level.history().undo();
        QVERIFY(!level.hasUnsavedChanges());

        level::OpenedLevel thinned;
        thinned.placements = {p};
        thinned.leftOut = {QStringLiteral("tile layer \"Ground\"")};
        level.openLevel(QStringLiteral("открытие"), path, thinned);
        QVERIFY(level.needsName());
        QVERIFY(level.hasUnsavedChanges());
        level.history().undo();
        QCOMPARE(level.filePath(), path);
        QVERIFY(!level.needsName());

        // A refused save keeps the level's file.
        QVERIFY_THROWS_EXCEPTION(gfx::Error, level.save(work.file(QStringLiteral("missing/folder/two.tmx"))));
        QCOMPARE(level.filePath(), path);
    }

    // A level's comment lives in its file's map property "comment": read with the level (a
    // comment that is no text is left out), kept through the document's saves, also under another
    // name, changed by setComment, and back with the level an undone open replaced.
    void theCommentStaysWithTheLevel()
    {
        testsupport::TempWorkspace work;
        const QString picture = work.file(QStringLiteral("objects/a.bmp"));
        gfx::saveBmp(testsupport::patternPicture(4, 3), picture);
        Placement p = placed(QStringLiteral("a"), 1, 2);
        p.picturePath = picture;
        const QString first = work.file(QStringLiteral("objects/first.tmx"));
        level::saveLevel(first, {p}, {}, QStringLiteral("Первый этап: монеты"));
        QVERIFY(testsupport::readFile(first).contains("<property name=\"comment\" value=\"Первый этап: монеты\"/>"));

        level::OpenedLevel opened = level::openLevel(first);
        QCOMPARE(opened.comment, QStringLiteral("Первый этап: монеты"));
        QCOMPARE(opened.leftOut, QStringList());
        LevelDocument level;
        level.openLevel(QStringLiteral("открытие"), first, opened);
        QVERIFY(!level.needsName());
        const QString copy = work.file(QStringLiteral("objects/copy.tmx"));
        level.save(copy);
        QCOMPARE(level::openLevel(copy).comment, QStringLiteral("Первый этап: монеты"));
        level.setComment(QStringLiteral("другой"));
        level.save(copy);
        QCOMPARE(level::openLevel(copy).comment, QStringLiteral("другой"));

        const QString plain = work.file(QStringLiteral("objects/plain.tmx"));
        level::saveLevel(plain, {p});
        QVERIFY(!testsupport::readFile(plain).contains("comment"));
        level.openLevel(QStringLiteral("открытие"), plain, level::openLevel(plain));
        QCOMPARE(level.comment(), QString());
        level.history().undo();
        QCOMPARE(level.comment(), QStringLiteral("другой"));

        QByteArray text = testsupport::readFile(first);
        text.replace("<property name=\"comment\" value=", "<property name=\"comment\" type=\"int\" value=");
        text.replace("value=\"Первый этап: монеты\"", "value=\"7\"");
        QVERIFY(testsupport::writeFile(first, text));
        opened = level::openLevel(first);
        QCOMPARE(opened.comment, QString());
        QCOMPARE(opened.leftOut, QStringList{QStringLiteral("map properties")});
    }
};

QTEST_GUILESS_MAIN(LevelDocumentTest)
#include "test_leveldocument.moc"
