// Collects the messages meant for the user while a test runs.
#pragma once

#include <string>
#include <vector>

#include "lexicon/reporter.h"

namespace lexicon::testing {

class ReporterCapture : public Reporter {
public:
    ReporterCapture() { setReporter(this); }
    ~ReporterCapture() override { setReporter(nullptr); }
    void message(const std::string& utf8text) override { messages.push_back(utf8text); }
    std::vector<std::string> messages;
};

}  // namespace lexicon::testing
