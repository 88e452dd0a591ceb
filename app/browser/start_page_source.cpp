/*
 * Answers requests for the start page with HTML from a replaceable function. While that function
 * is empty, or for another address, the request is left untouched and false is returned.
 */
#include "app/browser/start_page_source.h"

#include <QBuffer>
#include <QString>
#include <QUrl>
#include <QWebEngineUrlRequestJob>

#include "app/browser/core/start_page.h"

namespace {

std::function<std::u16string()>& Source() {
    static std::function<std::u16string()> source;
    return source;
}

}  // namespace

void SetStartPageSource(std::function<std::u16string()> source) { Source() = std::move(source); }

bool ServeStartPage(QWebEngineUrlRequestJob* job) {
    const QUrl address(QString::fromStdU16String(std::u16string(browser::kStartPageAddress)));
    // Query and fragment are cut off before comparing, so links within the page still match.
    if (job->requestUrl().adjusted(QUrl::RemoveFragment | QUrl::RemoveQuery) != address || !Source()) return false;
    // The job owns the buffer, because the reply is read after this function has returned.
    auto* body = new QBuffer(job);
    body->setData(QString::fromStdU16String(Source()()).toUtf8());
    body->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html"), body);
    return true;
}
