#include "lexicon/hsk_list.h"

#include "lexicon/reporter.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace lexicon {

namespace {

constexpr std::string_view kSectionHeader = "***HSK";

}  // namespace

bool loadHskList(HskList& list, const CharacterMaps& maps, const std::filesystem::path& path) {
    list = HskList{};
    auto bytes = readFileBytes(path);
    if (!bytes) {
        report("File HskAll.txt not found!");
        return true;
    }
    std::size_t section = 0;  // 0 = before the first header
    for (std::string_view line : splitLines(*bytes)) {
        if (!utf8ToUtf16(line)) continue;
        std::string token = firstToken(line);
        if (token.empty()) continue;
        std::string word = utf8ToGbk(maps, token);
        if (word.starts_with(kSectionHeader)) {
            if (section < kHskFileSections) ++section;  // later headers are ignored
            continue;
        }
        if (section == 0 || word.empty()) continue;
        list.hskSections[section - 1].push_back(word);
        list.hskLevelOf[word] = std::to_string(list.hskSectionLevel[section - 1]);
    }
    return true;
}

std::string hskLevel(const HskList& list, const std::string& gbkWord) {
    auto hit = list.hskLevelOf.find(gbkWord);
    return hit == list.hskLevelOf.end() ? std::string() : hit->second;
}

}  // namespace lexicon
