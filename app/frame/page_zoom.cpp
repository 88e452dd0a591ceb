/*
 * Steps a zoom percentage through a sorted list and binds the zoom keys to it. RememberPageZoom
 * ties these to a browser and a stored setting: a key press reads the browser's present factor,
 * finds the next step, applies it and writes it back, and each load reads the setting again.
 */
#include "app/frame/page_zoom.h"

#include <QKeySequence>
#include <QShortcut>
#include <QWebEngineView>
#include <cmath>
#include <functional>

#include "platform/settings_store.h"

// From 120 a positive direction gives 125, any other 110. With no step left, percent itself comes
// back.
int NextZoom(std::span<const int> steps, int percent, int direction) {
    if (direction > 0) {
        for (int step : steps)
            if (step > percent) return step;
    } else {
        for (auto it = steps.rbegin(); it != steps.rend(); ++it)
            if (*it < percent) return *it;
    }
    return percent;
}

void AddZoomKeys(QWidget* page, std::span<const int> steps, std::function<int()> current,
                 std::function<void(int)> zoomTo) {
    auto add = [page](const QKeySequence& key, std::function<void()> command) {
        auto* shortcut = new QShortcut(key, page);
        // The keys act only while the focus is in this page, so several pages can bind the same
        // ones.
        shortcut->setContext(Qt::WidgetWithChildrenShortcut);
        QObject::connect(shortcut, &QShortcut::activated, page, command);
    };
    auto larger = [=] { zoomTo(NextZoom(steps, current(), 1)); };
    auto smaller = [=] { zoomTo(NextZoom(steps, current(), -1)); };
    // Ctrl+= is Ctrl + without Shift on most keyboards. Each key once: two
    // shortcuts of one key would both stay silent.
    add(QKeySequence(Qt::CTRL | Qt::Key_Plus), larger);
    add(QKeySequence(Qt::CTRL | Qt::Key_Equal), larger);
    add(QKeySequence(Qt::CTRL | Qt::Key_Minus), smaller);
    add(QKeySequence(Qt::CTRL | Qt::Key_0), [=] { zoomTo(kNormalZoom); });
}

void RememberPageZoom(QWidget* page, QWebEngineView* browser, const QString& setting) {
    auto stored = [setting] {
        int percent = platform::RegReadInt(setting).value_or(kNormalZoom);
        // A stored value below 50 or above 300 counts as 100; one between steps, such as 120, is
        // kept.
        return percent < kPageZoomSteps[0] || percent > std::end(kPageZoomSteps)[-1] ? kNormalZoom : percent;
    };
    browser->setZoomFactor(stored() / 100.0);
    // A new document may come with the engine's own size: the learner's wins.
    auto apply = [browser, stored] { browser->setZoomFactor(stored() / 100.0); };
    QObject::connect(browser, &QWebEngineView::loadStarted, browser, apply);
    QObject::connect(browser, &QWebEngineView::loadFinished, browser, apply);
    // Rounded, because a factor read back just under 1.1 would truncate to 109 and the next larger
    // step would be 110 again.
    AddZoomKeys(page, kPageZoomSteps, [browser] { return static_cast<int>(std::lround(browser->zoomFactor() * 100)); },
                [browser, setting](int percent) {
                    browser->setZoomFactor(percent / 100.0);
                    platform::RegWriteInt(setting, percent);
                });
}
