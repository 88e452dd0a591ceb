/*
 * The constructor puts itself into the learner state's change hook, which starts a one-shot timer
 * whose timeout writes the lists. The lexicon is held by reference and must outlive the saver.
 */
#include "app/shell/learner_list_saver.h"

#include "platform/message_box.h"

LearnerListSaver::LearnerListSaver(study::CLexicon& lexicon, std::filesystem::path documentsFolder)
    : lexicon_(lexicon), documentsFolder_(std::move(documentsFolder)) {
    delay_.setSingleShot(true);
    QObject::connect(&delay_, &QTimer::timeout, [this] { Save(); });
    lexicon_.learner.changed = [this] { Changed(); };
}

// Clears whatever hook is set by then, even one wrapped round this saver's own. It does not save,
// so the owner calls Save first.
LearnerListSaver::~LearnerListSaver() { lexicon_.learner.changed = nullptr; }

// A change while a save is pending does not put it off.
void LearnerListSaver::Changed() {
    if (!delay_.isActive()) delay_.start(kSaveDelayMilliseconds);
}

void LearnerListSaver::Save() {
    // A direct call makes the pending timed save needless.
    delay_.stop();
    const std::optional<study::LearnerSaveFailure> failure =
        study::SaveLearnerState(lexicon_.learner, lexicon_.maps, documentsFolder_);
    if (!failure) {
        failureShown_ = false;
        return;
    }
    if (failureShown_) return;
    failureShown_ = true;
    platform::ShowMessage(tr("Couldn't save %1: %2. Your lists are kept and will be saved again later.")
                              .arg(QString::fromStdU16String(failure->path.u16string()),
                                   QString::fromStdString(failure->reason)));
}
