// What the loading found wrong with the program's files, gathered while it
// runs and told once afterwards: which part of the program each problem
// switched off, the file and what is wrong with it, and how to rebuild the data.
#pragma once

#include <QString>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/reporter.h"

// The parts of the program a file serves; "" for a message that names none of them.
QString FeatureOfProblem(const std::string& problem);

// One text for every problem, grouped by the part switched off, ending with
// the command that rebuilds the data; "" without problems.
QString StartupProblemsText(const std::vector<std::string>& problems);

// While it collects, the lexicon's messages and the error lines of the
// stores' diagnostics are kept instead of shown (they still reach standard
// error). Begin and end on one thread, with the loader running in between.
class StartupProblemCollector : public lexicon::Reporter {
public:
    void begin();
    // The problems in the order met, then the stores' error lines.
    std::vector<std::string> end();

    void message(const std::string& utf8text) override;

private:
    lexicon::Reporter* previous_ = nullptr;
    std::vector<std::string> messages_;
    std::ostringstream diagnostics_;
};
