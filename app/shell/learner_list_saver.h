// Saves the learner's lists soon after they change, at most a second after
// the first change that is not saved yet, and once more at the end. A save
// that fails is shown with the file and the reason; the lists stay in memory
// and are saved again with the next change and at the end.
#pragma once

#include <QCoreApplication>
#include <QTimer>
#include <filesystem>

#include "app/study/clexicon.h"

class LearnerListSaver {
    Q_DECLARE_TR_FUNCTIONS(LearnerListSaver)

public:
    static constexpr int kSaveDelayMilliseconds = 1000;

    // Hooks itself into the lexicon's learner state for as long as it lives.
    LearnerListSaver(study::CLexicon& lexicon, std::filesystem::path documentsFolder);
    ~LearnerListSaver();

    void Changed();
    // Saves now, whether or not anything changed.
    void Save();

private:
    study::CLexicon& lexicon_;
    std::filesystem::path documentsFolder_;
    QTimer delay_;
    // One message for a run of failures, until a save succeeds again.
    bool failureShown_ = false;
};
