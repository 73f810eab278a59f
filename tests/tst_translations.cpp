// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color_dialog/color_dialog.h"
#include "fakes.h"
#include "main_window/form1.h"
#include "support/translations.h"
#include "test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

using namespace Qt::StringLiterals;
using namespace tovrin::test;

class TestTranslations : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void cleanup();
    void dialogInGerman_data();
    void dialogInGerman();
    void everyLanguageIsComplete_data();
    void everyLanguageIsComplete();
    void codeStaysAsciiInTurkish();
    void namesInTheUsersLanguage();
    void missingCatalogFallsBackToEnglish();
};

void TestTranslations::cleanup()
{
    for (QTranslator *translator : qApp->findChildren<QTranslator *>()) {
        QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    QLocale::setDefault(QLocale::c());
}

void TestTranslations::dialogInGerman_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QString>("text");
    QTest::newRow("title") << u"colorDialog"_s << u"Farbe"_s;
    QTest::newRow("define button") << u"defineCustomColors"_s << u"Eigene Farben &definieren >>"_s;
    QTest::newRow("add button") << u"addToCustomColors"_s << u"Zu eigenen F&arben hinzufügen"_s;
    QTest::newRow("hex field's name") << u"hexEdit"_s << u"Hex"_s;
    QTest::newRow("red box's name") << u"redSpin"_s << u"Rot"_s;
    QTest::newRow("Qt's own Cancel") << u"Cancel"_s << u"Abbrechen"_s;
}

void TestTranslations::dialogInGerman()
{
    QFETCH(QString, objectName);
    installTranslations(*qApp, QLocale(QLocale::German, QLocale::Germany));
    ColorDialog dialog(nullptr);
    QString text;
    if (objectName == u"colorDialog"_s) {
        text = dialog.windowTitle();
    } else if (objectName == u"Cancel"_s) {
        const auto buttons = dialog.findChildren<QPushButton *>();
        for (QPushButton *button : buttons)
            if (!button->isDefault() && button->parent()->inherits("QDialogButtonBox"))
                text = button->text();
    } else {
        QWidget *widget = child<QWidget>(&dialog, objectName);
        auto *button = qobject_cast<QAbstractButton *>(widget);
        text = button ? button->text() : widget->accessibleName();
    }
    QTEST(text, "text");
}

void TestTranslations::everyLanguageIsComplete_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("credit");
    QTest::newRow("German") << QLocale(QLocale::German) << u"Vom Tovrin-Team"_s;
    QTest::newRow("French") << QLocale(QLocale::French) << u"Réalisé par l'équipe Tovrin"_s;
    QTest::newRow("Spanish") << QLocale(QLocale::Spanish) << u"Hecho por el equipo de Tovrin"_s;
    QTest::newRow("Brazilian Portuguese")
        << QLocale(QLocale::Portuguese, QLocale::Brazil) << u"Feito pela equipe Tovrin"_s;
}

void TestTranslations::everyLanguageIsComplete()
{
    QFETCH(QLocale, locale);
    installTranslations(*qApp, locale);
    Form1 window(new FakeChooser);
    // The program's name is the same in every language.
    QCOMPARE(window.windowTitle(), u"Tovrin Color Picker"_s);
    QTEST(child<QLabel>(&window, u"Label2"_s)->text(), "credit");

    // Nothing visible in the dialog is left in English ("Color" is also Spanish).
    ColorDialog dialog(nullptr);
    const QStringList english{u"&Basic colors:"_s, u"&Custom colors:"_s, u"&Pick Screen Color"_s,
                              u"Value slider"_s, u"New color"_s};
    QStringList shown{dialog.windowTitle()};
    for (QWidget *child : dialog.findChildren<QWidget *>()) {
        shown << child->accessibleName();
        if (auto *label = qobject_cast<QLabel *>(child))
            shown << label->text();
        if (auto *button = qobject_cast<QAbstractButton *>(child))
            shown << button->text();
    }
    for (const QString &text : english)
        QVERIFY2(!shown.contains(text), qPrintable(text));
}

void TestTranslations::codeStaysAsciiInTurkish()
{
    // Turkish upper-cases i to a dotted İ: the code's letters must not follow the locale.
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    installTranslations(*qApp, QLocale(QLocale::Turkish, QLocale::Turkey));
    auto *chooser = new FakeChooser;
    chooser->userChoice = 0xEFCDAB; // #ABCDEF
    Form1 window(chooser);
    window.show();
    child<QPushButton>(&window, u"FindColor"_s)->click();
    QTRY_COMPARE(child<QLineEdit>(&window, u"Label1"_s)->text(), u"0xABCDEFFF"_s);
    QCOMPARE(window.Hex_Blue_Color(), u"EF"_s);
}

void TestTranslations::namesInTheUsersLanguage()
{
    installTranslations(*qApp, QLocale(QLocale::French, QLocale::France));
    auto *chooser = new FakeChooser;
    chooser->userChoice = 0x4E3F32; // #323F4E
    Form1 window(chooser);
    window.show();
    child<QPushButton>(&window, u"FindColor"_s)->click();
    QCOMPARE(child<QWidget>(&window, u"Picture1"_s)->toolTip(), u"#323F4E, bleu marine"_s);
    auto *codeBox = child<QLineEdit>(&window, u"Label1"_s);
    QTRY_COMPARE(codeBox->toolTip(), u"bleu marine"_s);
    QVERIFY2(codeBox->accessibleDescription().startsWith(u"bleu marine. Code de la"_s),
             qPrintable(codeBox->accessibleDescription()));
    QCOMPARE(codeBox->text(), u"0x323F4EFF"_s);

    ColorDialog dialog(nullptr);
    dialog.prepare(QColor(0x32, 0x3F, 0x4E), true);
    QCOMPARE(child<QLabel>(&dialog, u"colorNameLine"_s)->text(), u"Bleu marine"_s);
}

void TestTranslations::missingCatalogFallsBackToEnglish()
{
    QTest::failOnWarning(QRegularExpression(u"."_s));
    installTranslations(*qApp, QLocale(QLocale::Swahili, QLocale::Kenya));
    ColorDialog dialog(nullptr);
    QCOMPARE(dialog.windowTitle(), u"Color"_s);
    QCOMPARE(child<QAbstractButton>(&dialog, u"defineCustomColors"_s)->text(),
             u"&Define Custom Colors >>"_s);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
