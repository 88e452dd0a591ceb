// The real program on its prepared folder (engines and data/ of the build):
// the main window as it starts, with settings and learner lists in a scratch
// folder, and helpers that run script in a page and wait for it.
#pragma once

#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <filesystem>
#include <memory>

#include "app/frame/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "app/shell/url_schemes.h"
#include "app/study/dialogs/import_dlg.h"
#include "app/study/dialogs/study_page_dlg.h"
#include "lexicon/reporter.h"
#include "message_box_watcher.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"

class StudyProgram {
public:
    static std::filesystem::path Folder() { return TAVELIN_BIN_DIR; }
    static bool Prepared() {
        for (const char* model : {"mpun.dat", "ptnidx.dat", "Ci.dct", "EN.lm", "HskAll.txt"})
            if (!std::filesystem::exists(Folder() / "data" / model)) return false;
        return std::filesystem::exists(Folder() / "libsirvan.so") && std::filesystem::exists(Folder() / "libqelto.so");
    }

    // The learner's lists in the given Documents folder, which a later run may
    // reopen; by default a scratch folder of this run.
    explicit StudyProgram(const QString& documents = {}) : previous_(QDir::currentPath()) {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, scratch_.path() + "/settings");
        platform::RegWriteInt("WinMax", 0);
        platform::RegWriteInt("mx", 0);
        platform::RegWriteInt("my", 0);
        platform::RegWriteInt("cx", 1280);
        platform::RegWriteInt("cy", 860);
        QDir::setCurrent(QString::fromStdString(Folder().string()));
        InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), &schemes_);
        lexicon::setReporter(&reporter_);
        window = std::make_unique<CTavelinDlg>(
            Folder(), (documents.isEmpty() ? scratch_.path() + "/Documents" : documents).toStdString());
        window->OnInitDialog();
        window->show();
        exposed = QTest::qWaitForWindowExposed(window.get());
        for (int tab : {CTavelinDlg::TabBeginner, CTavelinDlg::TabAdvanced}) WatchAlerts(Page(tab));
    }
    ~StudyProgram() {
        window.reset();
        lexicon::setReporter(nullptr);
        QDir::setCurrent(previous_);
    }

    CImportDlg* TextPage() const { return static_cast<CImportDlg*>(window->page(CTavelinDlg::TabText)); }
    CStudyPageDlg* StudyPage(int tab) const { return static_cast<CStudyPageDlg*>(window->page(tab)); }
    QWebEnginePage* Page(int tab) const { return window->page(tab)->browser()->page(); }

    // The script's value, once the page has computed it.
    static QVariant Evaluate(QWebEnginePage* page, const QString& script) {
        QVariant value;
        bool done = false;
        page->runJavaScript(script, [&](const QVariant& result) {
            value = result;
            done = true;
        });
        for (int waited = 0; !done && waited < 10000; waited += 10) QTest::qWait(10);
        return value;
    }

    // Waits until the script gives true.
    static bool WaitFor(QWebEnginePage* page, const QString& script, int milliseconds = 20000) {
        for (int waited = 0; waited < milliseconds; waited += 50) {
            if (Evaluate(page, script).toBool()) return true;
            QTest::qWait(50);
        }
        return false;
    }

    // Waits until the study run's page is in the browser of the tab (not a page marked old).
    bool WaitForStudyPage(int tab) const {
        return WaitFor(Page(tab), QStringLiteral("document.readyState == 'complete' && location.href.indexOf('/page/') > 0"
                                                 " && !!document.getElementById('current_sen') && !document.body.dataset.old"));
    }

    bool Study(const QString& text) const {
        // The page on show loads first, the other after it: until then it shows the last run's page.
        for (int tab : {CTavelinDlg::TabBeginner, CTavelinDlg::TabAdvanced})
            Evaluate(Page(tab), QStringLiteral("if (document.body) document.body.dataset.old = '1'; true"));
        TextPage()->textEdit()->setPlainText(text);
        QTest::mouseClick(TextPage()->findChild<QWidget*>(QString::number(CImportDlg::IDC_STUDY)), Qt::LeftButton);
        return WaitForStudyPage(CTavelinDlg::TabBeginner) && WaitForStudyPage(CTavelinDlg::TabAdvanced);
    }

    std::unique_ptr<CTavelinDlg> window;
    bool exposed = false;
    MessageBoxWatcher boxes;

private:
    // Every alert a study page raises is counted in its window.alerts.
    static void WatchAlerts(QWebEnginePage* page) {
        QWebEngineScript watch;
        watch.setName(QStringLiteral("alert-watch"));
        watch.setInjectionPoint(QWebEngineScript::DocumentCreation);
        watch.setWorldId(QWebEngineScript::MainWorld);
        watch.setSourceCode(QStringLiteral("window.alerts = 0; window.alert = function () { window.alerts++; };"));
        page->scripts().insert(watch);
    }

    QTemporaryDir scratch_;
    QString previous_;
    PageSchemeHandler schemes_;
    platform::MessageBoxReporter reporter_;
};
