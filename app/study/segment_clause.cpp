#include "app/study/segment_clause.h"

#include <algorithm>

#include "app/study/dictionary_gloss.h"
#include "app/study/gbk_text.h"
#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"
#include "lexicon/text_utils.h"

namespace study {

namespace {

// Every Chinese character an item of its own, every run of single bytes one item.
std::string UnsegmentedItems(const std::string& gbk) {
    std::string items;
    bool inRun = false;
    for (std::size_t i = 0; i < gbk.size();) {
        std::size_t length = GbkCharLength(gbk, i);
        // A two-byte character always opens an item, a single byte only when no run is open:
        // "AB中C" becomes " AB 中 C".
        if (length == 2 || !inRun) items += ' ';
        items.append(gbk, i, length);
        inRun = length == 1;
        i += length;
    }
    return items;
}

std::string SegmentRun(CLexicon& lexicon, std::u16string_view run) {
    const std::string gbk = lexicon::unicodeToGbk(lexicon.maps, run);
    if (lexicon.engines.segmentEntry) return tavelin::segmentGbk(lexicon.engines.segmentEntry, gbk);
    std::string analysis;
    // Each chunk starts with no run open, so its first item gets a space and cannot fuse with the
    // previous chunk's last one.
    for (const std::string& chunk : tavelin::gbkChunks(gbk)) analysis += UnsegmentedItems(chunk);
    return analysis;
}

bool IsNameOrNumberTag(const std::string& tag) { return tag == "nr" || tag == "ns" || tag == "m" || tag == "nx"; }

bool InDictionary(CLexicon& lexicon, const std::string& word) {
    std::string gloss, tag;
    return GlossOf(lexicon, word, gloss, tag);
}

// The largest span of 2 to 10 tokens from `cur` that is a dictionary word;
// 0 tokens when there is none.
std::size_t LongestMerge(CLexicon& lexicon, const std::vector<Token>& tokens, std::size_t cur, StudyWord& merged) {
    // The search goes on after a hit and after a miss, so the longest span wins even when a
    // shorter one inside it is no word. When 0 is returned, the output argument is left as it was.
    std::size_t span = 0;
    std::string joined = tokens[cur].word;
    bool hasSingle = IsOneChineseCharacter(tokens[cur].word);
    for (std::size_t k = 1; k < kLongestMerge && cur + k < tokens.size(); ++k) {
        joined += tokens[cur + k].word;
        hasSingle = hasSingle || IsOneChineseCharacter(tokens[cur + k].word);
        std::string gloss, tag;
        // Two or more longer tokens are not joined unless a single character is among them, as the
        // segmenter's own cuts between longer words are kept.
        if (hasSingle && HyphenatedGlossOf(lexicon, joined, gloss, tag)) {
            span = k + 1;
            merged = {joined, tag, gloss};
        }
    }
    return span;
}

bool IsFractionAt(CLexicon& lexicon, const std::vector<Token>& tokens, std::size_t numeral) {
    return tokens[numeral].tag == "m" && numeral + 2 < tokens.size() &&
           tokens[numeral + 1].word == lexicon::utf8ToGbk(lexicon.maps, "分") &&
           tokens[numeral + 2].word == lexicon::utf8ToGbk(lexicon.maps, "之");
}

// 三 分 之 二 (two thirds) must reach the translator as written, not as the
// dictionary words 三分 ("somewhat") or 分之 ("indicating a fraction").
bool StartsFraction(CLexicon& lexicon, const std::vector<Token>& tokens, std::size_t cur) {
    // The second test applies when the loop has passed the numeral and stands on 分. Without it 分
    // and 之 would be merged on that turn.
    return IsFractionAt(lexicon, tokens, cur) || (cur > 0 && IsFractionAt(lexicon, tokens, cur - 1));
}

// The length in bytes of the single-byte run at this position; 0 when a two-byte character stands
// there, which sends SplitUnknown on to its pair lookup.
std::size_t SingleByteRun(const std::string& word, std::size_t from) {
    std::size_t end = from;
    while (end < word.size() && GbkCharLength(word, end) == 1) ++end;
    return end - from;
}

// Characters of a part of an unknown word: as long as the longest merge.
constexpr std::size_t kLongestPart = 10;

// The byte offsets of the characters of a run of double-byte characters, and its end.
std::vector<std::size_t> CharacterStarts(const std::string& word, std::size_t from, std::size_t end) {
    std::vector<std::size_t> starts;
    for (std::size_t c = from; c < end; c += GbkCharLength(word, c)) starts.push_back(c);
    starts.push_back(end);
    return starts;
}

// The fewest dictionary words and single characters that make up the
// characters from..end of the word, the longest first where several
// splits are as short: a segmenter word of two known words is translated
// as those words, not character by character.
void SplitIntoKnownParts(CLexicon& lexicon, const std::string& word, std::size_t from, std::size_t end,
                         std::vector<StudyWord>& out) {
    const std::vector<std::size_t> starts = CharacterStarts(word, from, end);
    const std::size_t n = starts.size() - 1;
    std::vector<std::size_t> parts(n + 1, 0), next(n + 1, n);
    std::vector<StudyWord> best(n + 1);
    for (std::size_t i = n; i-- > 0;) {
        parts[i] = n + 1;
        for (std::size_t j = std::min(n, i + kLongestPart); j > i; --j) {
            const std::string piece = word.substr(starts[i], starts[j] - starts[i]);
            std::string gloss, tag;
            const bool known = j > i + 1 && HyphenatedGlossOf(lexicon, piece, gloss, tag);
            if ((!known && j > i + 1) || parts[j] + 1 >= parts[i]) continue;
            parts[i] = parts[j] + 1;
            next[i] = j;
            best[i] = known ? StudyWord{piece, tag, gloss} : StudyWord{piece, "", piece};
        }
    }
    for (std::size_t i = 0; i < n; i = next[i]) out.push_back(best[i]);
}

// An unknown word in known parts; a run of single-byte characters stays together.
void SplitUnknown(CLexicon& lexicon, const std::string& word, std::vector<StudyWord>& out) {
    for (std::size_t c = 0; c < word.size();) {
        if (std::size_t run = SingleByteRun(word, c)) {
            out.push_back({word.substr(c, run), "", word.substr(c, run)});
            c += run;
            continue;
        }
        std::size_t end = c;
        while (end < word.size() && GbkCharLength(word, end) > 1) end += GbkCharLength(word, end);
        SplitIntoKnownParts(lexicon, word, c, end, out);
        c = end;
    }
}
}  // namespace

// Characters without a GBK code never reach the segmenter: each run of them is
// one word, tagged as the segmenter tags foreign strings.
std::string SegmentText(CLexicon& lexicon, std::u16string_view text) {
    std::string analysis;
    for (std::size_t i = 0; i < text.size();) {
        const bool gbk = lexicon::hasGbkCode(lexicon.maps, text[i]);
        std::size_t end = i;
        while (end < text.size() && lexicon::hasGbkCode(lexicon.maps, text[end]) == gbk) ++end;
        const std::u16string_view run = text.substr(i, end - i);
        analysis += gbk ? SegmentRun(lexicon, run) : " " + lexicon::keptCharacters(run) + "/" + std::string(kKeptTag);
        i = end;
    }
    return analysis;
}

std::vector<Token> Tokenise(std::string_view analysis) {
    std::vector<Token> tokens;
    for (const std::string& item : lexicon::splitWords(analysis)) {
        std::size_t slash = item.rfind('/');
        // A slash at the start leaves no word before it, so the item is kept whole: "/" stays a
        // word, while "//w" gives "/" with the tag "w".
        if (slash == std::string::npos || slash == 0)
            tokens.push_back({item, ""});
        else
            tokens.push_back({item.substr(0, slash), item.substr(slash + 1)});
    }
    return tokens;
}

// Merging is tried before anything else, so even a token tagged as a name can become part of a
// longer dictionary word. Each turn uses up at least one token. Merged words carry the
// dictionary's gloss, while tokens kept as they are carry their own text for the translator to
// handle.
std::vector<StudyWord> MergeAndSplit(CLexicon& lexicon, const std::vector<Token>& tokens) {
    std::vector<StudyWord> words;
    for (std::size_t cur = 0; cur < tokens.size();) {
        StudyWord merged;
        std::size_t span = StartsFraction(lexicon, tokens, cur) ? 0 : LongestMerge(lexicon, tokens, cur, merged);
        if (span > 0) {
            words.push_back(std::move(merged));
            cur += span;
            continue;
        }
        const Token& token = tokens[cur++];
        if (IsNameOrNumberTag(token.tag) || InDictionary(lexicon, token.word))
            words.push_back({token.word, token.tag, token.word});
        else
            SplitUnknown(lexicon, token.word, words);
    }
    return words;
}

CClause SegmentClause(CLexicon& lexicon, std::int32_t index, std::int32_t sentenceNumber, bool endsSentence,
                      bool startsParagraph, std::u16string_view text) {
    CClause clause;
    // The clause keeps only a pointer, so the lexicon has to outlive it; AlignOriginalWords reads
    // the character maps through it.
    clause.lexicon = &lexicon;
    clause.index = index;
    clause.sentenceNumber = sentenceNumber;
    clause.endsSentence = endsSentence;
    clause.startsParagraph = startsParagraph;
    for (StudyWord& word : MergeAndSplit(lexicon, Tokenise(SegmentText(lexicon, text)))) {
        // Every gloss follows a space, so the line starts with one.
        clause.glossLine += " " + word.gloss;
        clause.words.push_back(std::move(word.word));
        clause.tags.push_back(std::move(word.tag));
    }
    // One zero for each word, which is why this waits until merging and splitting have settled the
    // number of words.
    clause.alignment.assign(clause.words.size(), 0);
    return clause;
}

}  // namespace study
