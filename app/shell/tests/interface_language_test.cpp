/*
 * Checks which language the About box appears in after InstallInterfaceLanguage is called for a
 * locale. Each case keeps its own translator and builds a new dialog after every change.
 */
#include <QLabel>
#include <QTest>

#include "app/shell/about_dlg.h"
#include "app/shell/interface_language.h"
#include "gui_test_main.h"

namespace {

// The label is found by its object name, the control number as text.
QString versionText(const CAboutDlg& about) {
    return about.findChild<QLabel*>(QString::number(CAboutDlg::IDC_VERSION))->text();
}

}  // namespace

class InterfaceLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void englishWithoutACatalogue() {
        QTranslator translator;
        QVERIFY(!InstallInterfaceLanguage(translator, QLocale(QLocale::English, QLocale::UnitedStates)));
        const CAboutDlg about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tavelin"));
    }

    // The catalogue translates a handful of strings; the rest stay English.
    void chineseFromTheProgramsCatalogue() {
        QTranslator translator;
        QVERIFY(InstallInterfaceLanguage(translator, QLocale(QLocale::Chinese, QLocale::China)));
        {
            // The version line has no translation, so it stays English beside a Chinese title.
            const CAboutDlg about(nullptr);
            QCOMPARE(about.windowTitle(), QStringLiteral("关于 Tavelin"));
            QCOMPARE(versionText(about), QStringLiteral("Tavelin, Version 3.2"));
        }
        // With the translator removed, a newly built dialog must be English again.
        QCoreApplication::removeTranslator(&translator);
        const CAboutDlg about(nullptr);
        QCOMPARE(about.windowTitle(), QStringLiteral("About Tavelin"));
    }
};

TAVELIN_GUI_TEST_MAIN(InterfaceLanguageTest)
#include "interface_language_test.moc"
