// The quiz session on the fixture lexicon: faces of each direction, a day's
// cards, the grade saved, and the move to the known list the learner agrees to.
#include <gtest/gtest.h>

#include "app/pages/quiz/card_faces.h"
#include "app/pages/quiz/review_session.h"
#include "lexicon/review/schedule_file.h"
#include "study_fixture.h"

namespace quiz {
namespace {

// Dividing by 86400 leaves 43200 seconds, which is noon, so adding kDay lands on noon of the next
// day.
constexpr review::Seconds kNoon = 1'767'268'800;  // some day at 12:00 UTC

// Puts the same two words on the to-learn list before each test, in memory and in GBK, as the
// lists keep them. The schedule file goes below the fixture's documents folder.
class ReviewSessionTest : public study::testing::StudyFixture {
protected:
    ReviewSessionTest() {
        LoadWithoutEngines();
        for (const char16_t* word : {u"你好", u"北京"})
            lexicon.learner.lists.toLearnWords.insert(Gbk(word));
    }
    std::filesystem::path Folder() const { return lexicon::learnerFolder(Documents()); }
    // A streak of 1 and a stability of 0 days let a single Easy answer count as known, which the
    // offer test relies on.
    static review::ReviewSettings TwoDirections() {
        review::ReviewSettings settings;
        settings.directions = {review::Direction::HanziToMeaning, review::Direction::MeaningToHanzi};
        settings.knownStreak = 1;
        settings.knownStabilityDays = 0;
        return settings;
    }
};

// Only Listening has an empty front and is spoken; pinyin and meaning must be filled whichever
// side is asked.
TEST_F(ReviewSessionTest, EachDirectionShowsItsOwnFront) {
    const struct {
        review::Direction direction;
        const char* front;
        bool spoken;
    } cases[] = {{review::Direction::HanziToMeaning, "你好", false},
                 {review::Direction::MeaningToHanzi, "hello; hi", false},
                 {review::Direction::Listening, "", true}};
    for (const auto& c : cases) {
        const CardFaces faces = FacesOf(lexicon, {"你好", c.direction});
        EXPECT_EQ(faces.front.toStdString(), c.front);
        EXPECT_EQ(faces.spoken, c.spoken);
        EXPECT_FALSE(faces.pinyin.isEmpty());  // the fixture's maps lack the tone-marked letters
        EXPECT_EQ(faces.meaning.toStdString(), "hello; hi");
    }
}

// Two words in two directions could give four cards, but the first day allows one per word. The
// count therefore goes from 2 to 1 after Good and to 0 after Again, and a further grade returns
// false because no card is on show.
TEST_F(ReviewSessionTest, GradesAreSavedAndTheDaysCardsRunOut) {
    ReviewSession session(lexicon, Folder());
    ASSERT_TRUE(session.Start(TwoDirections(), kNoon));
    // One card a word on its first day.
    EXPECT_EQ(session.DueCount(), 2u);
    const review::CardKey first = *session.Current();
    EXPECT_EQ(first.second, review::Direction::HanziToMeaning);
    ASSERT_TRUE(session.Grade(review::Grade::Good, kNoon));
    EXPECT_EQ(session.DueCount(), 1u);
    const review::CardKey forgotten = *session.Current();
    ASSERT_TRUE(session.Grade(review::Grade::Again, kNoon));
    EXPECT_EQ(session.DueCount(), 0u);
    EXPECT_FALSE(session.Current());
    EXPECT_FALSE(session.Grade(review::Grade::Good, kNoon));

    // The schedule is read back from disk and compared with the one in memory, which shows that
    // Grade wrote the new due time and did not just keep it.
    const review::ScheduleRead saved = review::readScheduleFile(review::scheduleFilePath(Folder()));
    EXPECT_EQ(saved.schedule.card(first)->due, session.store().schedule().card(first)->due);
    // The next day brings the forgotten card back and both words' other direction.
    ReviewSession nextDay(lexicon, Folder());
    // A second session on the same folder starts from the saved file. Its 3 cards are 1 forgotten
    // card plus 2 in the other direction, so the card graded Good is not among them.
    ASSERT_TRUE(nextDay.Start(TwoDirections(), kNoon + review::kDay));
    EXPECT_EQ(nextDay.DueCount(), 3u);
    EXPECT_EQ(*nextDay.Current(), forgotten);  // reviews before new cards
}

// With a single direction each word has one card, so one grade decides whether the word is
// offered.
TEST_F(ReviewSessionTest, AWordGradedKnownIsOfferedOnceAndMovesWhenAccepted) {
    review::ReviewSettings settings = TwoDirections();
    settings.directions = {review::Direction::HanziToMeaning};
    ReviewSession session(lexicon, Folder());
    ASSERT_TRUE(session.Start(settings, kNoon));
    // The word is copied out now because after grading Current shows a different card.
    const std::string word = session.Current()->first;
    EXPECT_TRUE(session.WordsToOffer().empty());
    ASSERT_TRUE(session.Grade(review::Grade::Easy, kNoon));
    EXPECT_EQ(session.WordsToOffer(), std::vector<std::string>{word});
    EXPECT_TRUE(session.WordsToOffer().empty());  // asked once a run

    session.MoveToKnown(word, kNoon);
    const std::string gbk = lexicon::utf8ToGbk(lexicon.maps, word);
    EXPECT_TRUE(lexicon.learner.lists.knownWords.contains(gbk));
    EXPECT_FALSE(lexicon.learner.lists.toLearnWords.contains(gbk));
    // The moved word has no card left in the schedule, and the one card still due belongs to the
    // other word, which was never graded.
    EXPECT_EQ(session.store().schedule().card({word, review::Direction::HanziToMeaning}), nullptr);
    EXPECT_EQ(session.DueCount(), 1u);
}

}  // namespace
}  // namespace quiz
