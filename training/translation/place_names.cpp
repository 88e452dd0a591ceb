/*
 * Reads Chinese and English place names from gettext catalogues and CLDR files, merges them into
 * one table, and saves and reloads that table. Each reader returns a plain list of pairs without
 * judging them; usablePlaceName filters when a list is added and again when a saved table is read.
 * The order of the addSource calls matters, because the first source to give a Chinese name keeps
 * it. The XML is searched line by line rather than parsed, so an element counts only when its
 * start and end tags stand on one line.
 */
#include "place_names.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string_view>

#include "lexicon/phrasetree/checksum_file.h"

namespace translation {

namespace {

constexpr std::string_view kHeader = "#place-names ";

// The text between the quotes of a catalogue line, its escapes undone.
std::string quoted(std::string_view line) {
    // Taking the first and the last quote leaves escaped quotes between them as content. A line
    // with fewer than two quotes gives an empty string.
    const std::size_t open = line.find('"'), close = line.rfind('"');
    std::string text;
    if (open == std::string_view::npos || close <= open) return text;
    for (std::size_t i = open + 1; i < close; ++i) {
        // The bound keeps an escape from taking in the closing quote. Apart from n and t, an
        // escaped character stands for itself, so an escaped quote or backslash comes out plain.
        if (line[i] == '\\' && i + 1 < close) {
            const char next = line[++i];
            text += next == 'n' ? '\n' : next == 't' ? '\t' : next;
        } else {
            text += line[i];
        }
    }
    return text;
}

// Goes through the text once and never looks again at what it wrote, so an ampersand that comes
// out of one entity cannot start another. Entities outside the list stay as they are.
std::string xmlText(std::string_view text) {
    static constexpr std::pair<std::string_view, char> kEntities[] = {
        {"&amp;", '&'}, {"&apos;", '\''}, {"&quot;", '"'}, {"&lt;", '<'}, {"&gt;", '>'}};
    std::string plain;
    for (std::size_t i = 0; i < text.size();) {
        const auto entity = std::find_if(std::begin(kEntities), std::end(kEntities),
                                         [&](const auto& e) { return text.substr(i).starts_with(e.first); });
        if (entity != std::end(kEntities)) {
            plain += entity->second;
            i += entity->first.size();
        } else {
            plain += text[i++];
        }
    }
    return plain;
}

// The value of attribute name in an element's start tag; empty when it has none.
std::string attribute(std::string_view tag, std::string_view name) {
    // The leading blank keeps a search for "type" from matching the end of a longer attribute
    // name.
    const std::string key = " " + std::string(name) + "=\"";
    const std::size_t at = tag.find(key);
    if (at == std::string_view::npos) return {};
    const std::size_t from = at + key.size(), to = tag.find('"', from);
    return to == std::string_view::npos ? std::string() : std::string(tag.substr(from, to - from));
}

// The content of the element on the line ("<territory type=..>TEXT</territory>"); false when there is none.
bool elementOnLine(std::string_view line, std::string_view element, std::string& startTag, std::string& text) {
    // The opening text stops before the closing bracket, so that attributes may follow the
    // element's name.
    const std::string open = "<" + std::string(element), close = "</" + std::string(element) + ">";
    const std::size_t start = line.find(open);
    if (start == std::string_view::npos) return false;
    const std::size_t tagEnd = line.find('>', start), end = line.find(close, start);
    if (tagEnd == std::string_view::npos || end == std::string_view::npos || end < tagEnd) return false;
    // The start tag is kept without its closing bracket, which is all that attribute needs to
    // search it.
    startTag = line.substr(start, tagEnd - start);
    text = xmlText(line.substr(tagEnd + 1, end - tagEnd - 1));
    return true;
}

// Territory names of one locale file by type code and variant.
std::map<std::string, std::string> territoriesOf(std::istream& xml) {
    // Keys join code and variant with a slash, "HK/short" or "HK/" for a name without a variant,
    // so the key is never empty. The first name for a key stays.
    std::map<std::string, std::string> names;
    std::string tag, text;
    for (std::string line; std::getline(xml, line);)
        if (elementOnLine(line, "territory", tag, text))
            names.emplace(attribute(tag, "type") + "/" + attribute(tag, "alt"), text);
    return names;
}

// City names of one locale file by time zone; variants left out.
std::map<std::string, std::string> citiesOf(std::istream& xml) {
    std::map<std::string, std::string> names;
    // The zone is remembered from line to line, since a city stands on a later line than the start
    // of its zone.
    std::string zone, tag, text;
    for (std::string line; std::getline(xml, line);) {
        if (line.find("<zone ") != std::string::npos) zone = attribute(line, "type");
        // Without this, a city found after the zone's end would be filed under that zone.
        if (line.find("</zone>") != std::string::npos) zone.clear();
        if (!zone.empty() && elementOnLine(line, "exemplarCity", tag, text) && attribute(tag, "alt").empty())
            names.emplace(zone, text);
    }
    return names;
}

std::string cityOfZone(const std::string& zone) {
    // For a zone without a slash rfind gives npos, and npos + 1 wraps round to 0, so the whole
    // name is taken.
    std::string city = zone.substr(zone.rfind('/') + 1);
    std::replace(city.begin(), city.end(), '_', ' ');
    return city;
}

bool isEnglishByte(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == ' ' || c == '-' || c == '\'' || c == '.';
}

// Code points of the basic block of CJK ideographs take three UTF-8 bytes, the first E4..E9.
std::size_t ideographCount(std::string_view text) {
    // The answer is all or nothing: one character that does not fit makes it 0, so a mixed name
    // never reaches the minimum in usablePlaceName. The six bytes of 澳门 give 2.
    if (text.size() % 3 != 0) return 0;
    for (std::size_t i = 0; i < text.size(); i += 3) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const auto second = static_cast<unsigned char>(text[i + 1]), third = static_cast<unsigned char>(text[i + 2]);
        if (lead < 0xE4 || lead > 0xE9 || (second & 0xC0) != 0x80 || (third & 0xC0) != 0x80) return 0;
    }
    return text.size() / 3;
}

[[noreturn]] void fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

}  // namespace

