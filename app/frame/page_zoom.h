// The learner's own size for a page: Ctrl +, Ctrl − and Ctrl+0 zoom the
// page's browser in steps, and the size is kept in the settings as a
// percentage ("zoom_beginner" = 125) for the next start.
#pragma once

#include <QString>
#include <functional>
#include <span>

class QWebEngineView;
class QWidget;

inline constexpr int kPageZoomSteps[] = {50, 67, 75, 90, 100, 110, 125, 150, 175, 200, 250, 300};
inline constexpr int kNormalZoom = 100;

// The step after percent in the direction (+1 larger, −1 smaller), among steps
// in increasing order; a percent between steps goes to the nearest step that
// way, and the ends stay where they are.
int NextZoom(std::span<const int> steps, int percent, int direction);

// Gives the page's keys to the browser and applies the stored size now and
// after every load.
void RememberPageZoom(QWidget* page, QWebEngineView* browser, const QString& setting);

// The same keys for a page that keeps its size itself: zoomTo gets the new percentage.
void AddZoomKeys(QWidget* page, std::span<const int> steps, std::function<int()> current,
                 std::function<void(int)> zoomTo);
