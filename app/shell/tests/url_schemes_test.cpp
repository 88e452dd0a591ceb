/*
 * Loads pictures from res addresses in a real web page and checks which origins may be given the
 * study pages' texts. The picture test installs the handler on its own profile, then reads back
 * the width the page saw, which covers the path from address to decoded picture.
 */
#include <QSignalSpy>
#include <QTest>
#include <QWebEnginePage>
#include <QWebEngineProfile>

#include "app/shell/url_schemes.h"
#include "gui_test_main.h"

namespace {

// Loads a page showing one picture and returns the picture's width as the page saw it.
int pictureWidth(QWebEngineProfile* profile, const QString& address) {
    QWebEnginePage page(profile);
    QSignalSpy loaded(&page, &QWebEnginePage::loadFinished);
    page.setHtml(QStringLiteral("<img id='p' src='%1'>").arg(address), QUrl(QStringLiteral("about:blank")));
    if (!loaded.wait(10000)) return -2;
    // -1 means not decided yet. A picture that failed counts as complete with width 0, which also
    // ends the loop. Fifty tries 50 ms apart allow about 2.5 seconds.
    int width = -1;
    for (int attempt = 0; attempt < 50 && width < 0; ++attempt) {
        page.runJavaScript(QStringLiteral("var p = document.getElementById('p'); p.complete ? p.naturalWidth : -1"),
                           [&width](const QVariant& result) { width = result.toInt(); });
        QTest::qWait(50);
    }
    return width;
}

}  // namespace

class UrlSchemesTest : public QObject {
    Q_OBJECT

private slots:
    void resAddressesServeTheProgramsPictures() {
        QWebEngineProfile profile;
        PageSchemeHandler handler;
        InstallUrlSchemeHandler(&profile, &handler);
        QCOMPARE(pictureWidth(&profile, "res://Tavelin.exe/probe.png"), 32);
        QCOMPARE(pictureWidth(&profile, "res://Tavelin.exe/missing.png"), 0);
        // %2F decodes to a slash, so this path climbs out of its folder; it must end like a
        // missing picture, with width 0.
        QCOMPARE(pictureWidth(&profile, "res://Tavelin.exe/..%2F..%2Fshell/settings.png"), 0);
    }

    void studyPageTextsGoOnlyToTheProgramsOwnPages() {
        QVERIFY(ServesPageTextTo(QUrl()));
        QVERIFY(ServesPageTextTo(QUrl("res://tavelin.exe")));
        // null is the written form of an opaque origin; as a URL it is not empty, so it must not
        // pass as QUrl() does.
        for (const char* visited : {"http://127.0.0.1:8080", "https://example.org", "file:///home", "null", "data:"})
            QVERIFY2(!ServesPageTextTo(QUrl(visited)), visited);
    }
};

TAVELIN_GUI_TEST_MAIN(UrlSchemesTest)
#include "url_schemes_test.moc"
