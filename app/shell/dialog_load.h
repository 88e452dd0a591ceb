// The loading window: a picture without a caption, shown while a worker
// thread binds the engines and fills the shared lexicon. The worker closes
// it when the last list has been read; nothing else can. What the loading
// found wrong is kept for one message afterwards, not shown one by one.
#pragma once

#include <QDialog>
#include <QThread>
#include <filesystem>
#include <memory>

#include "app/shell/startup_problems.h"
#include "app/study/clexicon.h"

class DialogLoad : public QDialog {
public:
    static constexpr int IDD = 163;
    static constexpr int IDB_PICTURE = 164;

    DialogLoad(const std::filesystem::path& programFolder, const std::filesystem::path& documentsFolder,
               QWidget* parent);
    ~DialogLoad() override;

    // The lexicon, once the window has closed.
    std::unique_ptr<study::CLexicon> takeLexicon();
    // The problems the loading met, once the window has closed.
    const std::vector<std::string>& problems() const { return problems_; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    void startLoader();
    void loaderDone();

    std::unique_ptr<study::CLexicon> lexicon_;
    std::filesystem::path documentsFolder_;
    std::unique_ptr<QThread> loader_;
    StartupProblemCollector collector_;
    std::vector<std::string> problems_;
    bool loaded_ = false;
};
