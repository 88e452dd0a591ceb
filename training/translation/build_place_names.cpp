// build-place-names --cldr-zh zh.xml --cldr-en en.xml --countries COUNTRIES.po --regions REGIONS.po --out FILE
// The place-name table: CLDR's territory names first (the short forms news
// uses, "Russia"), then ISO 3166-1's countries, CLDR's cities and ISO
// 3166-2's regions, each catalogue in the text form msgunfmt writes. The
// checksum file is written beside the table.
#include <fstream>
#include <iostream>
#include <stdexcept>

#include "lexicon/phrasetree/checksum_file.h"
#include "place_names.h"
#include "tool_arguments.h"

namespace {

std::ifstream openInput(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    return in;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace translation;
    try {
        const ToolArguments args(argc, argv, {"--cldr-zh", "--cldr-en", "--countries", "--regions", "--out"}, {});
        const auto catalogue = [&](const char* name) {
            std::ifstream in = openInput(args.value(name));
            return catalogueNames(in);
        };
        const auto cldr = [&](auto names) {
            std::ifstream chinese = openInput(args.value("--cldr-zh")), english = openInput(args.value("--cldr-en"));
            return names(chinese, english);
        };
        PlaceNameTable table;
        table.addSource(cldr(territoryNames));
        table.addSource(catalogue("--countries"));
        table.addSource(cldr(cityNames));
        table.addSource(catalogue("--regions"));
        if (table.names().empty()) throw std::runtime_error("the sources hold no usable place name");

        const std::string out = args.value("--out");
        lexicon::removeChecksumFile(out);
        std::ofstream file(out, std::ios::binary);
        table.write(file);
        if (!file.flush()) throw std::runtime_error("cannot write " + out);
        file.close();
        if (!lexicon::writeChecksumFile(out)) return 1;
        std::cout << "place names: " << table.names().size() << " -> " << out << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "build-place-names: " << e.what() << '\n';
        return 1;
    }
}
