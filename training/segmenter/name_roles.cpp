/*
 * Turns the gold words of a clause into names of one lettered part per character, then lays those
 * names over another cut of the same clause to give each cut word a role code. CountSurnames and
 * CommonSurnames come first, since GoldPersons needs their set to read two-character nr words.
 * PersonRoles and PlaceRoles share Label, which compares byte spans, so the gold tokens and the
 * cut must use the same offsets. No state is kept here between calls; the surname counts belong to
 * the caller.
 */
#include "name_roles.h"

#include <algorithm>

#include "sirvan/gbk_class.h"

namespace segtrain {
namespace {

// GBK: 老 小 阿, and 某 老 总 氏.
constexpr std::string_view kPrefixes[] = {"\xC0\xCF", "\xD0\xA1", "\xB0\xA2"};
constexpr std::string_view kNameDot = "\xA1\xA4";  // · between the parts of a foreign name
// 老 stands in both sets: the first of two characters is tested as a prefix, the second as a
// suffix.
constexpr std::string_view kSuffixes[] = {"\xC4\xB3", "\xC0\xCF", "\xD7\xDC", "\xCA\xCF"};

// Steps by whole characters, so a trail byte is not taken for a start. Offsets are relative to
// text, and an empty text gives none.
std::vector<std::size_t> CharStarts(std::string_view text) {
    std::vector<std::size_t> starts;
    for (std::size_t pos = 0; pos < text.size(); pos += sirvan::CharLength(text, pos)) starts.push_back(pos);
    return starts;
}

std::size_t CharCount(std::string_view text) { return CharStarts(text).size(); }

template <std::size_t N>
bool OneOf(std::string_view text, const std::string_view (&set)[N]) {
    return std::find(std::begin(set), std::end(set), text) != std::end(set);
}

// One part per character of token, the characters taking roles in turn; the
// last role repeats (a two-character surname is two surname parts).
void AddParts(GoldName& name, const GoldToken& token, std::string_view roles) {
    std::vector<std::size_t> starts = CharStarts(token.text);
    for (std::size_t k = 0; k < starts.size(); ++k) {
        std::size_t end = k + 1 < starts.size() ? starts[k + 1] : token.text.size();
        // roles must hold at least one letter, or size() - 1 wraps round.
        char role = roles[std::min(k, roles.size() - 1)];
        // The starts are relative to the token; adding its begin turns them into clause offsets.
        name.parts.push_back({{token.span.begin + starts[k], token.span.begin + end}, role});
    }
}

// Compares the whole token, so 老 as a word of its own qualifies and 老人 does not.
bool IsPrefixToken(const std::vector<GoldToken>& tokens, std::size_t k) {
    return k < tokens.size() && tokens[k].tag != "nr" && OneOf(tokens[k].text, kPrefixes);
}

// Parses one run tokens[first, last) of nr words into names.
void ParsePersonRun(const std::vector<GoldToken>& tokens, std::size_t first, std::size_t last,
                    const SurnameSet& commonSurnames, std::vector<GoldName>& names) {
    // k moves by two after a surname with its given name and by one otherwise: words of 1, 2 and 1
    // characters give B C D and then a lone B.
    for (std::size_t k = first; k < last;) {
        const GoldToken& token = tokens[k];
        std::size_t length = CharCount(token.text);
        std::size_t nextLength = k + 1 < last ? CharCount(tokens[k + 1].text) : 0;
        GoldName name;
        // Only the first name of a run can have a prefix outside it. The prefix part must go in
        // first, because span() reads the front and back parts.
        if (k == first && first > 0 && IsPrefixToken(tokens, first - 1) && length <= 2)
            AddParts(name, tokens[first - 1], "F");
        // Two short neighbours are read as surname and given name: lengths 2 and 1 give B, B, E.
        if (length <= 2 && nextLength >= 1 && nextLength <= 2) {
            AddParts(name, token, "B");
            AddParts(name, tokens[k + 1], nextLength == 2 ? "CD" : "E");
            k += 2;
        } else {
            if (length == 1) {
                AddParts(name, token, "B");
            } else if (length == 2) {
                std::vector<std::size_t> starts = CharStarts(token.text);
                std::string_view first2(token.text.data(), starts[1]);
                std::string_view second2(token.text.data() + starts[1], token.text.size() - starts[1]);
                bool prefixed = OneOf(first2, kPrefixes) && commonSurnames.count(std::string(second2)) > 0;
                // 张总 gives B and G, as 总 is a suffix. The prefix reading is tested first and wins
                // where both would fit.
                AddParts(name, token, prefixed ? "FB" : OneOf(second2, kSuffixes) ? "BG" : "CD");
            } else {
                name.parts.clear();  // a foreign name
            }
            ++k;
        }
        // An empty part list marks a word that gave no name. It must not be stored, since span()
        // needs a first and a last part.
        if (!name.parts.empty()) names.push_back(std::move(name));
    }
}

// The span relations a cut word can have with a name.
enum class Relation { kApart, kInside, kEntersName, kLeavesName, kEncloses };

// Spans are half-open, so a word that merely touches the name is apart. Against the name [4,10),
// the word [2,6) enters it, [8,12) leaves it, and [4,10) itself counts as inside.
Relation Relate(const Span& word, const Span& name) {
    if (word.end <= name.begin || word.begin >= name.end) return Relation::kApart;
    if (word.begin >= name.begin && word.end <= name.end) return Relation::kInside;
    if (word.begin < name.begin && word.end > name.end) return Relation::kEncloses;
    return word.begin < name.begin ? Relation::kEntersName : Relation::kLeavesName;
}

// Takes only the parts lying wholly within the word, in text order, so that the result can be
// compared with patterns such as "BC".
std::string CoveredRoles(const Span& word, const GoldName& name) {
    std::string roles;
    for (const NamePart& part : name.parts)
        if (part.span.begin >= word.begin && part.span.end <= word.end) roles += part.role;
    return roles;
}

// A name already cut as one word (or inside one) needs no recognition and
// gives no examples.
bool NeedsRecognition(const std::vector<Span>& cut, const GoldName& name) {
    for (const Span& word : cut) {
        Relation relation = Relate(word, name.span());
        if (relation == Relation::kEncloses) return false;
        // kInside also holds for words shorter than the name, so the whole-name case needs both
        // ends equal.
        if (relation == Relation::kInside && word.begin == name.span().begin && word.end == name.span().end)
            return false;
    }
    return true;
}

struct ContextRoles {
    int before, after, between;
};

// Roles of the words that touch no name: before, after or between names.
template <typename RoleOfCovered>
std::vector<int> Label(const std::vector<Span>& cut, const std::vector<GoldName>& allNames, int other,
                       ContextRoles context, RoleOfCovered roleOf) {
    // The pointers refer to allNames, which outlives them. A name dropped here gives no context
    // roles to its neighbours either.
    std::vector<const GoldName*> names;
    for (const GoldName& name : allNames)
        if (NeedsRecognition(cut, name)) names.push_back(&name);
    std::vector<int> roles(cut.size(), other);
    for (std::size_t w = 0; w < cut.size(); ++w) {
        bool overlaps = false, precedes = false, follows = false;
        for (const GoldName* name : names) {
            Relation relation = Relate(cut[w], name->span());
            if (relation == Relation::kApart) {
                // Contact is an equal offset: between the names [0,4) and [6,10), the word [4,6)
                // both follows and precedes and so gets context.between.
                precedes |= cut[w].end == name->span().begin;
                follows |= cut[w].begin == name->span().end;
                continue;
            }
            overlaps = true;
            roles[w] = roleOf(relation, CoveredRoles(cut[w], *name), *name);
            // The first overlapping name in list order decides the role; the contact flags are
            // then ignored.
            break;
        }
        if (!overlaps && (precedes || follows))
            roles[w] = precedes && follows ? context.between : precedes ? context.before : context.after;
    }
    return roles;
}

int PersonRoleOf(Relation relation, const std::string& covered, const GoldName& name) {
    // A word running into the name counts as context with surname only if it covers surname parts
    // alone; covering "BC", or no whole part, gives kPersonOther.
    if (relation == Relation::kEntersName)
        return !covered.empty() && covered.find_first_not_of('B') == std::string::npos ? kContextSurname
                                                                                      : kPersonOther;
    // A word running out of the name must hold just its last part, and that part must be D or E; a
    // name ending in a suffix gives kPersonOther.
    if (relation == Relation::kLeavesName) {
        bool last = covered.size() == 1 && covered == std::string(1, name.parts.back().role);
        return last && (covered == "D" || covered == "E") ? kLastContext : kPersonOther;
    }
    if (relation != Relation::kInside || covered.empty()) return kPersonOther;
    // Must precede the one-letter test, so that the two parts "BB" of a long surname give kSurname
    // as a single B does.
    if (covered.find_first_not_of('B') == std::string::npos) return kSurname;
    // The name B C D cut as BC and D gets kSurnameGiven for the first word and 'D' - 'A' = 3,
    // kGivenSecond, for the second.
    if (covered.size() == 1) return covered[0] - 'A';
    if (covered == "BC") return kSurnameGiven;
    if (covered == "BE") return kSurnameSingle;
    if (covered == "CD") return kGivenBoth;
    return kPersonOther;
}

// The first and last parts outrank the middle ones: 1 2 2 3 cut as "12" and "23" gives kPlaceFirst
// and kPlaceLast. A word equal to the whole place does not get here, as Label leaves such a name
// out.
int PlaceRoleOf(Relation relation, const std::string& covered, const GoldName&) {
    if (relation == Relation::kEntersName) return kContextPlace;
    if (relation == Relation::kLeavesName) return kPlaceContext;
    if (relation != Relation::kInside || covered.empty()) return kPlaceOther;
    if (covered.front() == '1') return kPlaceFirst;
    if (covered.back() == '3') return kPlaceLast;
    return kPlaceMiddle;
}

}  // namespace

void CountSurnames(const std::vector<GoldToken>& tokens, SurnameCounts& counts) {
    // The bound is written k + 1 because size() - 1 would wrap on an empty clause.
    for (std::size_t k = 0; k + 1 < tokens.size(); ++k) {
        std::size_t given = CharCount(tokens[k + 1].text);
        if (tokens[k].tag == "nr" && tokens[k + 1].tag == "nr" && CharCount(tokens[k].text) == 1 && given <= 2)
            ++counts[tokens[k].text];
    }
}

SurnameSet CommonSurnames(const SurnameCounts& counts) {
    SurnameSet common;
    for (const auto& [surname, count] : counts)
        if (count >= kCommonSurname) common.insert(surname);
    return common;
}

std::vector<GoldName> GoldPersons(const std::vector<GoldToken>& tokens, const SurnameSet& commonSurnames) {
    std::vector<GoldName> names;
    for (std::size_t k = 0; k < tokens.size();) {
        if (tokens[k].tag != "nr") {
            ++k;
            continue;
        }
        // Takes the longest run, so the token before it is not an nr word and can be tested as a
        // prefix.
        std::size_t last = k;
        while (last < tokens.size() && tokens[last].tag == "nr") ++last;
        ParsePersonRun(tokens, k, last, commonSurnames, names);
        k = last;
    }
    return names;
}

// One part other than 'B' is enough: F B passes, B B fails, and so does a name without parts.
bool RecognisableName(const GoldName& name) {
    for (const NamePart& part : name.parts)
        if (part.role != 'B') return true;
    return false;
}

std::vector<GoldName> ForeignPersons(const std::vector<GoldToken>& tokens) {
    std::vector<GoldName> names;
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const GoldToken& token = tokens[k];
        std::size_t length = CharCount(token.text);
        // An nr word on either side means a run, whose words GoldPersons may pair as surname and
        // given name.
        bool alone = (k == 0 || tokens[k - 1].tag != "nr") && (k + 1 == tokens.size() || tokens[k + 1].tag != "nr");
        bool joined = token.text.find(kNameDot) != std::string::npos;
        if (token.tag != "nr" || !alone || joined || length < 3 || length > 4) continue;
        GoldName name;
        AddParts(name, token, length == 3 ? "BCD" : "BBCD");
        names.push_back(std::move(name));
    }
    return names;
}

std::vector<GoldName> GoldPlaces(const std::vector<GoldToken>& tokens) {
    std::vector<GoldName> names;
    for (const GoldToken& token : tokens) {
        std::size_t length = CharCount(token.text);
        if (token.tag != "ns" || length < 2) continue;
        GoldName name;
        // Lengths 2, 3 and 4 give "13", "123" and "1223"; the skip above keeps length - 2 from
        // wrapping.
        AddParts(name, token, std::string("1") + std::string(length - 2, '2') + "3");
        names.push_back(std::move(name));
    }
    return names;
}

// The result runs parallel to cut, one code per word.
std::vector<int> PersonRoles(const std::vector<Span>& cut, const std::vector<GoldName>& names) {
    return Label(cut, names, kPersonOther, {kBeforeName, kAfterName, kBetweenNames}, PersonRoleOf);
}

std::vector<int> PlaceRoles(const std::vector<Span>& cut, const std::vector<GoldName>& names) {
    return Label(cut, names, kPlaceOther, {kBeforePlace, kAfterPlace, kBetweenPlaces}, PlaceRoleOf);
}

}  // namespace segtrain
