// `cmake --install` into a fresh prefix: the editor, its desktop entry, icon and AppStream
// metadata land where desktops look for them, point at each other, and pass the validators.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString desktopEntry = QStringLiteral("share/applications/brevanto.desktop");
const QString metainfo = QStringLiteral("share/metainfo/org.brevanto.Brevanto.metainfo.xml");

struct Finished {
    int exitCode = -1;
    QString output; // stdout and stderr together
};

Finished run(const QString &program, const QStringList &arguments)
{
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    Finished result;
    if (!process.waitForFinished(120000)) {
        process.kill();
        process.waitForFinished();
        result.output = QStringLiteral("%1 did not finish: %2").arg(program, process.errorString());
        return result;
    }
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.output = QString::fromLocal8Bit(process.readAll());
    return result;
}

// The value of `key` in the [Desktop Entry] group of a desktop file.
QString desktopValue(const QString &text, const QString &key)
{
    const QRegularExpression line(QStringLiteral("^%1=(.*)$").arg(QRegularExpression::escape(key)),
                                  QRegularExpression::MultilineOption);
    return line.match(text).captured(1);
}

} // namespace

class InstallTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir m_prefix;

    QString installed(const QString &relative) const { return m_prefix.filePath(relative); }

    // A validator named by the Debian package that brings it; a missing one fails the test, since
    // scripts/install-deps.sh installs both.
    static QString validator(const QString &name, const char *package)
    {
        const QString path = QStandardPaths::findExecutable(name);
        if (path.isEmpty())
            qWarning("%s is missing: install the Debian package %s (scripts/install-deps.sh does)",
                     qPrintable(name), package);
        return path;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(m_prefix.isValid());
        const Finished install = run(QStringLiteral(BREVANTO_CMAKE),
                                     {QStringLiteral("--install"), QStringLiteral(BREVANTO_BUILD_DIR),
                                      QStringLiteral("--prefix"), m_prefix.path()});
        QVERIFY2(install.exitCode == 0, qPrintable(install.output));
    }

    void installedFiles_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<int>("iconSize"); // the PNG's side in pixels, 0 for other files
        QTest::newRow("editor") << QStringLiteral("bin/brevanto") << 0;
        QTest::newRow("desktop entry") << desktopEntry << 0;
        QTest::newRow("metainfo") << metainfo << 0;
        QTest::newRow("scalable icon") << QStringLiteral("share/icons/hicolor/scalable/apps/brevanto.svg") << 0;
        QTest::newRow("48 px icon") << QStringLiteral("share/icons/hicolor/48x48/apps/brevanto.png") << 48;
        QTest::newRow("256 px icon") << QStringLiteral("share/icons/hicolor/256x256/apps/brevanto.png") << 256;
    }

    void installedFiles()
    {
        QFETCH(QString, path);
        QFETCH(int, iconSize);
        const QFileInfo file(installed(path));
        QVERIFY2(file.isFile(), qPrintable(file.filePath()));
        QVERIFY(file.size() > 0);
        if (path.startsWith(QStringLiteral("bin/")))
            QVERIFY(file.isExecutable());
        if (iconSize > 0)
            QCOMPARE(QImage(file.filePath()).size(), QSize(iconSize, iconSize));
        if (path.endsWith(QStringLiteral(".svg"))) {
            QFile svg(file.filePath());
            QVERIFY(svg.open(QIODevice::ReadOnly));
            QVERIFY(svg.readAll().contains("<svg xmlns=\"http://www.w3.org/2000/svg\""));
        }
    }

    // The entry starts the installed program and names the installed icon; the metadata launches
    // that entry and provides that program.
    void filesPointAtEachOther()
    {
        QFile entryFile(installed(desktopEntry));
        QVERIFY(entryFile.open(QIODevice::ReadOnly));
        const QString entry = QString::fromUtf8(entryFile.readAll());
        const QString command = desktopValue(entry, QStringLiteral("Exec")).section(QLatin1Char(' '), 0, 0);
        QCOMPARE(command, QStringLiteral("brevanto"));
        QVERIFY(QFileInfo(installed(QStringLiteral("bin/") + command)).isExecutable());
        const QString icon = desktopValue(entry, QStringLiteral("Icon"));
        for (const QString &size : {QStringLiteral("48x48"), QStringLiteral("256x256")})
            QVERIFY2(QFileInfo::exists(installed(QStringLiteral("share/icons/hicolor/%1/apps/%2.png").arg(size, icon))),
                     qPrintable(icon));

        QFile metaFile(installed(metainfo));
        QVERIFY(metaFile.open(QIODevice::ReadOnly));
        const QString meta = QString::fromUtf8(metaFile.readAll());
        QVERIFY(meta.contains(QStringLiteral("<launchable type=\"desktop-id\">brevanto.desktop</launchable>")));
        QVERIFY(meta.contains(QStringLiteral("<binary>%1</binary>").arg(command)));
        QVERIFY(meta.contains(QStringLiteral("<id>org.brevanto.Brevanto</id>")));
    }

    void desktopEntryValidates()
    {
        const QString tool = validator(QStringLiteral("desktop-file-validate"), "desktop-file-utils");
        QVERIFY(!tool.isEmpty());
        const Finished check = run(tool, {installed(desktopEntry)});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // Hints and warnings are printed with a zero status; the entry has none.
        QVERIFY2(check.output.isEmpty(), qPrintable(check.output));
    }

    void metainfoValidates()
    {
        const QString tool = validator(QStringLiteral("appstreamcli"), "appstream");
        QVERIFY(!tool.isEmpty());
        const Finished check =
            run(tool, {QStringLiteral("validate"), QStringLiteral("--no-net"), installed(metainfo)});
        QVERIFY2(check.exitCode == 0, qPrintable(check.output));
        // The whole prefix: the metadata together with the desktop entry it launches.
        const Finished tree = run(tool, {QStringLiteral("validate-tree"), QStringLiteral("--no-net"), m_prefix.path()});
        QVERIFY2(tree.exitCode == 0, qPrintable(tree.output));
        QVERIFY2(tree.output.contains(QStringLiteral("org.brevanto.Brevanto.metainfo.xml")), qPrintable(tree.output));
    }
};

QTEST_GUILESS_MAIN(InstallTest)
#include "test_install.moc"
