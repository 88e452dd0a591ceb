// The history of studied texts as a later run reads it back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/shell/text_history.h"
#include "temp_folder.h"

namespace {

class TextHistoryTest : public ::testing::Test {
protected:
    lexicon::testing::TempFolder folder;
    // Builds another history from the folder alone, so the checks see what reached the disk and
    // not what the first object still holds in memory.
    TextHistory Reread() const { return TextHistory(folder.path()); }
};

TEST_F(TextHistoryTest, AStudiedTextComesFirstAndKeepsItsPosition) {
    TextHistory history(folder.path());
    const std::string first = history.Record("我们学习。\n他走了。").value();
    const std::string second = history.Record("你好").value();
    ASSERT_TRUE(history.SetPosition(first, 640));
    // Recording a known text again gives back its id, moves it to the front and leaves its
    // position at 640; a new entry would make three texts.
    EXPECT_EQ(history.Record("我们学习。\n他走了。"), first);

    const TextHistory again = Reread();
    ASSERT_EQ(again.texts().size(), 2u);
    EXPECT_EQ(again.texts()[0].id, first);
    EXPECT_EQ(again.texts()[0].title, "我们学习。");
    EXPECT_EQ(again.texts()[0].position, 640);
    EXPECT_EQ(again.texts()[1].id, second);
    EXPECT_EQ(again.Text(first), "我们学习。\n他走了。");
    EXPECT_FALSE(again.Text("unknown"));
}

TEST_F(TextHistoryTest, TitlesAreOneLineCutBetweenCharacters) {
    // The first title skips the blank lines and turns the tab into a space. The second keeps 50
    // letters and three characters of three bytes each, 59 bytes in all, before the ellipsis, so
    // no character is split.
    const struct {
        std::string text;
        std::string title;
    } cases[] = {
        {"\n  \r\n第一\t行\r\n第二行", "第一 行"},
        {std::string(30, 'a') + std::string(20, 'b') + "学习学习学习", std::string(30, 'a') + std::string(20, 'b') + "学习学\xE2\x80\xA6"},
    };
    for (const auto& c : cases) {
        TextHistory history(folder.path());
        const std::string id = history.Record(c.text).value();
        // Find() points into the temporary history, which lives only until this comparison ends,
        // so the pointer must not be kept.
        EXPECT_EQ(Reread().Find(id)->title, c.title) << c.text;
    }
}

TEST_F(TextHistoryTest, TheOldestTextsGoWithTheirFiles) {
    TextHistory history(folder.path());
    const std::string oldest = history.Record("text 0").value();
    // Counts up to kMostTexts inclusive, which with text 0 makes one too many: with room for 3,
    // texts 0 to 3 are recorded and text 0 goes.
    for (std::size_t i = 1; i <= TextHistory::kMostTexts; ++i) history.Record("text " + std::to_string(i));
    const TextHistory again = Reread();
    EXPECT_EQ(again.texts().size(), TextHistory::kMostTexts);
    EXPECT_EQ(again.Find(oldest), nullptr);
    EXPECT_FALSE(std::filesystem::exists(folder / "Texts" / (oldest + ".txt")));
}

// A list line whose text file is gone is dropped rather than offered.
TEST_F(TextHistoryTest, ListedTextsWithoutTheirFileAreLeftOut) {
    TextHistory history(folder.path());
    const std::string gone = history.Record("gone").value();
    history.Record("kept");
    std::filesystem::remove(folder / "Texts" / (gone + ".txt"));
    const TextHistory again = Reread();
    ASSERT_EQ(again.texts().size(), 1u);
    EXPECT_EQ(again.Text(again.texts()[0].id), "kept");
}

}  // namespace
