// build-true-caser --out FILE [--min-count N] [--names PLACE-NAMES] [--dictionary CEDICT-INPUT] TEXT...:
// the usual spelling of every word a corpus of English (one sentence or
// paragraph a line) does not write in lower case, one a line, for qelto's
// output. The English of the place-name table and the names among the
// dictionary's definitions, read before the texts, spell the names the
// corpus hardly knows and the names of several words.
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "dictionary_phrases.h"
#include "lexicon/text_utils.h"
#include "place_names.h"
#include "true_case.h"

namespace {

// The names among the definitions of the dictionary's build input ("word||| [pinyin] @@ /defs/ @@ ...").
void addDictionaryNames(const std::string& path, translation::TrueCaseCounts& counts) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    for (std::string line; std::getline(in, line);) {
        const std::vector<std::string> fields = lexicon::splitAt(line, "|||");
        const std::vector<std::string> parts = fields.size() < 2 ? fields : lexicon::splitAt(fields[1], "@@");
        if (parts.size() < 2 || fields.size() < 2) continue;
        for (const std::string& name : translation::nameRenderings(parts[1])) counts.addName(name);
    }
}

}  // namespace

int main(int argc, char** argv) {
    std::string out;
    long minCount = 5;
    translation::TrueCaseCounts counts;
    int texts = 0;
    try {
        for (int i = 1; i < argc; ++i) {
            const std::string argument = argv[i];
            if (argument == "--out" && i + 1 < argc) {
                out = argv[++i];
                continue;
            }
            if (argument == "--min-count" && i + 1 < argc) {
                minCount = std::stol(argv[++i]);
                continue;
            }
            if (argument == "--names" && i + 1 < argc) {
                const translation::PlaceNameTable places = translation::PlaceNameTable::read(argv[++i]);
                for (const auto& [chinese, english] : places.names()) counts.addName(english);
                continue;
            }
            if (argument == "--dictionary" && i + 1 < argc) {
                addDictionaryNames(argv[++i], counts);
                continue;
            }
            std::ifstream text(argument, std::ios::binary);
            if (!text) {
                std::cerr << "build-true-caser: cannot read " << argument << "\n";
                return 1;
            }
            for (std::string line; std::getline(text, line);) counts.addLine(line);
            ++texts;
        }
    } catch (const std::exception& e) {
        std::cerr << "build-true-caser: " << e.what() << "\n";
        return 1;
    }
    if (out.empty() || texts == 0) {
        std::cerr << "usage: build-true-caser --out FILE [--min-count N] [--names PLACE-NAMES] [--dictionary CEDICT-INPUT] TEXT...\n";
        return 2;
    }
    const std::vector<std::string> forms = counts.forms(minCount);
    std::ofstream file(out, std::ios::binary);
    // The header qelto's reader checks, so that a cut file is noticed.
    file << "#true-caser " << forms.size() << '\n';
    for (const std::string& form : forms) file << form << '\n';
    if (!file.flush()) {
        std::cerr << "build-true-caser: cannot write " << out << "\n";
        return 1;
    }
    std::cout << "true caser: " << forms.size() << " spellings -> " << out << "\n";
    return 0;
}
