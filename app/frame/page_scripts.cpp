/*
 * Runs scripts in a web page and drops a result that arrives after the runner is gone, by testing
 * a weak reference to alive_.
 */
#include "app/frame/page_scripts.h"

#include <QVariant>
#include <QWebEnginePage>

void PageScripts::Run(const QString& code, std::function<void(const QVariant&)> done) {
    if (!done) return page_->runJavaScript(code);
    page_->runJavaScript(code, [alive = std::weak_ptr<char>(alive_), done = std::move(done)](const QVariant& result) {
        if (!alive.expired()) done(result);
    });
}
