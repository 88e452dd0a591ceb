// cedict-gbk [INPUT OUTPUT]: sample/cedict_u8.txt -> sample/cedict.txt, GBK
// through the maps in data/, grouped by simplified word.
#include <iostream>

#include "training/charmaps/cedict_gbk.h"

// Takes both paths or neither; a single one is a usage error and ends with 2, while a failed run
// ends with 1. The default paths are relative, so they count from the folder the tool is started
// in.
int main(int argc, char** argv) {
    if (argc != 1 && argc != 3) {
        std::cerr << "usage: cedict-gbk [CONVERTED_CEDICT BUILD_INPUT]\n";
        return 2;
    }
    std::string input = argc == 3 ? argv[1] : "sample/cedict_u8.txt";
    std::string output = argc == 3 ? argv[2] : "sample/cedict.txt";
    lexicon::CharacterMaps maps;
    if (!lexicon::loadCharacterMapFiles(maps)) {
        std::cerr << "cedict-gbk: the character maps in data/ cannot be read\n";
        return 1;
    }
    auto counts = charmaps::encodeCedictGbk(maps, input, output);
    // An unreadable input and an unwritable output both come back as an empty result, so the
    // message has to name both.
    if (!counts) {
        std::cerr << "cedict-gbk: cannot read " << input << " or write " << output << '\n';
        return 1;
    }
    std::cout << "cedict-gbk: " << counts->written << " entries written, " << counts->leftOut
              << " left out (a simplified or traditional character without a GBK code), " << counts->malformed
              << " malformed lines, " << counts->replaced << " other characters without a GBK code written as '?'\n";
    return 0;
}
