/*
 * Refills itself whenever it is about to open and asks for the history anew each time, so it can
 * be built before the history exists.
 */
#include "app/shell/recent_texts_menu.h"

#include "app/shell/text_history.h"

RecentTextsMenu::RecentTextsMenu(QWidget* parent, std::function<const TextHistory*()> history, Open open)
    : QMenu(tr("Recent texts"), parent), history_(std::move(history)), open_(std::move(open)) {
    connect(this, &QMenu::aboutToShow, this, &RecentTextsMenu::fill);
}

void RecentTextsMenu::fill() {
    clear();
    const TextHistory* history = history_();
    if (!history || history->texts().empty()) {
        addAction(tr("No texts yet"))->setEnabled(false);
        return;
    }
    for (const StudiedText& text : history->texts()) {
        // Copied for the lambda, as the history may change before the entry is chosen.
        const std::string id = text.id;
        addAction(QString::fromStdString(text.title), this, [this, id] { open_(id); });
    }
}
