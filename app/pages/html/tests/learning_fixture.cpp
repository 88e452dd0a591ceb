/*
 * Supplies the page tests with a document that records calls and with the data files they run on.
 * The document keeps the last loaded HTML, so a later read is answered from that page. The fixture
 * writes a word list or a corpus under data and then loads it into the lexicon.
 */
#include "learning_fixture.h"

#include "lexicon/corpus/corpus_builder.h"
#include "lexicon/hsk_list.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"
#include "temp_folder.h"

namespace pages::testing {

void RecordingLearningDocument::LoadPage(std::u16string_view html) {
    loaded_ = html;
    bridge_.calls.push_back(u"load");
}

void RecordingLearningDocument::ReadInnerHtml(std::u16string_view id,
                                              std::function<void(std::u16string_view html)> answer) {
    // Recorded even when the id is not on the page; the answer is then never called. Otherwise it
    // is called before this method returns.
    bridge_.calls.push_back(u"read " + std::u16string(id));
    if (std::optional<std::u16string> html = SpanInnerHtml(loaded_, id)) answer(*html);
}

std::optional<std::u16string> SpanInnerHtml(std::u16string_view page, std::u16string_view id) {
    // The closing quote is part of the search, so k0-1 does not match k0-10.
    std::size_t at = page.find(u"id='" + std::u16string(id) + u"'");
    if (at == std::u16string_view::npos) return std::nullopt;
    std::size_t start = page.find(u'>', at) + 1;
    // A word span holds at most a highlight, never another span.
    return std::u16string(page.substr(start, page.find(u"</span>", start) - start));
}

void LearningFixture::WriteHskList(const std::vector<std::u16string>& lines) {
    std::string file;
    for (const std::u16string& line : lines) file += lexicon::utf16ToUtf8(line) + "\n";
    lexicon::testing::writeBytes("data/HskAll.txt", file);
    // A failed assertion leaves this helper only; the calling test goes on.
    ASSERT_TRUE(lexicon::loadHskList(lexicon.hsk, lexicon.maps));
}

void LearningFixture::WriteCorpus(std::initializer_list<std::u16string_view> pairs) {
    lexicon::ExampleCorpusBuilder builder;
    for (std::u16string_view pair : pairs) {
        std::string gbk = Gbk(pair);
        std::size_t separator = gbk.find("|||");
        ASSERT_NE(separator, std::string::npos);
        // The 3 is the length of the separator; the text before it is Chinese and the text after
        // it English.
        builder.addSentence(lexicon::splitWords(gbk.substr(0, separator)), lexicon::splitWords(gbk.substr(separator + 3)));
    }
    // The files must be written before the corpus is opened from the same folder.
    ASSERT_TRUE(builder.write("data"));
    lexicon.exampleCorpus.open("data");
}

std::set<std::string> LearningFixture::GbkSet(std::initializer_list<std::u16string_view> words) const {
    // Sorted by GBK bytes and without duplicates, unlike GbkList, which keeps the given order.
    std::set<std::string> set;
    for (std::u16string_view word : words) set.insert(Gbk(word));
    return set;
}

std::vector<std::string> LearningFixture::GbkList(std::initializer_list<std::u16string_view> words) const {
    std::vector<std::string> list;
    for (std::u16string_view word : words) list.push_back(Gbk(word));
    return list;
}

}  // namespace pages::testing
