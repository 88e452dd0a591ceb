#include "app/study/dialogs/load_page_html.h"

#include <QBuffer>
#include <QHash>
#include <QUrl>
#include <QWebEngineUrlRequestJob>
#include <QWebEngineView>

namespace {

const QString kPagePath = QStringLiteral("/page/");

// The last text written into each browser, by the browser's number.
struct LoadedPages {
    QHash<QString, QByteArray> texts;
    quint64 nextBrowser = 1;
    quint64 nextLoad = 1;
};

LoadedPages& loadedPages() {
    static LoadedPages pages;
    return pages;
}

// A number of its own for each browser, kept while the browser lives.
QString browserNumber(QWebEngineView* browser) {
    static const char* const kProperty = "tavelinPageNumber";
    QVariant number = browser->property(kProperty);
    if (number.isValid()) return number.toString();
    QString assigned = QString::number(loadedPages().nextBrowser++);
    browser->setProperty(kProperty, assigned);
    QObject::connect(browser, &QObject::destroyed, [assigned] { loadedPages().texts.remove(assigned); });
    return assigned;
}

}  // namespace

void LoadPageHtml(QWebEngineView* browser, const std::u16string& text) {
    const QString number = browserNumber(browser);
    loadedPages().texts.insert(number, QString::fromStdU16String(text).toUtf8());
    // A new address for every load, so that nothing earlier is shown from a cache.
    browser->setUrl(QUrl(QStringLiteral("res://Tavelin.exe") + kPagePath + number + u'/' +
                         QString::number(loadedPages().nextLoad++)));
}

bool ServeLoadedPage(QWebEngineUrlRequestJob* job) {
    const QString path = job->requestUrl().path();
    if (!path.startsWith(kPagePath)) return false;
    const QString number = path.mid(kPagePath.size()).section(u'/', 0, 0);
    auto found = loadedPages().texts.constFind(number);
    if (found == loadedPages().texts.constEnd()) {
        job->fail(QWebEngineUrlRequestJob::UrlNotFound);
        return true;
    }
    auto* body = new QBuffer(job);
    body->setData(*found);
    body->open(QIODevice::ReadOnly);
    job->reply(QByteArrayLiteral("text/html"), body);
    return true;
}
