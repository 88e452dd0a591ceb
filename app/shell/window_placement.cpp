/*
 * Writes the window's geometry to the settings as it changes and puts it back later.
 * StartMaximised sets lock_, which holds the writes back until StateChanged sees the window come
 * back and runs restore; that moves the window and lets go of the lock once it has arrived or the
 * timer has run out. The owner has to forward the window's show, move, resize and state events.
 */
#include "app/shell/window_placement.h"

#include <QWidget>

#include "platform/settings_store.h"

namespace {

constexpr int kDefaultLeft = 20;
constexpr int kDefaultTop = 50;
// A window manager reports a restored window's geometry some time after its
// state; until the window has reached the restored place nothing is stored.
constexpr int kRestoreSettleMilliseconds = 1000;

constexpr Qt::WindowStates kNotRestored = Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen;

}  // namespace

WindowPlacement::WindowPlacement(QWidget& window, QSize normalSize, std::function<void()> placed)
    : window_(window), placed_(std::move(placed)), lastNormalSize_(normalSize) {
    restoreSettle_.setSingleShot(true);
    QObject::connect(&restoreSettle_, &QTimer::timeout, &window_, [this] { endRestore(); });
}

bool WindowPlacement::StartMaximised() {
    const std::optional<std::int32_t> winMax = platform::RegReadInt(QStringLiteral("WinMax"));
    lock_ = !winMax || *winMax == 1;
    if (lock_) window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
    return lock_;
}

// The placement is taken before the window appears, so that it opens in place
// (and a dialog's own centring does not apply).
bool WindowPlacement::BeforeShow(bool showing) {
    if (!showing || window_.isVisible() || window_.isMaximized()) return false;
    applyStored();
    return true;
}

bool WindowPlacement::storesPlacement() const {
    return window_.isVisible() && !(window_.windowState() & kNotRestored) && !lock_;
}

QRect WindowPlacement::applyStored() {
    const QRect target(platform::RegReadInt(QStringLiteral("mx")).value_or(kDefaultLeft),
                       platform::RegReadInt(QStringLiteral("my")).value_or(kDefaultTop),
                       platform::RegReadInt(QStringLiteral("cx")).value_or(lastNormalSize_.width()),
                       platform::RegReadInt(QStringLiteral("cy")).value_or(lastNormalSize_.height()));
    window_.setGeometry(target);
    placed_();
    // Qt enlarges a geometry below the minimum size, so the place to wait for is enlarged
    // likewise: a stored 300 by 200 with a minimum of 400 by 300 ends as 400 by 300. Without this,
    // restore would wait for a size that never comes.
    return QRect(target.topLeft(), target.size().expandedTo(window_.minimumSize()));
}

void WindowPlacement::restore() {
    // restoreTarget_ is not set yet, so the lock alone keeps the move and resize events of
    // setGeometry from being stored.
    lock_ = true;
    const QRect target = applyStored();
    if (window_.geometry() == target) {
        endRestore();
        return;
    }
    restoreTarget_ = target;
    restoreSettle_.start(kRestoreSettleMilliseconds);
}

// Also the timer's way out: a window manager that puts the window elsewhere would otherwise keep
// the lock held.
void WindowPlacement::endRestore() {
    restoreSettle_.stop();
    restoreTarget_.reset();
    lock_ = false;
}

bool WindowPlacement::settlingRestore() {
    if (!restoreTarget_) return false;
    if (window_.geometry() == *restoreTarget_) endRestore();
    // True even for the event that reaches the target: that geometry came from the settings and
    // needs no writing.
    return true;
}

void WindowPlacement::Moved() {
    if (settlingRestore() || !storesPlacement()) return;
    platform::RegWriteInt(QStringLiteral("mx"), window_.geometry().x());
    platform::RegWriteInt(QStringLiteral("my"), window_.geometry().y());
}

void WindowPlacement::Resized() {
    // Kept up to date even when nothing is stored, as applyStored falls back on it when "cx" or
    // "cy" is missing.
    if (!(window_.windowState() & kNotRestored)) lastNormalSize_ = window_.size();
    if (settlingRestore() || !storesPlacement()) return;
    platform::RegWriteInt(QStringLiteral("cx"), window_.width());
    platform::RegWriteInt(QStringLiteral("cy"), window_.height());
}

bool WindowPlacement::StateChanged(Qt::WindowStates before) {
    if (!(before & (Qt::WindowMaximized | Qt::WindowMinimized)) || (window_.windowState() & kNotRestored)) return false;
    restore();
    return true;
}

void WindowPlacement::StoreMaximised() { platform::RegWriteInt(QStringLiteral("WinMax"), window_.isMaximized() ? 1 : 0); }
