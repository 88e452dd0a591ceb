// A dark desktop palette reaches the pages: the template's dark rules apply
// to the colours the pages write and to those their script sets.
#include <QPalette>
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineView>

#include "app/study/html/beginner_page.h"
#include "app/study/html/page_template.h"
#include "dark_palette.h"
#include "gui_test_main.h"
#include "page_driver.h"
#include "platform/desktop_scheme.h"

using page_driver::Evaluate;

namespace {

// The id lets Style find the span later. The colour is written inline as six hex digits after the
// #, as the pages write it, so a dark rule has to override an inline style to pass.
QString Word(const char* id, const char* tag) {
    return QStringLiteral("<span id='%1' style='color: #%2'>书</span>")
        .arg(QString::fromLatin1(id), QString::fromStdU16String(std::u16string(study::PosColour(tag))));
}

}  // namespace

// Every page check reads the one document in view, which Qt Test has initTestCase load before the
// other slots wherever it is declared. The slots then run in declaration order, and that matters:
// coloursSetByScriptTakeTheirTwins turns the verb white, so wordColoursTakeTheirDarkTwins has to
// come before it.
class DarkSchemeTest : public QObject {
    Q_OBJECT

private:
    QWebEngineView view;

    // The computed style is what the browser paints after all rules are applied, given as an rgb()
    // string. Reading the element's own style would return the light colour that was written.
    QString Style(const QString& id, const char* property) {
        return Evaluate(view.page(), QStringLiteral("getComputedStyle(document.getElementById('%1'))['%2']")
                                         .arg(id, QString::fromLatin1(property)))
            .toString();
    }

private slots:
    void paletteDarknessIsTheWindowAgainstItsText() {
        QVERIFY(platform::IsDarkPalette(DarkPalette()));
        QPalette light;
        light.setColor(QPalette::Window, Qt::white);
        light.setColor(QPalette::WindowText, Qt::black);
        QVERIFY(!platform::IsDarkPalette(light));
    }

    void initTestCase() {
        // The phrase word sits inside a p0+0 span, the group that high('0+0') lights, while h1 has
        // class 1 for analyze('1').
        const QString body = Word("noun", "n") + Word("verb", "v") + Word("adjective", "a") + Word("other", "w") +
                             QStringLiteral("<div class='sentence_begin' id='d0'>x</div><span class='1' id='h1'>一</span>"
                                            "<span class='p0+0'>") + Word("phrase", "n") + QStringLiteral("</span>");
        // The placeholders get light-scheme colours, so a dark value read back later can't have
        // come from here.
        const std::u16string page = study::ApplyTemplate(study::kPageTemplate, body.toStdU16String(),
                                                         u"&<-BeginClauseBg->=E8E8E8&<-hsk1C->=FF0000&<-PhraseBg->=FFFF00");
        QSignalSpy loaded(&view, &QWebEngineView::loadFinished);
        view.setHtml(QString::fromStdU16String(page));
        QVERIFY(loaded.wait(15000));
    }

    void pageFollowsTheDarkPalette() {
        // Checked first because the page has to see the dark preference before any dark rule can
        // apply.
        QVERIFY(Evaluate(view.page(), "matchMedia('(prefers-color-scheme: dark)').matches").toBool());
        // The clause background went in as E8E8E8 and is shown as 2D2D2D.
        QCOMPARE(Style("d0", "backgroundColor"), QStringLiteral("rgb(45, 45, 45)"));
        QCOMPARE(Evaluate(view.page(), "getComputedStyle(document.body).backgroundColor").toString(),
                 QStringLiteral("rgb(30, 30, 30)"));
    }

    void wordColoursTakeTheirDarkTwins() {
        const std::pair<const char*, const char*> words[] = {{"noun", "rgb(106, 168, 255)"},
                                                             {"verb", "rgb(255, 107, 107)"},
                                                             {"adjective", "rgb(108, 207, 108)"},
                                                             {"other", "rgb(230, 230, 230)"}};
        for (auto [id, colour] : words) QCOMPARE(Style(id, "color"), QString::fromLatin1(colour));
    }

    // Speaking gives a word back its colours, an HSK level colours its words and a
    // phrase is lit, all through the script.
    void coloursSetByScriptTakeTheirTwins() {
        // 0066FF on E8E8E8 is a light pair, yet the noun must read 6AA8FF on 2D2D2D, the same blue
        // it had on loading.
        Evaluate(view.page(), "bridgeSetTextColours('noun', '#0066FF', '#E8E8E8')");
        QCOMPARE(Style("noun", "color"), QStringLiteral("rgb(106, 168, 255)"));
        QCOMPARE(Style("noun", "backgroundColor"), QStringLiteral("rgb(45, 45, 45)"));
        // White text has no darker twin and must stay white.
        Evaluate(view.page(), "bridgeSetTextColours('verb', '#FFFFFF', '#FF0000')");
        QCOMPARE(Style("verb", "color"), QStringLiteral("rgb(255, 255, 255)"));
        // Setting checked from script fires no change event, so analyze is called directly.
        Evaluate(view.page(), "document.getElementById('isAnalyzed1').checked = true; analyze('1')");
        QCOMPARE(Style("h1", "color"), QStringLiteral("rgb(255, 107, 107)"));
        // A phrase under the pointer keeps its words' colours on its own twin.
        Evaluate(view.page(), "high('0+0')");
        // A background isn't inherited, so this shows that the highlight reaches the inner word,
        // with FFFF00 turned into 5C5200.
        QCOMPARE(Style("phrase", "backgroundColor"), QStringLiteral("rgb(92, 82, 0)"));
        QCOMPARE(Style("phrase", "color"), QStringLiteral("rgb(106, 168, 255)"));
    }
};

int main(int argc, char** argv) {
    PrepareGuiTestProcess();
    QApplication app(argc, argv);
    // The palette must be in place before the test object exists, since its view member is built
    // with it. TAVELIN_GUI_TEST_MAIN goes dark only when TAVELIN_DARK is set.
    MakeDesktopDark(app);
    DarkSchemeTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "dark_scheme_test.moc"