// An entry is known to be complete only when the next msgid or the end of the input comes. Until
// then, continued points at the string that a line starting with a quote extends.
std::vector<PlaceName> catalogueNames(std::istream& po) {
    std::vector<PlaceName> names;
    std::string english, chinese, line;
    std::string* continued = nullptr;
    const auto finish = [&] {
        // The empty English covers both the header entry and the first call, before anything was
        // read. An entry without a translation goes through with empty Chinese and is dropped
        // later by usablePlaceName.
        if (!english.empty()) names.push_back({chinese, english});
        english.clear();
        chinese.clear();
        continued = nullptr;
    };
    while (std::getline(po, line)) {
        if (line.starts_with("msgid ")) {
            finish();
            english = quoted(line);
            continued = &english;
        } else if (line.starts_with("msgstr ")) {
            chinese = quoted(line);
            continued = &chinese;
        } else if (line.starts_with("\"") && continued) {
            *continued += quoted(line);
        }
    }
    // No msgid follows the last entry, so it has to be finished here.
    finish();
    return names;
}

std::vector<PlaceName> territoryNames(std::istream& chineseXml, std::istream& englishXml) {
    const std::map<std::string, std::string> chinese = territoriesOf(chineseXml), english = territoriesOf(englishXml);
    std::vector<PlaceName> names;
    for (const auto& [key, name] : chinese) {
        // Numeric codes name parts of the world ("中非", Middle Africa), which Chinese news mostly does not
        // mean by those words; "ZZ" is the unknown region.
        if (std::isdigit(static_cast<unsigned char>(key[0])) || key.starts_with("ZZ/")) continue;
        // A key that only one of the files holds gives no pair.
        if (const auto found = english.find(key); found != english.end()) names.push_back({name, found->second});
    }
    return names;
}

