#include "level/contrklav.h"
#include "level/movementtype.h"
#include "level/selectkey.h"
#include "levelfixture.h"
#include "support/testsupport.h"
#include "widgets/speedbutton.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QSet>
#include <QSlider>
#include <QTest>

#include <memory>

using namespace levelfixture;

namespace {
// Presses a key button of the next key chooser, or closes it with its close box when `button`
// is empty.
void answerKeyChooser(const QString &button)
{
    whenModalOf<TfmSelectKey>([button](TfmSelectKey *keys) {
        if (button.isEmpty())
            keys->close();
        else
            QTest::mouseClick(keys->findChild<ui::SpeedButton *>(button), Qt::LeftButton);
    });
}

// Clicks an edit of the key-control settings, letting the next key chooser answer with
// `button`; returns the edit's text afterwards.
QString chooseKey(QLineEdit *edit, const QString &button)
{
    answerKeyChooser(button);
    QTest::mouseClick(edit, Qt::LeftButton);
    return edit->text();
}
} // namespace

class TestMovementDialogs : public QObject {
    Q_OBJECT

    std::unique_ptr<testsupport::ErrorRecorder> errors;

private slots:
    void init() { errors = std::make_unique<testsupport::ErrorRecorder>(); }
    void cleanup()
    {
        QVERIFY(errors->messages.isEmpty());
        errors.reset();
    }

    void keyButtonSetsItsCodeAndCloses_data()
    {
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("code");
        QTest::newRow("left soft key") << QStringLiteral("SpeedButton1") << QStringLiteral("ls");
        QTest::newRow("right soft key") << QStringLiteral("SpeedButton6") << QStringLiteral("rs");
        QTest::newRow("up") << QStringLiteral("SpeedButton3") << QStringLiteral("vv");
        QTest::newRow("left") << QStringLiteral("SpeedButton2") << QStringLiteral("vl");
        QTest::newRow("centre") << QStringLiteral("SpeedButton19") << QStringLiteral("enter");
        QTest::newRow("right") << QStringLiteral("SpeedButton4") << QStringLiteral("vp");
        QTest::newRow("down") << QStringLiteral("SpeedButton5") << QStringLiteral("vn");
        QTest::newRow("1") << QStringLiteral("SpeedButton7") << QStringLiteral("1");
        QTest::newRow("2") << QStringLiteral("SpeedButton8") << QStringLiteral("2");
        QTest::newRow("3") << QStringLiteral("SpeedButton9") << QStringLiteral("3");
        QTest::newRow("4") << QStringLiteral("SpeedButton12") << QStringLiteral("4");
        QTest::newRow("5") << QStringLiteral("SpeedButton11") << QStringLiteral("5");
        QTest::newRow("6") << QStringLiteral("SpeedButton10") << QStringLiteral("6");
        QTest::newRow("7") << QStringLiteral("SpeedButton15") << QStringLiteral("7");
        QTest::newRow("8") << QStringLiteral("SpeedButton14") << QStringLiteral("8");
        QTest::newRow("9") << QStringLiteral("SpeedButton13") << QStringLiteral("9");
        QTest::newRow("star") << QStringLiteral("SpeedButton18") << QStringLiteral("*");
        QTest::newRow("0") << QStringLiteral("SpeedButton17") << QStringLiteral("0");
        QTest::newRow("hash") << QStringLiteral("SpeedButton16") << QStringLiteral("#");
    }
    void keyButtonSetsItsCodeAndCloses()
    {
        QFETCH(QString, button);
        QFETCH(QString, code);
        auto keys = std::make_unique<TfmSelectKey>();
        QCOMPARE(TfmSelectKey::instance, keys.get());
        QVERIFY(keys->SelectedKey.isEmpty());
        whenModalOf<TfmSelectKey>([button](TfmSelectKey *dialog) {
            QTest::mouseClick(dialog->findChild<ui::SpeedButton *>(button), Qt::LeftButton);
        });
        keys->exec();
        QVERIFY(!keys->isVisible());
        QCOMPARE(keys->SelectedKey, code);
        // Digits yield their own captions.
        const QString caption = keys->findChild<ui::SpeedButton *>(button)->text();
        if (caption.size() == 1)
            QCOMPARE(caption, code);
    }

    void everyKeyButtonYieldsADistinctCode()
    {
        QSet<QString> codes;
        for (int n = 1; n <= 19; ++n) {
            TfmSelectKey keys;
            auto *button = keys.findChild<ui::SpeedButton *>(QStringLiteral("SpeedButton%1").arg(n));
            QVERIFY(button);
            keys.show();
            QTest::mouseClick(button, Qt::LeftButton);
            QVERIFY(!keys.isVisible());
            QVERIFY2(!keys.SelectedKey.isEmpty(), qPrintable(button->objectName()));
            codes.insert(keys.SelectedKey);
        }
        QCOMPARE(codes.size(), 19);
    }

