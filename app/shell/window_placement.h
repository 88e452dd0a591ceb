// The main window's place in the settings: "mx", "my", "cx" and "cy" follow
// every move and size change of the restored window, "WinMax" whether it was
// maximised at the end. A maximised window, and one still on its way back
// from maximised, stores nothing.
#pragma once

#include <QRect>
#include <QSize>
#include <QTimer>
#include <functional>
#include <optional>

class QWidget;

class WindowPlacement {
public:
    // placed runs whenever the window has been moved to the stored place.
    WindowPlacement(QWidget& window, QSize normalSize, std::function<void()> placed);

    // Maximises the window when "WinMax" is missing or 1; true when it did.
    bool StartMaximised();
    // Before the window first appears; true when it was moved to the stored place.
    bool BeforeShow(bool showing);
    void Moved();
    void Resized();
    // After a change of the window's state; true when the window came back from maximised or minimised.
    bool StateChanged(Qt::WindowStates before);
    void StoreMaximised();

private:
    bool storesPlacement() const;
    // Moves the window to the stored (or default) place; returns where it went.
    QRect applyStored();
    void restore();
    void endRestore();
    // True while a restore is still under way; ends it once the window is in place.
    bool settlingRestore();

    QWidget& window_;
    std::function<void()> placed_;
    bool lock_ = false;
    // While a restore is under way: the rectangle it moves the window to.
    std::optional<QRect> restoreTarget_;
    QTimer restoreSettle_;
    QSize lastNormalSize_;
};
