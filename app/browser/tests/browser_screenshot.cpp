// A picture of the browser tab on the prepared program folder (real data):
// a local Chinese page with the mouse-over pop-up open over a word. It is
// kept under the build folder for a reader to look at; nothing is compared.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineProfile>
#include <filesystem>

#include "app/browser/browser_dlg.h"
#include "app/frame/page_view.h"
#include "app/shell/tavelin_dlg.h"
#include "gui_test_main.h"
#include "lexicon/reporter.h"
#include "local_server.h"
#include "message_box_watcher.h"
#include "page_driver.h"
#include "platform/message_box.h"
#include "platform/settings_store.h"
#include "program_picture.h"
#include "tests/support/models_required.h"

namespace {

const QByteArray kPage =
    "<!DOCTYPE html><html><head><meta charset='utf-8'><title>新闻</title>"
    "<style>body { font-family: sans-serif; margin: 30px 40px; font-size: 20px; line-height: 1.8; }"
    "h1 { font-size: 28px; }</style></head><body>"
    "<h1>北京简介</h1>"
    "<p id='t'>北京是中华人民共和国的首都，也是全国的政治、文化和国际交往中心。</p>"
    "<p>北京有三千多年的建城史，故宫、长城和天坛都是世界文化遗产。每年有很多游客来这里旅游。</p>"
    "</body></html>";

// Traditional characters, as a page from Taiwan or Hong Kong has them.
const QByteArray kTraditionalPage =
    "<!DOCTYPE html><html><head><meta charset='utf-8'><title>學習</title>"
    "<style>body { font-family: sans-serif; margin: 30px 40px; font-size: 20px; line-height: 1.8; }</style></head>"
    "<body><p id='t'>我們一直在學習中文，經濟發展很快。</p></body></html>";

// The name of a picture of this run: "-dark" on a dark desktop (TAVELIN_DARK),
// and the scale under QT_SCALE_FACTOR, so that runs side by side keep theirs.
QByteArray PictureName(const char* name) {
    QByteArray picture(name);
    if (qEnvironmentVariableIsSet("TAVELIN_DARK")) picture += "-dark";
    if (const QByteArray scale = qgetenv("QT_SCALE_FACTOR"); !scale.isEmpty() && scale != "1") picture += "-" + scale + "x";
    return picture + ".png";
}

}  // namespace

class BrowserScreenshot : public QObject {
    Q_OBJECT

private slots:
    void popupOverAWord() {
        const std::filesystem::path program = TAVELIN_BIN_DIR;
        if (!std::filesystem::exists(program / "data" / "mpun.dat"))
            QSKIP_WITHOUT_MODELS("the program folder has no prepared data");
        InstallUrlSchemeHandler(QWebEngineProfile::defaultProfile(), new PageSchemeHandler(this));
        QTemporaryDir scratch;
        PlaceWindowForPictures(scratch, 1100, 720);
        const QString previous = QDir::currentPath();
        QDir::setCurrent(QString::fromStdString(program.string()));
        LocalServer server;
        server.setPage("/beijing.html", {kPage});
        server.setPage("/traditional.html", {kTraditionalPage});

        platform::MessageBoxReporter reporter;
        lexicon::setReporter(&reporter);
        MessageBoxWatcher boxes;
        {
            CTavelinDlg window(program, (scratch.path() + "/Documents").toStdString());
            window.OnInitDialog();
            window.show();
            QVERIFY(QTest::qWaitForWindowExposed(&window));
            auto* browser = static_cast<CBrowserDlg*>(window.page(CTavelinDlg::TabBrowser));
            QWebEngineView* view = browser->browser();
            // The built-in start page loads first.
            QTRY_VERIFY_WITH_TIMEOUT(!view->page()->isLoading() && browser->dictionaryBox()->isChecked(), 15000);
            // With a studied text and two favourites, as a learner's start page has them.
            window.RecordStudiedText(QStringLiteral("我们明天去北京学习汉语。"));
            {
                QFile favourites(scratch.path() + "/Documents/Tavelin/WebFavourites.txt");
                QVERIFY(favourites.open(QIODevice::WriteOnly));
                favourites.write("北京简介|||" + server.url("/beijing.html").toEncoded() + "\n學習|||" +
                                 server.url("/traditional.html").toEncoded() + "\n");
            }
            browser->OnHome();
            QTest::qWait(1500);
            SaveProgramPicture(window, PictureName("browser-start"));
            QVERIFY(page_driver::Load(view, server.url("/beijing.html")));
            QTRY_VERIFY(browser->dictionaryBox()->isChecked());
            // 中 of 中华人民共和国.
            page_driver::MoveTo(view, page_driver::CharacterCentre(view->page(), "t", 3));
            QTRY_COMPARE(browser->lastWord(), QStringLiteral("中华人民共和国"));
            QTest::qWait(1500);
            SaveProgramPicture(window, PictureName("browser-popup"));

            // 學 of 學習 and 濟 of 經濟發展 find their simplified words.
            QVERIFY(page_driver::Load(view, server.url("/traditional.html")));
            QTRY_VERIFY(browser->dictionaryBox()->isChecked());
            page_driver::MoveTo(view, page_driver::CharacterCentre(view->page(), "t", 5));
            QTRY_COMPARE(browser->lastWord(), QStringLiteral("学习"));
            page_driver::MoveTo(view, page_driver::CharacterCentre(view->page(), "t", 11));
            QTRY_COMPARE(browser->lastWord(), QStringLiteral("经济发展"));
            QTest::qWait(1500);
            SaveProgramPicture(window, PictureName("browser-traditional"));
            // Stepped on to the next word with the key.
            view->setFocus();
            QTest::keySequence(view->focusProxy(), CBrowserDlg::kNextWordKey);
            QTRY_VERIFY(browser->lastWord() != QStringLiteral("经济发展"));
            QTest::qWait(1500);
            SaveProgramPicture(window, PictureName("browser-stepped"));
        }
        lexicon::setReporter(nullptr);
        QDir::setCurrent(previous);
    }
};

TAVELIN_GUI_TEST_MAIN(BrowserScreenshot)
#include "browser_screenshot.moc"
