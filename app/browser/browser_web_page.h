// The page of the browser tab. Its navigation hook cancels every "app:"
// address and hands it on once the engine's event has returned; any other
// navigation goes ahead and is reported. A request for a new window is
// turned into a navigation of this page.
#pragma once

#include <QUrl>
#include <QWebEnginePage>
#include <functional>

#include "app/study/html/app_address.h"

class BrowserWebPage : public QWebEnginePage {
public:
    struct Handlers {
        std::function<void(const study::AppAddress&)> verb;
        // Before any other navigation goes ahead; mainFrame is false for a frame's.
        std::function<void(const QUrl&, bool mainFrame)> navigating;
        // The address a new window asked for; empty when the engine did not give one.
        std::function<void(const QUrl&)> newWindow;
    };

    BrowserWebPage(Handlers handlers, QObject* parent);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;

private:
    Handlers handlers_;
};
