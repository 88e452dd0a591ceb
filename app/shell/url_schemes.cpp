/*
 * Registers the two schemes with WebEngine and answers their requests. One handler is installed
 * for both, but it serves res: alone: it offers the request to the study page text first, when the
 * initiator may have it, and falls back to the file named by resourcePath. Registration has to
 * come before the application object, installation once a profile exists.
 */
#include "app/shell/url_schemes.h"

#include <QFile>
#include <QMimeDatabase>
#include <QWebEngineProfile>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineUrlScheme>

#include "app/browser/start_page_source.h"
#include "app/resources/page_pictures.h"
#include "app/study/dialogs/load_page_html.h"

namespace {

const QByteArray kAppScheme = QByteArrayLiteral("app");
const QByteArray kResScheme = QByteArrayLiteral("res");

// "res://Tavelin.exe/#2000" is picture 2000; "res://Tavelin.exe/name" the Qt resource ":/res/name".
QString resourcePath(const QUrl& url) {
    const QString picture = PagePicturePath(url);
    return picture.isEmpty() ? QStringLiteral(":/res") + url.path() : picture;
}

}  // namespace

void RegisterUrlSchemes() {
    // "app:lookup?12" has no host; pages of any origin navigate to it, so it is not a local scheme.
    QWebEngineUrlScheme app(kAppScheme);
    app.setSyntax(QWebEngineUrlScheme::Syntax::Path);
    QWebEngineUrlScheme::registerScheme(app);

    // Secure, so that pictures on https pages are not blocked as mixed content.
    QWebEngineUrlScheme res(kResScheme);
    res.setSyntax(QWebEngineUrlScheme::Syntax::Host);
    res.setFlags(QWebEngineUrlScheme::SecureScheme | QWebEngineUrlScheme::CorsEnabled);
    QWebEngineUrlScheme::registerScheme(res);
}

void PageSchemeHandler::requestStarted(QWebEngineUrlRequestJob* job) {
    const QUrl url = job->requestUrl();
    // A request for app: ends here, as that scheme has nothing to load. Refusing ".." keeps the
    // path below ":/res".
    if (url.scheme().toLatin1() != kResScheme || url.path().contains(QStringLiteral(".."))) {
        job->fail(QWebEngineUrlRequestJob::RequestDenied);
        return;
    }
    // True from either call means the job has been answered, so nothing more may reply to it.
    if (ServesPageTextTo(job->initiator()) && (ServeLoadedPage(job) || ServeStartPage(job))) return;
    // The job owns the file, because reply returns before the device has been read.
    auto* file = new QFile(resourcePath(url), job);
    if (!file->open(QIODevice::ReadOnly)) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return;
    }
    job->reply(QMimeDatabase().mimeTypeForFile(file->fileName()).name().toLatin1(), file);
}

bool ServesPageTextTo(const QUrl& initiator) {
    return initiator.isEmpty() || initiator.scheme().toLatin1() == kResScheme;
}

void InstallUrlSchemeHandler(QWebEngineProfile* profile, PageSchemeHandler* handler) {
    profile->installUrlSchemeHandler(kAppScheme, handler);
    profile->installUrlSchemeHandler(kResScheme, handler);
}
