// charmap-iconv INPUT OUTPUT: the UTF-16LE list of a GBK code list.
#include <iostream>

#include "training/charmaps/iconv_code_list.h"

// Both paths are required, the code list first. A wrong number of arguments ends with 2, a failed
// conversion with 1; codes without a character are only reported and still end with 0.
int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: charmap-iconv GBK_CODE_LIST UTF16_LIST\n";
        return 2;
    }
    auto counts = charmaps::convertCodeList(argv[1], argv[2]);
    if (!counts) {
        std::cerr << "charmap-iconv: cannot read " << argv[1] << ", open iconv's GBK or write " << argv[2] << '\n';
        return 1;
    }
    std::cout << "charmap-iconv: " << argv[2] << ": " << counts->codes << " codes, " << counts->unmapped
              << " without a Unicode character (written as U+FFFD)\n";
    return 0;
}
