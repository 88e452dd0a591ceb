/*
 * Runs one quiz over the learner's to-learn words by keeping a queue of due cards that is taken
 * afresh from the store's schedule after every change. Start sets the settings and ranks the queue
 * is built from, so it comes before any grading. Grading a card and moving a word both change the
 * store first and then replace the queue.
 */
#include "app/pages/quiz/review_session.h"

#include "lexicon/review/schedule_lists.h"

namespace quiz {

ReviewSession::ReviewSession(study::CLexicon& lexicon, const std::filesystem::path& listsFolder)
    : lexicon_(lexicon), store_(listsFolder) {}

bool ReviewSession::Start(const review::ReviewSettings& settings, review::Seconds now) {
    settings_ = settings;
    const std::vector<std::string> words = review::wordsToReview(lexicon_.learner.lists, lexicon_.maps);
    // A failed save does not stop the session: the queue is still filled, and the result is only
    // handed back at the end.
    const bool saved = store_.open(words);
    switch (settings.order) {
    case review::NewCardOrder::HskLevel:
        ranks_ = review::hskRanks(lexicon_.hsk, lexicon_.maps);
        break;
    case review::NewCardOrder::Frequency:
        ranks_ = review::frequencyRanks(words, lexicon_.exampleCorpus, lexicon_.maps);
        break;
    case review::NewCardOrder::Added:
        ranks_.clear();
        break;
    }
    takeDueCards(now);
    return saved;
}

std::optional<review::CardKey> ReviewSession::Current() const {
    if (queue_.empty()) return std::nullopt;
    return queue_.front();
}

bool ReviewSession::Grade(review::Grade grade, review::Seconds now) {
    if (queue_.empty()) return false;
    const bool saved = store_.grade(queue_.front(), grade, now, settings_.retention);
    takeDueCards(now);
    return saved;
}

std::vector<std::string> ReviewSession::WordsToOffer() {
    std::vector<std::string> words;
    // insert tells whether the word is new to offered_, so a word is returned once per session
    // object, whatever the learner answers.
    for (const std::string& word : store_.schedule().wordsGradedKnown(settings_))
        if (offered_.insert(word).second) words.push_back(word);
    return words;
}

void ReviewSession::MoveToKnown(const std::string& word, review::Seconds now) {
    // The learner's lists hold GBK while the schedule uses UTF-8, so the word is converted before
    // the lists are changed.
    const std::string gbk = lexicon::utf8ToGbk(lexicon_.maps, word);
    study::ApplyListChange(lexicon_.learner, gbk, {lexicon::LearnerList::ToLearn, false});
    study::ApplyListChange(lexicon_.learner, gbk, {lexicon::LearnerList::Known, true});
    // Opening the store again with the shortened word list drops the moved word's cards; the ranks
    // from Start stay in use.
    store_.open(review::wordsToReview(lexicon_.learner.lists, lexicon_.maps));
    takeDueCards(now);
}

void ReviewSession::takeDueCards(review::Seconds now) { queue_ = store_.schedule().session(settings_, now, ranks_); }

}  // namespace quiz
