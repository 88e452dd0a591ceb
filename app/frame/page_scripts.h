// Scripts run in a page whose results reach the caller only while the runner
// lives. A page being destroyed answers its pending scripts with nothing, and
// by then whoever asked may be half destroyed itself.
#pragma once

#include <QString>
#include <functional>
#include <memory>

class QVariant;
class QWebEnginePage;

class PageScripts {
public:
    explicit PageScripts(QWebEnginePage* page) : page_(page) {}

    void Run(const QString& code, std::function<void(const QVariant&)> done = {});

private:
    QWebEnginePage* page_;
    std::shared_ptr<char> alive_ = std::make_shared<char>();
};
