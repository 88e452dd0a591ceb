// Pictures of the main window, its tooltip, the loading window, the settings
// dialog and the About box, started
// on the prepared program folder (real data and engines). They are kept under
// the build folder for a reader to look at; nothing is compared.
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <filesystem>

#include "app/shell/about_dlg.h"
#include "app/shell/dialog_load.h"
#include "app/shell/tavelin_dlg.h"
#include "app/speech/dialog_set.h"
#include "gui_test_main.h"
#include "lexicon/reporter.h"
#include "message_box_watcher.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "program_picture.h"
#include "tests/support/models_required.h"

class MainWindowScreenshot : public QObject {
    Q_OBJECT

private slots:
    void picturesOfTheRealProgram() {
        const std::filesystem::path program = TAVELIN_BIN_DIR;
        if (!std::filesystem::exists(program / "data" / "mpun.dat"))
            QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        QTemporaryDir scratch;
        PlaceWindowForPictures(scratch, 1280, 800);
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(program.string()));

        platform::MessageBoxReporter reporter;
        lexicon::setReporter(&reporter);
        MessageBoxWatcher boxes;
        {
            CTavelinDlg window(program, (scratch.path() + "/Documents").toStdString());
            window.OnInitDialog();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            for (const QString& text : boxes.texts()) qInfo("reported at start: %s", qPrintable(text));
            QTest::qWait(1500);
            SaveProgramPicture(window, "main-window.png");

            DialogSet settings(window.speech(), &window);
            settings.show();
            QVERIFY(QTest::qWaitForWindowExposed(&settings));
            SaveProgramPicture(settings, "settings-dialog.png");

            QToolTip::showText(window.settingsButton()->mapToGlobal(QPoint(0, 34)),
                               window.settingsButton()->toolTip(), window.settingsButton());
            for (QWidget* top : QApplication::topLevelWidgets())
                if (top->inherits("QTipLabel") && top->isVisible()) SaveProgramPicture(*top, "settings-tooltip.png");
            QToolTip::hideText();

            // Drawn without being shown, so that its loader does not start.
            DialogLoad loading(program, scratch.path().toStdString(), &window);
            SaveProgramPicture(loading, "loading-window.png");

            CAboutDlg about(&window);
            about.show();
            QVERIFY(QTest::qWaitForWindowExposed(&about));
            SaveProgramPicture(about, "about-box.png");
        }
        lexicon::setReporter(nullptr);
        QDir::setCurrent(previous);
    }
};

TAVELIN_GUI_TEST_MAIN(MainWindowScreenshot)
#include "main_window_screenshot.moc"
