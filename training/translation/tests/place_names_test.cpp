/*
 * Checks the path of a place name from its published sources to the table file. Small inline
 * catalogues and XML texts are paired into Chinese and English names, a filter tells which names
 * are usable, and a table merges several sources by precedence. The last tests write such a table
 * to a scratch folder and read it back, where a checksum, the line format and the announced count
 * each have to expose damage. Reading, filtering and merging are tested apart, so the pairing
 * tests expect names that the filter refuses.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "lexicon/phrasetree/checksum_file.h"
#include "place_names.h"

namespace translation {
namespace {

// The entry with the empty msgid is the catalogue's header and must give no name. The Bosnian
// entry starts with an empty msgstr and carries its text on the next line, so continuation lines
// have to be joined.
constexpr const char* kCatalogue = R"(msgid ""
msgstr ""
"Project-Id-Version: iso_3166-1\n"

msgid "China"
msgstr "中国"

msgid "Korea, Republic of"
msgstr "大韩民国"

msgid "Bosnia and Herzegovina"
msgstr ""
"波斯尼亚和黑塞哥维那"

msgid "Abū Z̧aby"
msgstr "阿布扎比"
)";

// Santa_Isabel is missing from the English text, so its English name has to come from the zone's
// key: the part after the slash, with the underscore as a space.
constexpr const char* kChineseXml = R"(<ldml>
			<territory type="001">世界</territory>
			<territory type="ZZ">未知地区</territory>
			<territory type="HK">中国香港特别行政区</territory>
			<territory type="HK" alt="short">香港</territory>
			<territory type="RU">俄罗斯</territory>
			<zone type="America/Santa_Isabel">
				<exemplarCity>圣伊萨贝尔</exemplarCity>
			</zone>
			<zone type="Europe/Kiev">
				<exemplarCity>基辅</exemplarCity>
			</zone>
			<zone type="Etc/Unknown">
				<exemplarCity>未知城市</exemplarCity>
			</zone>
</ldml>)";

// BA has no Chinese counterpart here, so it must not appear among the pairs.
constexpr const char* kEnglishXml = R"(<ldml>
			<territory type="001">World</territory>
			<territory type="ZZ">Unknown Region</territory>
			<territory type="HK">Hong Kong SAR China</territory>
			<territory type="HK" alt="short">Hong Kong</territory>
			<territory type="RU">Russia</territory>
			<territory type="BA">Bosnia &amp; Herzegovina</territory>
			<zone type="Europe/Kiev">
				<exemplarCity>Kyiv</exemplarCity>
			</zone>
			<zone type="Etc/Unknown">
				<exemplarCity>Unknown City</exemplarCity>
			</zone>
</ldml>)";

using Names = std::vector<std::pair<std::string, std::string>>;

// Keeps the order of the names, so the comparisons below check the order as well as the contents.
Names pairs(const std::vector<PlaceName>& names) {
    Names out;
    for (const PlaceName& name : names) out.emplace_back(name.chinese, name.english);
    return out;
}

TEST(PlaceNames, CataloguesAndCldrArePairedByTheirKeys) {
    std::istringstream po(kCatalogue);
    EXPECT_EQ(pairs(catalogueNames(po)), (Names{{"中国", "China"},
                                               {"大韩民国", "Korea, Republic of"},
                                               {"波斯尼亚和黑塞哥维那", "Bosnia and Herzegovina"},
                                               {"阿布扎比", "Abū Z̧aby"}}));
    std::istringstream chinese(kChineseXml), english(kEnglishXml);
    // The parts of the world with numeric codes are left out; a variant pairs with its variant.
    EXPECT_EQ(pairs(territoryNames(chinese, english)),
              (Names{{"中国香港特别行政区", "Hong Kong SAR China"}, {"香港", "Hong Kong"}, {"俄罗斯", "Russia"}}));
    // The streams above have already been read, so the cities need fresh ones over the same texts.
    std::istringstream chineseCities(kChineseXml), englishCities(kEnglishXml);
    // Kyiv shows that a given exemplarCity goes before the key, which would yield Kiev.
    // Etc/Unknown is left out although both texts name it.
    EXPECT_EQ(pairs(cityNames(chineseCities, englishCities)), (Names{{"圣伊萨贝尔", "Santa Isabel"}, {"基辅", "Kyiv"}}));
}

TEST(PlaceNames, OnlyNamesTheEngineCanUse) {
    struct Case {
        PlaceName name;
        bool usable;
    } cases[] = {
        {{"中国", "China"}, true},
        {{"纽约", "New York"}, true},
        {{"大韩民国", "Korea, Republic of"}, false},
        {{"阿布扎比", "Abū Z̧aby"}, false},
        {{"世界", "world"}, false},
        {{"波黑", "Bosnia & Herzegovina"}, false},
        {{"美", "America"}, false},                // one character is a word, not a name
        {{"圣基茨和尼维斯", ""}, false},
        {{"Paris", "Paris"}, false},
    };
    for (const Case& c : cases) EXPECT_EQ(usablePlaceName(c.name), c.usable) << c.name.chinese << " " << c.name.english;
}

TEST(PlaceNames, EarlierSourcesWinAndASourceThatDisagreesWithItselfIsNotTaken) {
    PlaceNameTable table;
    table.addSource({{"俄罗斯", "Russia"}, {"越南", "Vietnam"}});
    table.addSource({{"俄罗斯", "Russian Federation"}, {"澳门", "Macao"}, {"格鲁吉亚", "Georgia"}});
    // Macau comes too late to replace Macao. 圣地 has two different renderings within this one
    // source, so neither is taken, while 纽约 from the same source still is.
    table.addSource({{"澳门", "Macau"}, {"圣地", "San Di"}, {"圣地", "Saint Di"}, {"纽约", "New York"}});
    EXPECT_EQ(table.names(), (std::map<std::string, std::string>{{"俄罗斯", "Russia"},
                                                                {"越南", "Vietnam"},
                                                                {"澳门", "Macao"},
                                                                {"格鲁吉亚", "Georgia"},
                                                                {"纽约", "New York"}}));
}

class PlaceNameFile : public ::testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("place-names-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
        path = (folder / "place-names.txt").string();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    // The temporary stream closes at the end of the statement, so the contents are on disk before
    // anything reads them. Binary mode keeps the bytes as given.
    void write(const std::string& contents) { std::ofstream(path, std::ios::binary) << contents; }
    // Returns the message of the failed read, or an empty string if the read succeeds, in which no
    // expected text can be found; the calling check then fails.
    std::string failure() {
        try {
            PlaceNameTable::read(path);
        } catch (const std::runtime_error& e) {
            return e.what();
        }
        return "";
    }

    std::filesystem::path folder;
    std::string path;
};

TEST_F(PlaceNameFile, AWrittenTableReadsBackAndAChangedOneIsNoticed) {
    PlaceNameTable table;
    table.addSource({{"澳门", "Macao"}, {"纽约", "New York"}});
    std::ostringstream out;
    table.write(out);
    write(out.str());
    ASSERT_TRUE(lexicon::writeChecksumFile(path));
    EXPECT_EQ(PlaceNameTable::read(path).names(), table.names());
    std::string changed = out.str();
    // The new name is as long as the old one and leaves format and count valid, so only the
    // checksum file, still that of the first contents, can reveal the change.
    changed.replace(changed.find("Macao"), 5, "Macau");
    write(changed);
    EXPECT_NE(failure().find(path + ": "), std::string::npos);
}

// No checksum file is written here, so the checks on header, tab and count have to find the damage
// themselves.
TEST_F(PlaceNameFile, ADamagedTableIsNamedWithItsLine) {
    struct Case {
        const char* contents;
        const char* failure;
    } cases[] = {
        {"澳门\tMacao\n", "line 1 is not"},
        {"#place-names 2\n澳门\tMacao\n纽约 New York\n", "line 3 is not"},
        {"#place-names 3\n澳门\tMacao\n纽约\tNew York\n", "announces 3 names but holds 2"},
    };
    for (const Case& c : cases) {
        write(c.contents);
        EXPECT_NE(failure().find(c.failure), std::string::npos) << failure();
    }
    std::filesystem::remove(path);
    EXPECT_NE(failure().find("cannot be read"), std::string::npos);
}

}  // namespace
}  // namespace translation
