#include "app/browser/browser_web_page.h"

#include <QTimer>
#include <QWebEngineNewWindowRequest>
#include <QWebEngineProfile>

#include "app/study/dialogs/study_web_page.h"

// The default profile is the one whose scheme handler lets "app:" and "res:" through.
BrowserWebPage::BrowserWebPage(Handlers handlers, QObject* parent)
    : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), handlers_(std::move(handlers)) {
    // Not opened anywhere, the request is cancelled.
    connect(this, &QWebEnginePage::newWindowRequested, this,
            [this](QWebEngineNewWindowRequest& request) { handlers_.newWindow(request.requestedUrl()); });
}

bool BrowserWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool isMainFrame) {
    std::optional<study::AppAddress> address = AppAddressOf(url);
    if (!address) {
        handlers_.navigating(url, isMainFrame);
        return true;
    }
    // Verbs speak or show message boxes; they run after the engine's call has returned.
    QTimer::singleShot(0, this, [this, verb = *address] { handlers_.verb(verb); });
    return false;
}
