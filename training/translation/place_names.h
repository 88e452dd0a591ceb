// Country, region and city names in Chinese and English, from the gettext
// catalogues of ISO 3166 and from CLDR's territory and city names: the
// English that news writes for a Chinese place name ("澳门" -> "Macao"),
// where CC-CEDICT gives notes or alternatives.
#pragma once

#include <istream>
#include <map>
#include <ostream>
#include <string>
#include <vector>

namespace translation {

struct PlaceName {
    std::string chinese;  // UTF-8
    std::string english;
};

// msgid (English) and msgstr (Chinese) of every entry of a catalogue in the
// text form msgunfmt writes; the header entry (empty msgid) left out.
std::vector<PlaceName> catalogueNames(std::istream& po);

// CLDR's territory names of two locale files, paired by their type code and
// variant ("HK" with alt="short": 香港 and "Hong Kong"); the parts of the
// world with numeric codes and the unknown region are left out.
std::vector<PlaceName> territoryNames(std::istream& chineseXml, std::istream& englishXml);

// CLDR's city names (exemplarCity of each time zone), paired by zone; the
// English file names few cities, the others take the last part of the zone
// ("America/Santa_Isabel" -> "Santa Isabel").
std::vector<PlaceName> cityNames(std::istream& chineseXml, std::istream& englishXml);

// A name the engine can use: English of plain ASCII letters, blanks, hyphens,
// apostrophes and full stops that starts with a capital (no "Korea,
// Republic of"), Chinese of at least
// two ideographs of the basic block.
bool usablePlaceName(const PlaceName& name);

// Chinese names and their English, one English per Chinese name: sources
// added earlier win, and a name a source gives two different English for is
// not taken from it.
class PlaceNameTable {
public:
    void addSource(const std::vector<PlaceName>& names);
    const std::map<std::string, std::string>& names() const { return names_; }

    // "#place-names COUNT", then "chinese<TAB>english" a line, sorted.
    void write(std::ostream& out) const;
    // Throws std::runtime_error naming the file and the line when the file
    // cannot be read, does not match its checksum file or is not in that form.
    static PlaceNameTable read(const std::string& path);

private:
    std::map<std::string, std::string> names_;  // by Chinese
};

}  // namespace translation
