// How long the program takes to answer one mouse-over lookup (the longest
// dictionary word around the hovered character and its pop-up HTML), over
// every character of a text, on the real dictionary:
//   hover-lookup-bench [TEXT-FILE]   (working folder: the program folder)
// Prints the median, 90th percentile and largest time in microseconds.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "app/browser/core/hovered_entry.h"
#include "app/study/lexicon_loader.h"
#include "lexicon/character_maps.h"
#include "lexicon/text_utils.h"
#include "lexicon/utf8.h"

namespace {

const char kDefaultText[] =
    "北京是中华人民共和国的首都，也是全国的政治、文化和国际交往中心。北京有三千多年的建城史，"
    "故宫、长城和天坛都是世界文化遗产。每年有很多游客来这里旅游，他们喜欢吃北京烤鸭。";

std::u16string Argument(const std::u16string& text, std::size_t at) {
    std::size_t first = at > browser::kContextLength ? at - browser::kContextLength : 0;
    return text.substr(first, at - first) + u"__" + text[at] + u"__" + text.substr(at + 1, browser::kContextLength);
}

}  // namespace

int main(int argc, char** argv) {
    std::string utf8 = kDefaultText;
    if (argc > 1) {
        std::optional<std::string> bytes = lexicon::readFileBytes(argv[1]);
        if (!bytes) {
            std::fprintf(stderr, "cannot read %s\n", argv[1]);
            return 1;
        }
        utf8 = *bytes;
    }
    std::optional<std::u16string> text = lexicon::utf8ToUtf16(utf8);
    if (!text || text->empty()) {
        std::fprintf(stderr, "the text is not UTF-8 or empty\n");
        return 1;
    }
    study::CLexicon lexicon;
    study::LoadDictionaryStore(lexicon);
    lexicon::loadCharacterMapFiles(lexicon.maps);

    std::vector<double> micros;
    std::size_t found = 0;
    for (std::size_t at = 0; at < text->size(); ++at) {
        const browser::HoveredText hovered = browser::ParseLookupArgument(Argument(*text, at));
        const auto start = std::chrono::steady_clock::now();
        found += browser::HoveredEntryFor(lexicon, hovered).has_value();
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(micros.begin(), micros.end());
    std::printf("%zu lookups, %zu found: median %.0f us, 90%% %.0f us, largest %.0f us\n", micros.size(), found,
                micros[micros.size() / 2], micros[micros.size() * 9 / 10], micros.back());
    return 0;
}