std::vector<PlaceName> cityNames(std::istream& chineseXml, std::istream& englishXml) {
    const std::map<std::string, std::string> chinese = citiesOf(chineseXml), english = citiesOf(englishXml);
    std::vector<PlaceName> names;
    // The Chinese file leads: a zone it does not name is left out even if the English file has it.
    for (const auto& [zone, name] : chinese) {
        if (zone.starts_with("Etc/")) continue;  // "Unknown City"
        const auto found = english.find(zone);
        names.push_back({name, found != english.end() ? found->second : cityOfZone(zone)});
    }
    return names;
}

bool usablePlaceName(const PlaceName& name) {
    const bool english = !name.english.empty() && name.english[0] >= 'A' && name.english[0] <= 'Z' &&
                         std::all_of(name.english.begin(), name.english.end(), isEnglishByte);
    // Two ideographs at least, so a name of a single character is refused.
    return english && ideographCount(name.chinese) >= 2;
}

void PlaceNameTable::addSource(const std::vector<PlaceName>& names) {
    // The source is gathered on its own first, so that conflicts are judged within it and not
    // against names the table already holds.
    std::map<std::string, std::string> source;
    std::vector<std::string> ambiguous;
    for (const PlaceName& name : names) {
        if (!usablePlaceName(name)) continue;
        const auto [it, added] = source.emplace(name.chinese, name.english);
        // The same English given twice is no conflict.
        if (!added && it->second != name.english) ambiguous.push_back(name.chinese);
    }
    // Erasing waits until every name was seen; erased at once, a name's third sighting would be
    // accepted as if it were new.
    for (const std::string& chinese : ambiguous) source.erase(chinese);
    names_.merge(source);  // what the table holds stays
}

void PlaceNameTable::write(std::ostream& out) const {
    out << kHeader << names_.size() << '\n';
    // Usable names hold neither tabs nor line ends, so the separators stay unambiguous. The map's
    // order makes the lines come out sorted by the bytes of the Chinese.
    for (const auto& [chinese, english] : names_) out << chinese << '\t' << english << '\n';
}

PlaceNameTable PlaceNameTable::read(const std::string& path) {
    // Binary mode, so that the checksum is taken over the exact bytes of the file.
    std::ifstream file(path, std::ios::binary);
    if (!file) fail(path, "cannot be read (scripts/setup.sh makes it)");
    std::ostringstream bytes;
    bytes << file.rdbuf();
    const std::string contents = bytes.str();
    // The checksum is compared before any parsing, on the same bytes that are parsed below.
    if (auto wrong = lexicon::checksumMismatch(path, contents)) fail(path, *wrong);
    std::istringstream in(contents);
    std::string line;
    std::getline(in, line);
    // "#place-names 312" leaves "312"; a wrong header leaves nothing and fails with the same
    // message. The digit test is needed because strtoul would accept a sign and stop quietly at a
    // letter.
    const std::string count = line.starts_with(kHeader) ? line.substr(kHeader.size()) : "";
    if (count.empty() || !std::all_of(count.begin(), count.end(), [](char c) { return c >= '0' && c <= '9'; }))
        fail(path, "line 1 is not \"" + std::string(kHeader) + "COUNT\"");
    const std::size_t announced = std::strtoul(count.c_str(), nullptr, 10);
    PlaceNameTable table;
    std::size_t number = 1;
    while (std::getline(in, line)) {
        ++number;
        const std::size_t tab = line.find('\t');
        // Without a tab the whole line becomes the Chinese and the English stays empty, which
        // usablePlaceName refuses; an empty line fails likewise.
        const PlaceName name{line.substr(0, std::min(tab, line.size())), tab == std::string::npos ? "" : line.substr(tab + 1)};
        if (!usablePlaceName(name)) fail(path, "line " + std::to_string(number) + " is not \"chinese<TAB>english\"");
        table.names_.emplace(name.chinese, name.english);
    }
    if (number - 1 != announced)
        fail(path, "announces " + std::to_string(announced) + " names but holds " + std::to_string(number - 1));
    return table;
}

}  // namespace translation
