/*
 * Spells a name's characters in Latin letters by searching for the best-scoring chain of
 * renderings. A model holds renderings for each character and place in the name, log probabilities
 * for one letter following another, and a weight for the latter. It is filled by hand or by read,
 * after which spell and knowsAll only look things up. Scores are logarithms, so they are added and
 * the highest wins.
 */
#include "app/study/transliteration.h"

#include <cctype>
#include <cmath>
#include <limits>
#include <sstream>

#include "lexicon/text_utils.h"

namespace study {

namespace {

// States 0 to 25 are the letters; these two stand for the start and the end of a name. Both index
// the bigram table, so kLetterStates must be greater than 27.
constexpr std::size_t kBefore = 26, kAfter = 27;
constexpr double kUnseen = -std::numeric_limits<double>::infinity();
// The cost of writing a doubled letter between two characters' renderings once.
const double kJoinedLetter = std::log(0.5);

std::size_t LetterState(char c) {
    if (c == '^') return kBefore;
    if (c == '$') return kAfter;
    return c >= 'a' && c <= 'z' ? static_cast<std::size_t>(c - 'a') : kAfter;
}

char StateLetter(std::size_t state) { return state == kBefore ? '^' : state == kAfter ? '$' : static_cast<char>('a' + state); }

bool IsLowerWord(const std::string& letters) {
    if (letters.empty()) return false;
    for (char c : letters)
        if (c < 'a' || c > 'z') return false;
    return true;
}

// The whole text must be a finite number: "-0.1x" fails at peek. The stream is tested first
// because peek at its end sets the fail bit.
bool ReadNumber(const std::string& text, double& value) {
    std::istringstream in(text);
    in >> value;
    return in && in.peek() == std::char_traits<char>::eof() && std::isfinite(value);
}

}  // namespace

// Last is tested first, so the character of a one-character name counts as Last, not First.
NamePlace PlaceInName(std::size_t index, std::size_t characters) {
    if (index + 1 == characters) return NamePlace::Last;
    return index == 0 ? NamePlace::First : NamePlace::Inner;
}

// Renderings of the same character and place add up. The letters must not be empty, because spell
// looks at the last one; read checks this, other callers have to.
void TransliterationModel::addSpelling(const std::string& character, NamePlace place, Spelling spelling) {
    spellings_[{character, static_cast<int>(place)}].push_back(std::move(spelling));
}

void TransliterationModel::setLetterBigram(char previous, char next, double logProbability) {
    bigrams_[LetterState(previous)][LetterState(next)] = logProbability;
}

const std::vector<Spelling>* TransliterationModel::spellingsOf(const std::string& character, NamePlace place) const {
    const auto found = spellings_.find({character, static_cast<int>(place)});
    return found == spellings_.end() ? nullptr : &found->second;
}

// After 'a', "no" scores the steps from a to n and from n to o.
double TransliterationModel::letterScore(char previous, const std::string& letters) const {
    double score = 0;
    for (char c : letters) {
        score += bigrams_[LetterState(previous)][LetterState(c)];
        previous = c;
    }
    return score;
}

bool TransliterationModel::knowsAll(const std::vector<std::string>& characters) const {
    for (std::size_t i = 0; i < characters.size(); ++i)
        if (!spellingsOf(characters[i], PlaceInName(i, characters.size()))) return false;
    return true;
}

std::vector<Spelling> TransliterationModel::optionsOf(const std::vector<std::string>& characters,
                                                      const std::vector<std::string>& pinyin, std::size_t i) const {
    if (const std::vector<Spelling>* options = spellingsOf(characters[i], PlaceInName(i, characters.size())))
        return *options;
    // Pinyin serves only characters not learnt at this place. Its log probability of 0 leaves the
    // letter bigrams to judge it.
    if (i < pinyin.size() && IsLowerWord(pinyin[i])) return {{pinyin[i], 0}};
    return {};
}

// Best path over the characters' renderings, one state per last letter.
std::string TransliterationModel::spell(const std::vector<std::string>& characters,
                                        const std::vector<std::string>& pinyin) const {
    struct Path {
        double score = kUnseen;
        std::string letters;
    };
    std::array<Path, kLetterStates> paths;
    paths[kBefore] = {0, ""};
    for (std::size_t i = 0; i < characters.size(); ++i) {
        const std::vector<Spelling> options = optionsOf(characters, pinyin, i);
        if (options.empty()) return {};
        std::array<Path, kLetterStates> next;
        for (std::size_t state = 0; state < kLetterStates; ++state) {
            if (paths[state].score == kUnseen) continue;
            for (const Spelling& option : options)
                for (const bool joined : {false, true}) {
                    // "van" + "no": English seldom doubles a letter where two syllables meet.
                    if (joined && (option.letters.size() < 2 || option.letters[0] != StateLetter(state))) continue;
                    // After "van", a joined "no" adds only "o". The demand for two letters above
                    // leaves at least one here for back().
                    const std::string letters = joined ? option.letters.substr(1) : option.letters;
                    const double score = paths[state].score + option.logProbability + (joined ? kJoinedLetter : 0) +
                                         letterWeight_ * letterScore(StateLetter(state), letters);
                    // One path per last letter is enough: the bigrams and the joining test see
                    // nothing else of what came before, so a worse path with the same ending
                    // cannot overtake.
                    Path& to = next[LetterState(letters.back())];
                    if (score > to.score) to = {score, paths[state].letters + letters};
                }
        }
        paths = std::move(next);
    }
    const Path* best = nullptr;
    double bestScore = kUnseen;
    for (std::size_t state = 0; state < kAfter; ++state) {
        if (paths[state].score == kUnseen) continue;
        const double score = paths[state].score + letterWeight_ * bigrams_[state][kAfter];
        if (!best || score > bestScore) best = &paths[state], bestScore = score;
    }
    if (!best) return {};
    std::string name = best->letters;
    // With no characters the starting path wins with empty letters; name[0] is then the
    // terminating null, which toupper leaves alone, and the result is empty.
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return name;
}

// Leaves out the steps from the end and to the start, which spell does not use. Six significant
// digits are kept, so a model read back may differ slightly.
void TransliterationModel::write(std::ostream& out) const {
    out.precision(6);
    out << "w\t" << letterWeight_ << '\n';
    for (std::size_t from = 0; from < kLetterStates; ++from)
        for (std::size_t to = 0; to < kLetterStates; ++to)
            if (from != kAfter && to != kBefore)
                out << "b\t" << StateLetter(from) << '\t' << StateLetter(to) << '\t' << bigrams_[from][to] << '\n';
    for (const auto& [key, options] : spellings_)
        for (const Spelling& option : options)
            out << "s\t" << key.first << '\t' << key.second << '\t' << option.letters << '\t' << option.logProbability
                << '\n';
}

std::optional<TransliterationModel> TransliterationModel::read(std::istream& in) {
    TransliterationModel model;
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> fields = lexicon::splitAt(line, "\t");
        double value = 0;
        if (fields.size() == 2 && fields[0] == "w" && ReadNumber(fields[1], value)) {
            model.letterWeight_ = value;
        } else if (fields.size() == 4 && fields[0] == "b" && fields[1].size() == 1 && fields[2].size() == 1 &&
                   ReadNumber(fields[3], value)) {
            model.setLetterBigram(fields[1][0], fields[2][0], value);
        } else if (fields.size() == 5 && fields[0] == "s" && !fields[1].empty() &&
                   (fields[2] == "0" || fields[2] == "1" || fields[2] == "2") && IsLowerWord(fields[3]) &&
                   ReadNumber(fields[4], value)) {
            model.addSpelling(fields[1], static_cast<NamePlace>(fields[2][0] - '0'), {fields[3], value});
        } else {
            // One line that fits no form, even a blank one, rejects the whole input; an input
            // without lines gives a model with its default values.
            return std::nullopt;
        }
    }
    return model;
}

}  // namespace study
