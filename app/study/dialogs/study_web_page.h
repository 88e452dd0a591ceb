// The page of a study or learning page's browser. Its navigation hook takes
// every "app:" address as a command: the navigation is cancelled and the
// verb is handed to the page dialog once the engine's event has returned.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>
#include <optional>

#include "app/study/html/app_address.h"

// The address as the page wrote it: percent-encoding undone once, so that an
// argument comes back exactly as the page's script encoded it.
std::optional<study::AppAddress> AppAddressOf(const QUrl& url);

class StudyWebPage : public QWebEnginePage {
public:
    using VerbHandler = std::function<void(const study::AppAddress&)>;

    StudyWebPage(VerbHandler handler, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    VerbHandler handler_;
};
