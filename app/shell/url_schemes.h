// The program's own address schemes. "app:" addresses are the pages' commands:
// each page cancels them before they load, but WebEngine blocks a scheme it
// does not know before the page sees the navigation, so both schemes are
// registered and handled. "res:" serves the program's pictures to its pages.
#pragma once

#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

class QWebEngineProfile;

// Before the QApplication is constructed.
void RegisterUrlSchemes();

class PageSchemeHandler : public QWebEngineUrlSchemeHandler {
public:
    using QWebEngineUrlSchemeHandler::QWebEngineUrlSchemeHandler;
    void requestStarted(QWebEngineUrlRequestJob* job) override;
};

void InstallUrlSchemeHandler(QWebEngineProfile* profile, PageSchemeHandler* handler);

// The text of a study page goes only to the program's own pages and to the
// browser control that loads it (no initiator); a visited page that asks for
// it gets nothing, so "res:" serves it the program's pictures alone.
bool ServesPageTextTo(const QUrl& initiator);
