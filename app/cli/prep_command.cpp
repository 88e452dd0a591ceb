// "prep": the tools of the data-preparation dialog, by their button names.
#include <array>
#include <iostream>

#include "app/tools/archive_packing.h"
#include "app/tools/code_lists.h"
#include "app/tools/scramble_list.h"
#include "app/tools/traditional_to_simplified.h"
#include "lexicon/cedict_convert.h"
#include "subcommands.h"

namespace cli {

namespace {

// One row of kTools. takesArgument decides both how many operands runPrep demands and whether run
// gets operands[1] or an empty string. failure finishes the message printed when run returns
// false.
struct PrepTool {
    const char* name;
    bool takesArgument;
    bool (*run)(const std::string& argument);
    const char* failure;
};

// The lambdas capture nothing, which is what lets them convert to the plain function pointer in
// run. Keep the size equal to the number of rows: a larger one would add a row whose name is null,
// and runPrep compares every name it reaches with a std::string.
constexpr std::array<PrepTool, 7> kTools{{
    {"gbk-gen", false, [](const std::string&) { return prep::gbkGenerate(); }, "cannot write sample/all_ansi.txt"},
    {"tra-gen", false, [](const std::string&) { return prep::traditionalGenerate(); },
     "cannot write sample/all_traditional.txt"},
    {"tra2sim", false, [](const std::string&) { return prep::traditionalToSimplifiedList(); },
     "needs sample/all_traditional_unicode.txt and OpenCC's t2s.json, and writes "
     "sample/all_traditional2simple_unicode.txt"},
    {"en", true, [](const std::string& name) { return prep::scrambleList(name); },
     "NAME must be all_ansi.txt, all_unicode.txt, all_traditional_unicode.txt or "
     "all_traditional2simple_unicode.txt, readable in sample/, with data/ writable"},
    {"dict2phrase", false, [](const std::string&) { return lexicon::convertCedict(); },
     "needs sample/cedict_ts.u8 and writes sample/cedict_u8.txt"},
    {"pk", true, [](const std::string& base) { return prep::packArchive(base); }, "needs BASE.rar, writes BASE.dat"},
    {"up", true, [](const std::string& base) { return prep::unpackArchive(base); }, "needs BASE.dat, writes BASE.rar"},
}};

}  // namespace

// Needs at least one operand, since operands[0] is read without a check.
int runPrep(const Invocation& invocation) {
    const std::vector<std::string>& operands = invocation.operands;
    for (const PrepTool& tool : kTools) {
        if (operands[0] != tool.name) continue;
        // A name matches one row only, so a wrong count goes straight to the usage line: "pk"
        // alone is one operand where two are needed.
        if (operands.size() != (tool.takesArgument ? 2u : 1u)) break;
        if (tool.run(tool.takesArgument ? operands[1] : std::string())) return kSuccess;
        std::cerr << invocation.command << ' ' << tool.name << ": failed; " << tool.failure << '\n';
        return kBadData;
    }
    std::cerr << "usage: " << invocation.command << " gbk-gen|tra-gen|tra2sim|en NAME|dict2phrase|pk BASE|up BASE\n";
    return kBadUsage;
}

}  // namespace cli
