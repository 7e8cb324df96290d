// The editor's languages, walked over every window: Russian shows the editor's own texts exactly
// as they were written; English shows no Russian and fits every text into its control.
#include "textwalk.h"

#include "app/classicfont.h"
#include "app/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

using textwalk::Origin;
using textwalk::ShownText;
using textwalk::Walk;

namespace {

Walk walkIn(const QString &code)
{
    const language::Translations translations(code);
    return textwalk::walkEveryWindow();
}

QString line(const ShownText &shown)
{
    return shown.place + QLatin1Char('\t') + shown.text;
}

QList<ShownText> editorOnly(const Walk &walk)
{
    QList<ShownText> ours;
    for (const ShownText &shown : walk.texts)
        if (shown.origin == Origin::Editor)
            ours << shown;
    return ours;
}

// The editor's own texts as lines "place<TAB>text", in walk order.
QStringList editorTexts(const Walk &walk)
{
    QStringList lines;
    for (const ShownText &shown : editorOnly(walk))
        lines << line(shown);
    return lines;
}

QStringList readLines(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace

class LanguagesTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { applyClassicFont(); }

    void theLanguagesAreBuiltIn() { QCOMPARE(language::available(), (QStringList{QStringLiteral("en"), QStringLiteral("ru")})); }

    // Qt's own dialogs follow the language from Qt's translations; the editor's texts come from
    // its built-in one, and the source language needs none.
    void translationsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fileDialogLookIn");
        QTest::addColumn<QString>("menuFile");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Перейти к:") << QStringLiteral("Файл");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Look in:") << QStringLiteral("File");
    }

    void translationsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, fileDialogLookIn);
        QFETCH(QString, menuFile);
        {
            const language::Translations translations(code);
            QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), fileDialogLookIn);
            QCOMPARE(QCoreApplication::translate("MainWindow", "Файл"), menuFile);
        }
        // Gone with the object: the next language starts from the source texts.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Файл"), QStringLiteral("Файл"));
    }

    // The English of texts no walk shows (error messages, undo steps of every kind) holds no
    // Russian either, including the names of buttons a message refers to.
    void noEnglishTranslationHoldsRussian()
    {
        QFile file(QStringLiteral(BREVANTO_TRANSLATION_EN));
        QVERIFY(file.open(QIODevice::ReadOnly));
        QXmlStreamReader ts(&file);
        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        QStringList russian;
        int translations = 0;
        while (!ts.atEnd()) {
            ts.readNext();
            if (!ts.isStartElement() || ts.name() != QLatin1String("translation"))
                continue;
            // Plural forms are child elements of their translation.
            const QString text = ts.readElementText(QXmlStreamReader::IncludeChildElements);
            ++translations;
            if (text.contains(cyrillic))
                russian << text;
        }
        QVERIFY2(!ts.hasError(), qPrintable(ts.errorString()));
        QVERIFY(translations > 0);
        QVERIFY2(russian.isEmpty(), qPrintable(russian.join(QLatin1Char('\n'))));
    }

    // Every text of every window, in the order the walk meets them, is the text the editor was
    // written with; a difference shows the whole walk in russian-texts.actual beside the test.
    void russianShowsTheEditorsOwnTexts()
    {
        const Walk walk = walkIn(QStringLiteral("ru"));
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
        const QStringList expected = readLines(QStringLiteral(BREVANTO_TEXTS_RU));
        QVERIFY(!expected.isEmpty());
        const QStringList shown = editorTexts(walk);
        if (shown != expected) {
            QFile actual(QStringLiteral("russian-texts.actual"));
            if (actual.open(QIODevice::WriteOnly | QIODevice::Truncate))
                actual.write((shown.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8());
            for (qsizetype i = 0; i < std::min(shown.size(), expected.size()); ++i)
                QCOMPARE(shown[i], expected[i]);
            QCOMPARE(shown.size(), expected.size());
        }
    }

    // Under English no window shows a Cyrillic letter, the walk meets the same window parts as
    // under Russian, and every text of the editor fits its control. Where the described layout
    // already cuts the Russian text off (a narrow label, the "4" beside its radio button), the
    // English one may take no more than the Russian.
    void englishShowsNoRussianAndFits()
    {
        const Walk russian = walkIn(QStringLiteral("ru"));
        const Walk english = walkIn(QStringLiteral("en"));
        QVERIFY2(english.problems.isEmpty(), qPrintable(english.problems.join(QLatin1Char('\n'))));

        const QRegularExpression cyrillic(QStringLiteral("\\p{Cyrillic}"));
        QStringList russianShown;
        for (const ShownText &shown : english.texts)
            if (shown.text.contains(cyrillic))
                russianShown << line(shown);
        QVERIFY2(russianShown.isEmpty(), qPrintable(russianShown.join(QLatin1Char('\n'))));

        const QList<ShownText> ours = editorOnly(english);
        const QList<ShownText> described = editorOnly(russian);
        QCOMPARE(ours.size(), described.size());
        QStringList cutOff;
        for (qsizetype i = 0; i < ours.size(); ++i) {
            QCOMPARE(ours[i].place, described[i].place);
            const ShownText &shown = ours[i];
            if (shown.room >= 0 && shown.width > std::max(shown.room, described[i].width))
                cutOff << QStringLiteral("%1 (%2 px in %3 px)").arg(line(shown)).arg(shown.width).arg(shown.room);
        }
        QVERIFY2(cutOff.isEmpty(), qPrintable(cutOff.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"
