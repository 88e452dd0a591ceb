/*
 * Learns from dictionary lines which letters spell each character of a foreign name. A line is cut
 * into characters, pinyin and English words, and becomes a pair only if the word sounds like the
 * pinyin. splitSpelling deals a word's letters out to the characters under whatever cost function
 * it is handed: first the sound distance, then costs drawn from the counts of the pass before. The
 * last pass's counts, overall and by place in the name, become the model's log probabilities,
 * joined by letter bigrams of the whole spellings.
 */
#include "transliteration_learning.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <map>
#include <set>
#include <string_view>

#include "app/study/gbk_text.h"
#include "lexicon/text_utils.h"

namespace translation {

namespace {

constexpr std::string_view kNameDot = "\xA1\xA4";  // "·" in GBK
// Shared by AddPair and splitSpelling, which must agree: two characters take at most 12 letters,
// and a longer word would have no split.
constexpr std::size_t kMaxLettersPerCharacter = 6;
constexpr std::size_t kMaxNameCharacters = 10;
// Renderings farther from the pinyin than this share of their length are translations, not transliterations.
constexpr double kMaxSoundShare = 0.5;
// Weight of the sound distance's prior against the counts of the last split.
constexpr double kPriorWeight = 0.5;
// Weight of a character's renderings anywhere in a name against those at its place.
constexpr double kPlaceSmoothing = 2;

bool IsVowel(char c) { return std::string_view("aeiouy").find(c) != std::string_view::npos; }

bool SoundAlike(char a, char b) {
    // Each pair stands here once and is looked up both ways round. Likeness does not carry over: f
    // is like v and like p, but v against p costs a full 1.
    static const std::set<std::pair<char, char>> kAlike = {
        {'f', 'v'}, {'f', 'p'}, {'k', 'c'}, {'g', 'k'}, {'b', 'p'}, {'d', 't'}, {'x', 's'}, {'j', 'g'}, {'q', 'k'},
        {'q', 'c'}, {'z', 's'}, {'l', 'r'}, {'w', 'v'}, {'h', 'k'}, {'c', 's'}, {'j', 'y'}, {'x', 'c'}, {'h', 'g'}};
    return kAlike.contains({a, b}) || kAlike.contains({b, a});
}

double SwapCost(char a, char b) {
    if (a == b) return 0;
    return (IsVowel(a) && IsVowel(b)) || SoundAlike(a, b) ? 0.5 : 1;
}

// A Chinese character, not a mark of the GBK symbol rows.
bool IsHanCharacter(const std::string& character) {
    if (character.size() != 2) return false;
    const auto lead = static_cast<unsigned char>(character[0]);
    // The name dot has lead byte A1 and fails here, so CutAtNameDots must test for it first.
    return lead >= 0x81 && !(lead >= 0xA1 && lead <= 0xA9);
}

// Strips tone digits and lower-cases, so "Nuo4" gives "nuo"; a syllable without letters gives an
// empty string. The casts matter because isalpha is undefined for negative char values.
std::string LettersOnly(const std::string& syllable) {
    std::string out;
    for (char c : syllable)
        if (std::isalpha(static_cast<unsigned char>(c))) out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The capitalised plain words of the first definition before its first comma or semicolon, notes in brackets dropped.
std::vector<std::string> FirstDefinitionNames(std::string_view definitions) {
    // The min turns "not found" into an empty view, where substr would throw. Skipping the leading
    // slash keeps the first definition from coming out empty.
    definitions = definitions.substr(std::min(definitions.find_first_not_of(" /"), definitions.size()));
    std::string text(definitions.substr(0, definitions.find('/')));
    std::string plain;
    int depth = 0;
    for (char c : text) {
        depth += c == '(' ? 1 : c == ')' ? -1 : 0;
        // An opening bracket has already raised the depth and drops out by itself; a closing one
        // has just brought it back to 0 and needs its own test.
        if (depth == 0 && c != ')') plain += c;
    }
    // Cut only after the notes are gone, so that a comma inside brackets does not end the name
    // early.
    plain = plain.substr(0, plain.find_first_of(",;:"));
    std::vector<std::string> names;
    for (const std::string& word : lexicon::splitWords(plain)) {
        const bool letters = std::all_of(word.begin(), word.end(), [](char c) { return std::isalpha(static_cast<unsigned char>(c)); });
        // One word with a hyphen, digit or other mark gives up the whole definition, and the empty
        // result makes AddLinePairs skip the line.
        if (!letters) return {};
        if (std::isupper(static_cast<unsigned char>(word[0]))) names.push_back(LettersOnly(word));
    }
    return names;
}

// A Chinese name's English is its pinyin, in full or in parts.
bool SpellsPinyin(const std::vector<std::string>& pinyin, const std::vector<std::string>& words) {
    // Tries each run of neighbouring syllables: for li, ke, qiang also "keqiang" and "likeqiang".
    // A single match with one of the words is enough.
    for (std::size_t from = 0; from < pinyin.size(); ++from) {
        std::string joined;
        for (std::size_t to = from; to < pinyin.size(); ++to)
            if (joined += pinyin[to]; std::find(words.begin(), words.end(), joined) != words.end()) return true;
    }
    return false;
}

std::string Joined(const std::vector<std::string>& parts) {
    std::string out;
    for (const std::string& part : parts) out += part;
    return out;
}

bool SoundsLike(const std::vector<std::string>& pinyin, const std::string& word) {
    // The limit itself still passes: "qiayanuofu" against "chayanov" costs 4, exactly half of 8
    // letters.
    return soundDistance(Joined(pinyin), word) <= kMaxSoundShare * static_cast<double>(word.size());
}

// The part's pair, when the characters can each take a letter of the word.
void AddPair(std::vector<NamePair>& pairs, std::vector<std::string> characters, std::vector<std::string> pinyin,
             const std::string& word) {
    // An empty part comes from a dot at either end or two in a row. Together with the next check
    // this admits just the lengths for which splitSpelling finds a split.
    if (characters.empty() || characters.size() > kMaxNameCharacters || word.size() < characters.size()) return;
    if (word.size() > kMaxLettersPerCharacter * characters.size() || !SoundsLike(pinyin, word)) return;
    pairs.push_back({std::move(characters), std::move(pinyin), word});
}

// The word's characters and syllables cut at its name dots; nothing when they do not match.
bool CutAtNameDots(const std::vector<std::string>& characters, const std::vector<std::string>& syllables,
                   std::vector<std::vector<std::string>>& partCharacters,
                   std::vector<std::vector<std::string>>& partPinyin) {
    // The pinyin field holds the dot as a syllable of its own, so both lists keep step: "Yi1 wan4
    // · Sa4 ha3" has five entries for five characters.
    if (characters.size() != syllables.size()) return false;
    partCharacters.assign(1, {});
    partPinyin.assign(1, {});
    for (std::size_t i = 0; i < characters.size(); ++i) {
        if (characters[i] == kNameDot) {
            partCharacters.emplace_back();
            partPinyin.emplace_back();
            continue;
        }
        const std::string letters = LettersOnly(syllables[i]);
        if (!IsHanCharacter(characters[i]) || letters.empty()) return false;
        partCharacters.back().push_back(characters[i]);
        partPinyin.back().push_back(letters);
    }
    return true;
}

void AddLinePairs(std::vector<NamePair>& pairs, const std::string& line) {
    const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
    if (fields.size() < 2) return;
    const std::vector<std::string> parts = lexicon::splitAt(fields[1], "@@");
    if (parts.size() < 2) return;
    std::string pinyinField = parts[0];
    // Without this the first syllable would begin with a bracket and fail the test for a capital
    // below.
    std::replace(pinyinField.begin(), pinyinField.end(), '[', ' ');
    std::replace(pinyinField.begin(), pinyinField.end(), ']', ' ');
    const std::vector<std::string> syllables = lexicon::splitWords(pinyinField);
    // Must look at the raw syllable, since LettersOnly removes the capital.
    if (syllables.empty() || !std::isupper(static_cast<unsigned char>(syllables[0][0]))) return;
    std::vector<std::vector<std::string>> partCharacters, partPinyin;
    if (!CutAtNameDots(study::GbkCharacters(lexicon::trimWhitespace(fields[0])), syllables, partCharacters, partPinyin)) return;
    const std::vector<std::string> words = FirstDefinitionNames(parts[1]);
    std::vector<std::string> allPinyin;
    for (const auto& part : partPinyin) allPinyin.insert(allPinyin.end(), part.begin(), part.end());
    if (words.empty() || SpellsPinyin(allPinyin, words)) return;
    if (partCharacters.size() > 1) {
        // Parts and words are matched by position, so unequal numbers drop the line. AddPair still
        // judges each part alone and may keep one without the other.
        if (partCharacters.size() != words.size()) return;
        for (std::size_t k = 0; k < words.size(); ++k) AddPair(pairs, partCharacters[k], partPinyin[k], words[k]);
        return;
    }
    // Compares the same share of length that SoundsLike limits, so if the winner is too far from
    // the pinyin, every other word is too.
    const auto closest = std::min_element(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        return soundDistance(Joined(allPinyin), a) / a.size() < soundDistance(Joined(allPinyin), b) / b.size();
    });
    AddPair(pairs, partCharacters[0], partPinyin[0], *closest);
}

using SplitCounts = std::map<std::string, std::map<std::string, double>>;
// cost(pair index, character index, letters).
using PairCost = std::function<double(std::size_t, std::size_t, const std::string&)>;

SplitCounts CountSplits(const std::vector<NamePair>& pairs, const PairCost& cost,
                        std::map<std::pair<std::string, int>, std::map<std::string, double>>* byPlace = nullptr) {
    SplitCounts counts;
    for (const NamePair& pair : pairs) {
        const std::vector<std::string> split = splitSpelling(pair, [&](std::size_t i, const std::string& letters) {
            // The index comes from the pair's address, so the loop must go by reference; a copy
            // would break the subtraction.
            return cost(&pair - pairs.data(), i, letters);
        });
        for (std::size_t i = 0; i < split.size(); ++i) {
            counts[pair.characters[i]][split[i]] += 1;
            if (byPlace)
                (*byPlace)[{pair.characters[i], static_cast<int>(study::PlaceInName(i, split.size()))}][split[i]] += 1;
        }
    }
    return counts;
}

template <typename Key>
double Total(const std::map<Key, double>& counts) {
    double total = 0;
    for (const auto& [letters, count] : counts) total += count;
    return total;
}

void AddLetterBigrams(study::TransliterationModel& model, const std::vector<NamePair>& pairs) {
    std::map<char, std::map<char, double>> counts;
    for (const NamePair& pair : pairs) {
        // The marks ^ and $ stand for the start and end of a name: "ivan" counts ^i, iv, va, an
        // and n$.
        char previous = '^';
        for (char c : pair.spelling + "$") counts[previous][c] += 1, previous = c;
    }
    const std::string from = "^abcdefghijklmnopqrstuvwxyz", to = "abcdefghijklmnopqrstuvwxyz$";
    for (char a : from) {
        const double total = Total(counts[a]);
        // Adding one keeps unseen bigrams from a logarithm of zero. With 27 possible successors, a
        // letter never seen gives each of them 1/27.
        for (char b : to) model.setLetterBigram(a, b, std::log((counts[a][b] + 1) / (total + to.size())));
    }
}

}  // namespace

double soundDistance(const std::string& pinyin, const std::string& letters) {
    // Two rows of the edit distance table are enough: row[j] is the cost of the pinyin read so far
    // against the first j letters. After each swap the finished row is in row, which also holds
    // the answer for empty pinyin.
    std::vector<double> row(letters.size() + 1), next(letters.size() + 1);
    for (std::size_t j = 0; j <= letters.size(); ++j) row[j] = static_cast<double>(j);
    for (std::size_t i = 1; i <= pinyin.size(); ++i) {
        next[0] = static_cast<double>(i);
        for (std::size_t j = 1; j <= letters.size(); ++j)
            next[j] = std::min({row[j] + 1, next[j - 1] + 1, row[j - 1] + SwapCost(pinyin[i - 1], letters[j - 1])});
        std::swap(row, next);
    }
    return row[letters.size()];
}

std::vector<std::string> splitSpelling(const NamePair& pair, const SplitCost& cost) {
    const std::size_t n = pair.characters.size(), m = pair.spelling.size();
    constexpr double kNone = std::numeric_limits<double>::infinity();
    // best[i][j] is the lowest cost of spelling the first i characters with the first j letters,
    // and length[i][j] the number of letters the i-th takes in that split.
    std::vector<std::vector<double>> best(n + 1, std::vector<double>(m + 1, kNone));
    std::vector<std::vector<std::size_t>> length(n + 1, std::vector<std::size_t>(m + 1, 0));
    best[0][0] = 0;
    // j starts at i because each character needs at least one letter.
    for (std::size_t i = 1; i <= n; ++i)
        for (std::size_t j = i; j <= m; ++j)
            for (std::size_t l = 1; l <= kMaxLettersPerCharacter && l <= j; ++l) {
                if (best[i - 1][j - l] == kNone) continue;
                const double score = best[i - 1][j - l] + cost(i - 1, pair.spelling.substr(j - l, l));
                // The strict comparison keeps the shortest last share among equal costs, as l
                // rises from 1.
                if (score < best[i][j]) best[i][j] = score, length[i][j] = l;
            }
    // Too few letters for the characters, or more than six for each, leave no split, and the
    // caller gets an empty vector.
    if (best[n][m] == kNone) return {};
    std::vector<std::string> split(n);
    // Walks back from the last character; j must shrink before i does, as the length is looked up
    // with both.
    for (std::size_t i = n, j = m; i > 0; j -= length[i][j], --i) split[i - 1] = pair.spelling.substr(j - length[i][j], length[i][j]);
    return split;
}

std::vector<NamePair> dictionaryNamePairs(std::istream& dictionary) {
    std::vector<NamePair> pairs;
    for (std::string line; std::getline(dictionary, line);) AddLinePairs(pairs, line);
    std::set<std::pair<std::vector<std::string>, std::string>> seen;
    // The key leaves out the pinyin, so the same name with another reading is a repeat too.
    // Repeats would otherwise weigh more than once in the counts.
    std::erase_if(pairs, [&](const NamePair& pair) { return !seen.insert({pair.characters, pair.spelling}).second; });
    return pairs;
}

study::TransliterationModel learnTransliteration(const std::vector<NamePair>& pairs,
                                                 const TransliterationSettings& settings) {
    auto prior = [&](std::size_t pairIndex, std::size_t i, const std::string& letters) {
        return soundDistance(pairs[pairIndex].pinyin[i], letters);
    };
    SplitCounts counts = CountSplits(pairs, prior);
    std::map<std::pair<std::string, int>, std::map<std::string, double>> byPlace;
    for (int pass = 1; pass <= settings.iterations; ++pass) {
        std::map<std::string, double> totals;
        for (const auto& [character, spellings] : counts) totals[character] = Total(spellings);
        auto learnt = [&](std::size_t pairIndex, std::size_t i, const std::string& letters) {
            const std::string& character = pairs[pairIndex].characters[i];
            const auto found = counts.find(character);
            const double seen = found == counts.end() || !found->second.contains(letters) ? 0 : found->second.at(letters);
            const double guess = kPriorWeight * std::exp(-2 * prior(pairIndex, i, letters));
            // Say a character was seen 3 times, twice as "van", with pinyin "wan": the distance
            // 0.5 gives a guess of 0.18 and a cost of -log(2.18 / 3.5) = 0.47. The unseen "wan"
            // costs -log(0.5 / 3.5) = 1.95. The guess is above zero, so an unseen share stays
            // possible.
            return -std::log((seen + guess) / (totals[character] + kPriorWeight));
        };
        // Gathered apart from counts, which learnt still reads during the pass. Only the last pass
        // fills byPlace, so the place counts come from the same splits as the final totals.
        SplitCounts next = CountSplits(pairs, learnt, pass == settings.iterations ? &byPlace : nullptr);
        counts = std::move(next);
    }
    study::TransliterationModel model;
    model.setLetterWeight(settings.letterWeight);
    for (const auto& [character, spellings] : counts) {
        const double total = Total(spellings);
        for (int place = 0; place < 3; ++place) {
            // Empty for a character never seen at this place; the shares below then fall back to
            // those over all places.
            const std::map<std::string, double>& here = byPlace[{character, place}];
            const double hereTotal = Total(here);
            std::vector<study::Spelling> options;
            for (const auto& [letters, count] : spellings) {
                const auto found = here.find(letters);
                // With "van" 3 times in 4 overall and once in 1 here, its share is (1 + 2 * 0.75)
                // / (1 + 2) = 0.83; a rendering not seen here, 1 in 4 overall, gets 0.5 / 3 =
                // 0.17.
                const double share = ((found == here.end() ? 0 : found->second) + kPlaceSmoothing * count / total) /
                                     (hereTotal + kPlaceSmoothing);
                options.push_back({letters, std::log(share)});
            }
            std::sort(options.begin(), options.end(),
                      [](const study::Spelling& a, const study::Spelling& b) { return a.logProbability > b.logProbability; });
            // Relies on the sort above to drop the least likely; the remaining probabilities are
            // not scaled up again.
            if (options.size() > settings.renderingsPerCharacter) options.resize(settings.renderingsPerCharacter);
            // The cast relies on places 0 to 2 meaning the same as the PlaceInName values counted
            // in CountSplits.
            for (study::Spelling& option : options) model.addSpelling(character, static_cast<study::NamePlace>(place), option);
        }
    }
    AddLetterBigrams(model, pairs);
    return model;
}

}  // namespace translation