    void keyChooserStaysOnTheScreen()
    {
        TfmSelectKey keys;
        keys.show();
        QVERIFY(QTest::qWaitForWindowExposed(&keys));
        const QRect area = keys.screen()->availableGeometry();
        QVERIFY2(area.contains(keys.frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4 in %5x%6").arg(keys.frameGeometry().x()).arg(keys.frameGeometry().y()).arg(keys.frameGeometry().width()).arg(keys.frameGeometry().height()).arg(area.width()).arg(area.height())));
    }

    void editShowsTheChosenKey_data()
    {
        QTest::addColumn<QString>("edit");
        for (const char *name : {"Edit1", "Edit2", "Edit3", "Edit4"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void editShowsTheChosenKey()
    {
        QFETCH(QString, edit);
        TfmsbContrKlav settings;
        auto *field = settings.findChild<QLineEdit *>(edit);
        QVERIFY(field);
        QVERIFY(field->isReadOnly());
        QCOMPARE(chooseKey(field, QStringLiteral("SpeedButton3")), QStringLiteral("vv"));
        // A second choice replaces the first; the edit never holds two codes.
        QCOMPARE(chooseKey(field, QStringLiteral("SpeedButton17")), QStringLiteral("0"));
        // The close box leaves no key: the edit empties.
        QCOMPARE(chooseKey(field, QString()), QString());
    }

    void editsCannotBeTypedInto()
    {
        TfmsbContrKlav settings;
        settings.show();
        QCOMPARE(chooseKey(settings.Edit1, QStringLiteral("SpeedButton5")), QStringLiteral("vn"));
        settings.Edit1->setFocus();
        QTest::keyClicks(settings.Edit1, QStringLiteral("abc"));
        QTest::keyClick(settings.Edit1, Qt::Key_Backspace);
        QCOMPARE(settings.Edit1->text(), QStringLiteral("vn"));
        QTest::keyClicks(settings.Edit2, QStringLiteral("xy"));
        QVERIFY(settings.Edit2->text().isEmpty());
    }

    // However the settings close, the chooser that opened them closes as well.
    void chooserClosesWithTheSettings_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Да") << QStringLiteral("SpeedButton1");
        QTest::newRow("Отмена") << QStringLiteral("SpeedButton2");
        QTest::newRow("close box") << QString();
    }
    void chooserClosesWithTheSettings()
    {
        QFETCH(QString, how);
        TfmMovementType chooser;
        TfmsbContrKlav *opened = nullptr;
        whenModalOf<TfmMovementType>([](TfmMovementType *dialog) { dialog->sbContrKlav->click(); });
        whenModalOf<TfmsbContrKlav>([&](TfmsbContrKlav *settings) {
            opened = settings;
            if (how.isEmpty())
                settings->close();
            else
                QTest::mouseClick(settings->findChild<ui::SpeedButton *>(how), Qt::LeftButton);
        });
        chooser.exec();
        QVERIFY(opened);
        QCOMPARE(opened->parent(), &chooser);
        QVERIFY(!opened->isVisible());
        QVERIFY(!chooser.isVisible());
    }

    // Every opening builds the settings anew: whatever was chosen before is gone.
    void reopenedSettingsStartAtSpeedZeroAndEmptyEdits()
    {
        QList<TfmsbContrKlav *> seen;
        for (int round = 0; round < 2; ++round) {
            TfmMovementType chooser;
            whenModalOf<TfmMovementType>([](TfmMovementType *dialog) { dialog->sbContrKlav->click(); });
            whenModalOf<TfmsbContrKlav>([&](TfmsbContrKlav *settings) {
                seen << settings;
                QCOMPARE(TfmsbContrKlav::instance, settings);
                QCOMPARE(settings->TrackBar1->value(), 0);
                QCOMPARE(settings->TrackBar1->minimum(), 0);
                QCOMPARE(settings->TrackBar1->maximum(), 100);
                for (QLineEdit *edit : {settings->Edit1, settings->Edit2, settings->Edit3, settings->Edit4})
                    QVERIFY(edit->text().isEmpty());
                settings->TrackBar1->setValue(70);
                chooseKey(settings->Edit1, QStringLiteral("SpeedButton2"));
                chooseKey(settings->Edit4, QStringLiteral("SpeedButton16"));
                settings->SpeedButton1->click();
            });
            chooser.exec();
        }
        QCOMPARE(seen.size(), 2);
        QVERIFY(seen[0] != seen[1]);
    }

    void inertAndDisabledButtonsLeaveTheChooserOpen()
    {
        TfmMovementType chooser;
        QCOMPARE(TfmMovementType::instance, &chooser);
        bool stillOpen = false;
        bool nothingElseOpened = false;
        whenModalOf<TfmMovementType>([&](TfmMovementType *dialog) {
            for (ui::SpeedButton *button : {dialog->sbContrMouse, dialog->sbContrCar, dialog->sbContrplatform,
                                            dialog->sbContrball}) {
                QVERIFY(!button->isEnabled());
                QTest::mouseClick(button, Qt::LeftButton);
            }
            QTest::mouseClick(dialog->sbContrStatic, Qt::LeftButton);
            QTest::mouseClick(dialog->sbContrWay, Qt::LeftButton);
            stillOpen = dialog->isVisible();
            nothingElseOpened = QApplication::activeModalWidget() == dialog;
            QTest::mouseClick(dialog->BitBtn1, Qt::LeftButton);
        });
        chooser.exec();
        QVERIFY(stillOpen);
        QVERIFY(nothingElseOpened);
        QVERIFY(!chooser.isVisible());
    }
};

QTEST_MAIN(TestMovementDialogs)
#include "test_movementdialogs.moc"
