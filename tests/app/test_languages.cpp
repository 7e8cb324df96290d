// The editor's languages, walked over every window: Russian shows the editor's own texts exactly
// as they were written and no text in Latin letters only; English shows no Russian and fits every
// text into its control. The translation files hold what each language needs.
#include "textlanguage.h"
#include "textwalk.h"

#include "app/classicfont.h"
#include "app/language.h"

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>
#include <QTextStream>
#include <QXmlStreamReader>

using textwalk::Origin;
using textwalk::ShownText;
using textwalk::Walk;

namespace {

QString translationFile(const QString &code)
{
    return QStringLiteral(BREVANTO_TRANSLATIONS_DIR "/brevanto_%1.ts").arg(code);
}

// One message of a .ts file. A plural translation holds all its forms.
struct Entry {
    QString context;
    QString source;
    QString translation;
    bool finished = false;
};

QList<Entry> readEntries(const QString &path, QString *error)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        *error = file.errorString();
        return {};
    }
    QList<Entry> entries;
    QString context;
    QXmlStreamReader ts(&file);
    while (!ts.atEnd()) {
        ts.readNext();
        if (!ts.isStartElement())
            continue;
        const QStringView name = ts.name();
        if (name == u"name") {
            context = ts.readElementText();
        } else if (name == u"message") {
            entries.append({context, {}, {}, false});
        } else if (name == u"source" && !entries.isEmpty()) {
            entries.last().source = ts.readElementText();
        } else if (name == u"translation" && !entries.isEmpty()) {
            entries.last().finished = ts.attributes().value(QLatin1String("type")).isEmpty();
            entries.last().translation = ts.readElementText(QXmlStreamReader::IncludeChildElements);
        }
    }
    if (ts.hasError())
        *error = ts.errorString();
    return entries;
}

// %1 to %99 and %n, each once, as a message uses them.
QSet<QString> placeholders(const QString &text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(?:[1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = placeholder.globalMatch(text); it.hasNext();)
        found.insert(it.next().captured());
    return found;
}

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

    // Qt's own dialogs and the reasons Qt gives for a failed file follow the language from Qt's
    // translations; the editor's texts come from its built-in one. Russian keeps the texts written
    // in Russian and translates the error messages, which are written in English.
    void translationsFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("fileDialogLookIn");
        QTest::addColumn<QString>("noSuchFile");
        QTest::addColumn<QString>("menuFile");
        QTest::addColumn<QString>("cannotOpen");
        QTest::newRow("ru") << QStringLiteral("ru") << QStringLiteral("Перейти к:")
                            << QStringLiteral("Файл или каталог не существует") << QStringLiteral("Файл")
                            << QStringLiteral("Не удаётся открыть файл «%1»: %2");
        QTest::newRow("en") << QStringLiteral("en") << QStringLiteral("Look in:")
                            << QStringLiteral("No such file or directory") << QStringLiteral("File")
                            << QStringLiteral("Cannot open file \"%1\": %2");
    }

    void translationsFollowTheLanguage()
    {
        QFETCH(QString, code);
        QFETCH(QString, fileDialogLookIn);
        QFETCH(QString, noSuchFile);
        QFETCH(QString, menuFile);
        QFETCH(QString, cannotOpen);
        {
            const language::Translations translations(code);
            QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), fileDialogLookIn);
            QFile missing(QStringLiteral("/no/such/file"));
            QVERIFY(!missing.open(QIODevice::ReadOnly));
            QCOMPARE(missing.errorString(), noSuchFile);
            QCOMPARE(QCoreApplication::translate("MainWindow", "Файл"), menuFile);
            QCOMPARE(QCoreApplication::translate("Errors", "Cannot open file \"%1\": %2"), cannotOpen);
        }
        // Gone with the object: the next language starts from the source texts.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "Look in:"), QStringLiteral("Look in:"));
        QCOMPARE(QCoreApplication::translate("MainWindow", "Файл"), QStringLiteral("Файл"));
        QCOMPARE(QCoreApplication::translate("Errors", "Cannot open file \"%1\": %2"),
                 QStringLiteral("Cannot open file \"%1\": %2"));
    }

    // The translations of texts no walk shows (error messages, undo steps of every kind) are
    // written in their language too: the English holds no Russian, not even the names of buttons
    // a message refers to; the Russian holds no English sentence, but for the texts designers
    // know word for word. Every translation keeps its source's placeholders, so no message loses
    // the file or number it names.
    void translationsSpeakTheirLanguage_data()
    {
        QTest::addColumn<QString>("code");
        QTest::newRow("en") << QStringLiteral("en");
        QTest::newRow("ru") << QStringLiteral("ru");
    }

    void translationsSpeakTheirLanguage()
    {
        QFETCH(QString, code);
        QString error;
        const QList<Entry> entries = readEntries(translationFile(code), &error);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        QStringList wrong;
        int translated = 0;
        for (const Entry &entry : entries) {
            if (!entry.finished)
                continue;
            ++translated;
            const QString where = QStringLiteral("%1: %2 -> %3").arg(entry.context, entry.source, entry.translation);
            if (code == QLatin1String("en") && textlanguage::hasCyrillic(entry.translation))
                wrong << QStringLiteral("Russian in ") + where;
            if (code == QLatin1String("ru") && !textlanguage::keptAsWritten().contains(entry.translation)
                && !textlanguage::englishPhrases(entry.translation).isEmpty())
                wrong << QStringLiteral("English in ") + where;
            if (placeholders(entry.translation) != placeholders(entry.source))
                wrong << QStringLiteral("other placeholders in ") + where;
        }
        QVERIFY(translated > 0);
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong.join(QLatin1Char('\n'))));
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

    // Under Russian neither the editor nor Qt's dialogs show a text in Latin letters only, but
    // for the captions the layouts give word for word; file and folder names are the designer's
    // data, not texts of the interface.
    void russianShowsNoLatinOnlyText()
    {
        const Walk walk = walkIn(QStringLiteral("ru"));
        QVERIFY2(walk.problems.isEmpty(), qPrintable(walk.problems.join(QLatin1Char('\n'))));
        QStringList latin;
        for (const ShownText &shown : walk.texts)
            if (shown.origin != Origin::Data && textlanguage::hasLatin(shown.text) && !textlanguage::hasCyrillic(shown.text)
                && !textlanguage::keptAsWritten().contains(shown.text))
                latin << line(shown);
        QVERIFY2(latin.isEmpty(), qPrintable(latin.join(QLatin1Char('\n'))));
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

        QStringList russianShown;
        for (const ShownText &shown : english.texts)
            if (shown.origin != Origin::Data && textlanguage::hasCyrillic(shown.text))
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
