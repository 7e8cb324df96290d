// Map files are taken apart by a fast reader of plain XML that hands every other document to Qt's
// full XML reader. Both must read every document alike: the same map, or the same refusal at the
// same line and column. The table holds documents of both kinds, and says which the fast reader
// takes itself, so that it is known to be used for the files our writer writes (the Tiled tests
// check the same for the files Tiled writes).
#include "fuzz/readerchecks.h"
#include "graphics/error.h"
#include "mapfiles/mapreader.h"
#include "mapfiles/mapwriter.h"
#include "mapfiles/xmlsource.h"
#include "support/testsupport.h"

#include <QTemporaryDir>
#include <QTest>

namespace {

// The map's start tag, shared by every row built with map(); its width and height are also the
// ones the editor-written row gives its model map, and no row changes them.
const QByteArray mapStart = "<map version=\"1.10\" orientation=\"orthogonal\" width=\"921\" height=\"649\" tilewidth=\"1\" "
                            "tileheight=\"1\" infinite=\"0\">";
// One tileset of a single tile, id 0 of type "active"; with firstgid 1 it is the tile that gid 1
// names, so an object with gid 0 names none.
const QByteArray tileset = "<tileset firstgid=\"1\" name=\"objects\" tilewidth=\"20\" tileheight=\"20\" tilecount=\"1\" "
                           "columns=\"0\"><tile id=\"0\" type=\"active\"><image source=\"a.bmp\" width=\"20\" "
                           "height=\"20\"/></tile></tileset>";

// A map of one tile object whose layer holds `inside` after the object, with `declaration`
// first and `line` between the lines.
QByteArray map(const QByteArray &objectAttributes, const QByteArray &inside = QByteArray(),
               const QByteArray &declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", const QByteArray &line = "\n")
{
    // The pieces are joined by `line`, except `inside`, which follows the object's "/>" directly;
    // `line` also ends the document. With an empty declaration the document starts with a line
    // break and then the map tag.
    return declaration + line + mapStart + line + tileset + line + "<objectgroup id=\"1\" name=\"objects\">" + line
           + "<object id=\"1\" " + objectAttributes + "/>" + inside + line + "</objectgroup>" + line + "</map>" + line;
}

// The plain object: the only tile at 5, 25. Rows that need another attribute or value spell these
// three out again beside it, so each differs from the plain map only where its name says.
const QByteArray object = "gid=\"1\" x=\"5\" y=\"25\"";

} // namespace

// m_dir lives as long as the test object, so the paths the editor-written row names and the
// document.tmx each row writes all lie in one folder; each row overwrites document.tmx.
class PlainXmlTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // Each row is a whole document; plain is true when the fast reader must take it under
    // XmlReading::PlainOnly, reading it or refusing it with its own error, and false when it must
    // hand it on with UnsupportedXml.
    void readersAgree_data()
    {
        QTest::addColumn<QByteArray>("document");
        QTest::addColumn<bool>("plain"); // whether the fast reader takes it itself

        // A map built in the model and written by mapBytes, so the writer's own output is checked:
        // the tileset name needs & and < escaped, the group name holds quotes and a tab, the
        // property value a line break, and x is fractional.
        mapfiles::Map written;
        written.width = 921;
        written.height = 649;
        mapfiles::Tileset objects;
        objects.name = QStringLiteral("объекты & <другие>");
        objects.tiles.append({0, QStringLiteral("active"), {{QStringLiteral("object"), mapfiles::fileType,
                                                             m_dir.filePath(QStringLiteral("ходок.bvt"))}},
                              {m_dir.filePath(QStringLiteral("ходок.bmp")), 20, 20}, {}});
        written.tilesets.append(objects);
        mapfiles::ObjectGroup group;
        group.name = QStringLiteral("\"quoted\"\tname");
        mapfiles::MapObject one;
        one.id = 1;
        one.gid = 1;
        one.x = 5.25;
        one.y = 25;
        one.properties = {{QStringLiteral("note"), QString(), QStringLiteral("two\nlines")}};
        group.objects.append(one);
        written.objectGroups.append(group);
        QTest::newRow("written by the editor") << mapfiles::mapBytes(written, m_dir.filePath(QStringLiteral("m.tmx")))
                                               << true;

        // These two rows differ from the plain map only in the declaration and the line break, so
        // the readers must count lines alike whether a break is CR LF or CR alone.
        QTest::newRow("byte order mark, CR LF") << "\xEF\xBB\xBF" + map(object, "", "<?xml version=\"1.0\"?>", "\r\n")
                                                << true;
        QTest::newRow("CR alone") << map(object, "", "<?xml version='1.0' encoding='utf-8' standalone='no'?>", "\r")
                                  << true;
        QTest::newRow("no declaration") << map(object, "", "") << true;
        // Named, decimal and hexadecimal references in an attribute and in property text, one of
        // them to a character outside the BMP, together with raw CR LF and CR inside the text.
        QTest::newRow("references in values and text")
            << map("gid=\"1\" x=\"5\" y=\"25\" class=\"a &amp; b &lt;&gt; &quot;&apos; &#x41;&#66;&#10;\"",
                   "<properties><property name=\"t\">one &amp;\r\ntwo\rthree &#x1F600;</property></properties>")
            << true;
        QTest::newRow("line breaks and tabs in a value") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"a\r\nb\tc\nd\"") << true;
        QTest::newRow("comments everywhere")
            << map(object, "<!-- inside --><!---->", "<?xml version=\"1.0\"?><!-- before -->") + "<!-- after -->\n"
            << true;
        QTest::newRow("Cyrillic and emoji in values")
            << map("gid=\"1\" x=\"5\" y=\"25\" class=\"ходок \xF0\x9F\x98\x80\"") << true;
        // Whitespace of several kinds before and after =, single-quoted values and a space before
        // the tag's end all keep the document plain.
        QTest::newRow("spaces around =, single quotes") << map("gid = '1' x\n=\"5\" y=\t'25' ") << true;
        QTest::newRow("empty values") << map("gid=\"1\" x=\"\" y=\"25\"") << true;
        // Child elements inside a property's text still leave the document to the fast reader.
        QTest::newRow("property text with child elements")
            << map(object, "<properties><property name=\"p\">a<b>skipped</b>c</property></properties>") << true;

