// The subcommands of tavelin-cli; each lives in its own file and is listed in
// the table in main.cpp.
#pragma once

#include <string>
#include <vector>

namespace cli {

using Arguments = std::vector<std::string>;

struct Subcommand {
    const char* name;
    const char* usage;  // arguments after the name
    int (*run)(const Arguments& arguments);
};

int runPrep(const Arguments& arguments);
int runLookup(const Arguments& arguments);
int runExamples(const Arguments& arguments);
int runStudy(const Arguments& arguments);
int runTranslate(const Arguments& arguments);
int runDecode(const Arguments& arguments);
int runSegment(const Arguments& arguments);
int runExport(const Arguments& arguments);
int runImport(const Arguments& arguments);

}  // namespace cli
