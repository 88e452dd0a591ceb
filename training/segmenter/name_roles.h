// Name roles of the words of a first-search cut, derived from the names of the
// gold segmentation. Positions are byte offsets into the clause text.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace segtrain {

struct Span {
    std::size_t begin = 0;
    std::size_t end = 0;
};

struct GoldToken {
    Span span;
    std::string text;
    std::string tag;
};

// One character of a name and what it is: a person-role letter ('B' surname,
// 'C'/'D' the two given characters, 'E' a one-character given name, 'F' prefix,
// 'G' suffix) or a place part ('1' first, '2' middle, '3' last).
struct NamePart {
    Span span;
    char role = 0;
};

struct GoldName {
    std::vector<NamePart> parts;  // in text order, covering the name without gaps
    Span span() const { return {parts.front().span.begin, parts.back().span.end}; }
};

using SurnameCounts = std::unordered_map<std::string, int>;
using SurnameSet = std::unordered_set<std::string>;

// Adds the surnames of a clause's full names: a one-character nr word
// followed by an nr word of one or two characters.
void CountSurnames(const std::vector<GoldToken>& tokens, SurnameCounts& counts);

// Surnames seen at least kCommonSurname times.
inline constexpr int kCommonSurname = 5;
SurnameSet CommonSurnames(const SurnameCounts& counts);

// Chinese person names from the nr runs of a clause (surname and given name are
// consecutive nr words). A lone two-character nr word is prefix and surname
// (老张) when its second character is a common surname and its first is 老, 小
// or 阿, else a given name (小平). Foreign names, one nr word of three or more
// characters, are left out (see ForeignPersons).
std::vector<GoldName> GoldPersons(const std::vector<GoldToken>& tokens, const SurnameSet& commonSurnames);

// Foreign names of three or four characters (a lone nr word without "·"),
// parted as BCD and BBCD, the only patterns of that length: recognition has
// no foreign-name pattern, and these are how an unseen one can be found.
// Counted for the roles only; the core dictionary keeps them whole.
std::vector<GoldName> ForeignPersons(const std::vector<GoldToken>& tokens);

// Whether a role pattern can produce the name: a surname alone cannot.
bool RecognisableName(const GoldName& name);

// Place names: every ns word of two or more characters.
std::vector<GoldName> GoldPlaces(const std::vector<GoldToken>& tokens);

// Person role codes (letter - 'A'): A other, B..G as the parts, K before a
// name, L after, M between two names, U context joined with the surname,
// V the last given character joined with what follows, X surname with the
// first given character, Y surname with a one-character given name, Z a
// two-character given name as one word.
enum PersonRole : int {
    kPersonOther = 0, kSurname = 1, kGivenFirst = 2, kGivenSecond = 3, kGivenSingle = 4,
    kPrefix = 5, kSuffix = 6, kBeforeName = 10, kAfterName = 11, kBetweenNames = 12,
    kContextSurname = 20, kLastContext = 21, kSurnameGiven = 23, kSurnameSingle = 24,
    kGivenBoth = 25
};

// Place role codes; only 1, 2 and 3 form names, the others give context.
enum PlaceRole : int {
    kPlaceOther = 0, kPlaceFirst = 1, kPlaceMiddle = 2, kPlaceLast = 3, kBeforePlace = 4,
    kAfterPlace = 5, kBetweenPlaces = 6, kContextPlace = 7, kPlaceContext = 8
};

std::vector<int> PersonRoles(const std::vector<Span>& cut, const std::vector<GoldName>& names);
std::vector<int> PlaceRoles(const std::vector<Span>& cut, const std::vector<GoldName>& names);

}  // namespace segtrain
