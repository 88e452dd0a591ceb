#include "app/study/dialogs/study_web_page.h"

#include <QTimer>
#include <QWebEngineProfile>

std::optional<study::AppAddress> AppAddressOf(const QUrl& url) {
    const QString address = QString::fromUtf8(QByteArray::fromPercentEncoding(url.toEncoded()));
    return study::ParseAppAddress(address.toStdU16String());
}

// The default profile is the one whose scheme handler lets "app:" and "res:" through.
StudyWebPage::StudyWebPage(VerbHandler handler, QObject* parent)
    : QWebEnginePage(QWebEngineProfile::defaultProfile(), parent), handler_(std::move(handler)) {}

bool StudyWebPage::acceptNavigationRequest(const QUrl& url, NavigationType, bool) {
    std::optional<study::AppAddress> address = AppAddressOf(url);
    if (!address) return true;
    // Verbs may speak or show message boxes; they run after the engine's call has returned.
    QTimer::singleShot(0, this, [this, verb = *address] { handler_(verb); });
    return false;
}