        // Refusals of plain documents, whose line and column the fast reader counts itself.
        QTest::newRow("refused after a byte order mark and CR LF")
            << "\xEF\xBB\xBF" + map("gid=\"1\" x=\"five\" y=\"25\"", "", "<?xml version=\"1.0\"?>", "\r\n") << true;
        // Each of the two characters takes four bytes in UTF-8, so the column of the refusal that
        // follows, at gid 0, depends on both readers counting them alike.
        QTest::newRow("refused after letters outside the BMP")
            << map("class=\"\xF0\x9F\x98\x80\xF0\x9F\x98\x80\" gid=\"0\" x=\"5\" y=\"25\"") << true;
        // The tag spans three lines with a CR LF among them, and 1e999 lies beyond the range of a
        // double, so the refusal comes after the tag's line breaks.
        QTest::newRow("refused after a multi-line tag") << map("gid=\"1\"\n  x=\"5\"\r\n  y=\"1e999\"") << true;
        // A two-cell CSV layer is put before the object group; its second cell, x, is the refused
        // one, after a CR LF inside the data.
        QTest::newRow("a refused cell after CSV text")
            << map(object, "", "").replace("<objectgroup", "<layer id=\"2\" name=\"g\" width=\"2\" height=\"1\"><data "
                                                            "encoding=\"csv\">\n1,\r\nx\n</data></layer><objectgroup")
            << true;

        // Documents left to the full reader, well-formed or not.
        QTest::newRow("DOCTYPE") << map(object, "", "<?xml version=\"1.0\"?><!DOCTYPE map>") << false;
        QTest::newRow("CDATA") << map(object, "<properties><property name=\"p\"><![CDATA[<x>]]></property></properties>")
                               << false;
        QTest::newRow("Latin-1") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"\xE9\"", "",
                                        "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>")
                                 << false;
        QTest::newRow("XML 1.1") << map(object, "", "<?xml version=\"1.1\"?>") << false;
        QTest::newRow("processing instruction") << map(object, "<?editor keep?>") << false;
        QTest::newRow("Cyrillic element name") << map(object, "<ходок/>") << false;
        QTest::newRow("undeclared entity") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"&nbsp;\"") << false;
        QTest::newRow("reference to a forbidden character") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"&#1;\"") << false;
        QTest::newRow("mismatched end tag") << map(object, "<a></b>") << false;
        QTest::newRow("second root") << map(object) + "<map/>" << false;
        QTest::newRow("text after the root") << map(object) + "x" << false;
        QTest::newRow("control character") << map(object, "\x01") << false;
        QTest::newRow("invalid UTF-8") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"\xC0\x80\"") << false;
        QTest::newRow("UTF-8 of a surrogate") << map(object, "\xED\xA0\x80") << false;
        QTest::newRow("U+FFFF") << map(object, "\xEF\xBF\xBF") << false;
        QTest::newRow("attribute twice") << map("gid=\"1\" x=\"5\" y=\"25\" x=\"6\"") << false;
        QTest::newRow("attributes without a space") << map("gid=\"1\"x=\"5\" y=\"25\"") << false;
        QTest::newRow("< in a value") << map("gid=\"1\" x=\"5\" y=\"25\" class=\"<\"") << false;
        QTest::newRow("]]> in text") << map(object, "]]>") << false;
        QTest::newRow("-- in a comment") << map(object, "<!-- a -- b -->") << false;
        // The XML declaration is only allowed as the very first bytes, so one space before it
        // makes the document not well-formed.
        QTest::newRow("declaration not at the start") << " " + map(object) << false;
        // The first 200 bytes end partway through the document.
        QTest::newRow("truncated") << map(object).left(200) << false;
        // A comment with no root element.
        QTest::newRow("only a comment") << QByteArray("<!-- nothing -->") << false;
        // The length is passed because the bytes hold zeros, which would end the literal if it
        // were read as a C string.
        QTest::newRow("UTF-16") << QByteArray("\xFF\xFE<\0m\0a\0p\0/\0>\0", 14) << false;
    }

    void readersAgree()
    {
        QFETCH(QByteArray, document);
        QFETCH(bool, plain);
        // An empty string means the fast and the full reader agreed on this document, whether both
        // read the same map or refused it at the same place.
        QCOMPARE(fuzz::checkMapXml(document), QString());

        const QString file = m_dir.filePath(QStringLiteral("document.tmx"));
        QVERIFY(testsupport::writeFile(file, document));
        // Starts true: a read that returns and a read that throws gfx::Error both mean the fast
        // reader took the document; only UnsupportedXml means it handed it on. Any other exception
        // propagates out of the test function.
        bool taken = true;
        try {
            mapfiles::readMap(file, mapfiles::XmlReading::PlainOnly);
        } catch (const mapfiles::UnsupportedXml &) {
            taken = false;
        } catch (const gfx::Error &) {
        }
        QCOMPARE(taken, plain);
    }
};

QTEST_GUILESS_MAIN(PlainXmlTest)
#include "test_plainxml.moc"
