/*
 * Turns the UTF-8 fixture texts into model, map, corpus and store files, converting Chinese text
 * to GBK on the way. The map files are derived from iconv's GBK table, and fixtureMaps writes them
 * and loads them back through the lexicon's reader. A builder, reader or converter that cannot do
 * its work ends the process, so a target does not go on with half-made fixtures.
 */
#include "fixture_files.h"

#include <iconv.h>

#include <cstdlib>
#include <sstream>
#include <vector>

#include "fixture_texts.h"
#include "lexicon/corpus/corpus_builder.h"
#include "lexicon/map_file.h"
#include "lexicon/text_utils.h"
#include "scratch_folder.h"

namespace fuzz {

namespace {

using sirvan::test::Gbk;

// Every text line of a fixture in GBK.
std::string gbkLines(const std::string& utf8) {
    std::string out;
    for (std::string_view line : lexicon::splitLines(utf8)) out += Gbk(line) + "\n";
    return out;
}

std::vector<std::string> gbkWords(std::string_view utf8) {
    std::vector<std::string> words;
    for (const std::string& word : lexicon::splitWords(utf8)) words.push_back(Gbk(word));
    return words;
}

void writeUnits(const std::filesystem::path& path, const std::vector<std::uint16_t>& units, bool withMark) {
    std::string bytes;
    auto put = [&bytes](std::uint16_t unit) {
        // The unit is scrambled whole before it is cut into bytes, low byte first. The mark passes
        // through here too, so it is scrambled like the other units.
        unit = lexicon::scrambleUnit(unit);
        bytes.push_back(static_cast<char>(unit & 0xFF));
        bytes.push_back(static_cast<char>(unit >> 8));
    };
    if (withMark) put(0xFEFF);
    for (std::uint16_t unit : units) put(unit);
    writeFile(path, bytes);
}

// The UTF-16 unit of a two-byte GBK code, when it has one in the basic plane.
bool unicodeOf(iconv_t converter, unsigned char lead, unsigned char trail, std::uint16_t& unit) {
    char in[2] = {static_cast<char>(lead), static_cast<char>(trail)};
    char out[8];
    char* inPointer = in;
    char* outPointer = out;
    std::size_t inLeft = 2, outLeft = sizeof out;
    // Puts the converter back in its initial state, so that a refused pair cannot affect the next
    // one.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &inPointer, &inLeft, &outPointer, &outLeft) == static_cast<std::size_t>(-1)) return false;
    // One UTF-16 unit leaves outLeft at 6, and 8 - 6 is 2. A character beyond the basic plane
    // comes out as a surrogate pair of 4 bytes and is refused.
    if (sizeof out - outLeft != 2) return false;
    // UTF-16LE has the low byte first: 2D 4E becomes 0x4E2D.
    unit = static_cast<std::uint16_t>(static_cast<unsigned char>(out[0]) | static_cast<unsigned char>(out[1]) << 8);
    return true;
}

// GBK of every fixture text that the maps may need to convert.
std::string fixtureCharacters() {
    std::string all;
    for (const std::string& sentence : sampleSentences()) all += Gbk(sentence);
    for (const std::string& word : lookupWords()) all += Gbk(word);
    // The literal repeats the traditional forms of writeCharacterMaps, so that the reduced maps
    // cover them as well; a form added there belongs here too.
    return all + Gbk(dictionaryInput()) + Gbk(learnerListText()) + Gbk("學國說們個來時會語這");
}

// Steps over whole characters, so a trail byte is not mistaken for a lead. In D6 D0 B9 FA the pair
// D0 B9 is not found: after D6 the extra step skips D0 and the walk goes on at B9. The text must
// therefore start on a character boundary.
bool holdsCharacter(std::string_view gbk, int lead, int trail) {
    for (std::size_t i = 0; i + 1 < gbk.size(); ++i) {
        const auto byte = static_cast<unsigned char>(gbk[i]);
        if (byte < 0x80) continue;
        if (byte == lead && static_cast<unsigned char>(gbk[i + 1]) == trail) return true;
        ++i;
    }
    return false;
}

}  // namespace

void writeSegmenterModels(const std::filesystem::path& folder) { sirvan::test::WriteModels(folder, segmenterTables()); }

void writeTranslatorModels(const std::filesystem::path& folder) {
    // The language model text is plain ASCII and goes out as it is; the phrase table holds Chinese
    // and has to become GBK.
    writeFile(folder / "data/EN.lm", arpaText());
    writeFile(folder / "data/phrase-table.0-0", gbkLines(phraseTableText()));
}

void writeCharacterMaps(const std::filesystem::path& dataFolder, MapCoverage coverage) {
    const std::string fixtureText = fixtureCharacters();
    std::vector<std::uint16_t> codes, unicode;
    iconv_t converter = iconv_open("UTF-16LE", "GBK");
    // iconv_open reports failure as -1 cast to iconv_t, not as null.
    if (converter == reinterpret_cast<iconv_t>(-1)) std::abort();
    for (int lead = 0x81; lead <= 0xFE; ++lead) {
        for (int trail = 0x40; trail <= 0xFE; ++trail) {
            std::uint16_t unit = 0;
            if (trail == 0x7F || !unicodeOf(converter, lead, trail, unit)) continue;
            if (coverage == MapCoverage::FixtureCharacters && !holdsCharacter(fixtureText, lead, trail)) continue;
            // The lead byte takes the low half, so D6 D0 becomes 0xD0D6. Both vectors grow
            // together: code i and unit i stand for the same character, and the two files written
            // from them keep that pairing.
            codes.push_back(static_cast<std::uint16_t>(lead | trail << 8));
            unicode.push_back(unit);
        }
    }
    iconv_close(converter);
    // The two strings are paired by position, so a form added to one needs its partner at the same
    // place in the other.
    const std::u16string traditional = u"學國說們個來時會語這";
    const std::u16string simplified = u"学国说们个来时会语这";
    writeUnits(dataFolder / "mpun.dat", unicode, true);
    writeUnits(dataFolder / "mpan.dat", codes, false);
    writeUnits(dataFolder / "mptr.dat", {traditional.begin(), traditional.end()}, true);
    writeUnits(dataFolder / "mpsp.dat", {simplified.begin(), simplified.end()}, true);
}

void writeCorpus(const std::filesystem::path& dataFolder) {
    lexicon::ExampleCorpusBuilder builder;
    for (const std::string& pair : corpusPairs()) {
        // Both sides are read by index, so each entry of corpusPairs has to contain the separator.
        const auto sides = lexicon::splitAt(pair, "|||");
        builder.addSentence(gbkWords(sides[0]), gbkWords(sides[1]));
    }
    if (!builder.write(dataFolder)) std::abort();
}

void buildStore(lexicon::StoreVariant variant, const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder);
    lexicon::PhraseDictionaryTree store(variant, folder.string());
    std::istringstream input(gbkLines(variant == lexicon::StoreVariant::Dictionary ? dictionaryInput()
                                                                                   : phraseTableText()));
    if (!store.create(input)) std::abort();
}

const lexicon::CharacterMaps& fixtureMaps() {
    // Built on the first call and kept for the rest of the process, so callers may hold on to the
    // reference.
    static const lexicon::CharacterMaps maps = [] {
        const std::filesystem::path folder = scratchFolder() / "maps";
        writeCharacterMaps(folder, MapCoverage::EveryCharacter);
        lexicon::CharacterMaps loaded;
        if (!lexicon::loadCharacterMapFiles(loaded, folder)) std::abort();
        return loaded;
    }();
    return maps;
}

std::filesystem::path engineFolder(void (*writeFixture)(const std::filesystem::path&), const char* name) {
    // A set, non-empty variable wins, and then neither the writer nor the name is used. Otherwise
    // each call writes the fixture again, under a name that keeps different fixtures apart.
    if (const char* given = std::getenv("TAVELIN_FUZZ_MODELS"); given && *given) return given;
    const std::filesystem::path folder = scratchFolder() / name;
    writeFixture(folder);
    return folder;
}

}  // namespace fuzz
