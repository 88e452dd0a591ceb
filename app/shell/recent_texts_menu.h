// File -> Recent texts: the studied texts, the latest first; choosing one
// studies it again.
#pragma once

#include <QCoreApplication>
#include <QMenu>
#include <functional>
#include <string>

class TextHistory;

class RecentTextsMenu : public QMenu {
    Q_DECLARE_TR_FUNCTIONS(RecentTextsMenu)

public:
    using Open = std::function<void(const std::string& id)>;

    // The history may be absent (no lexicon); the menu is empty then.
    RecentTextsMenu(QWidget* parent, std::function<const TextHistory*()> history, Open open);

private:
    void fill();

    std::function<const TextHistory*()> history_;
    Open open_;
};
