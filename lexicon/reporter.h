// Messages meant for the user (the program shows them in a message box with
// an OK button; command-line tools print them to standard error).
#pragma once

#include <string>

namespace lexicon {

class Reporter {
public:
    virtual ~Reporter() = default;
    virtual void message(const std::string& utf8text) = 0;
};

// Prints each message as one line on standard error.
class StderrReporter : public Reporter {
public:
    void message(const std::string& utf8text) override;
};

// The reporter every lexicon function uses; starts as a StderrReporter.
// Passing nullptr restores that default.
void setReporter(Reporter* reporter);
Reporter& currentReporter();
void report(const std::string& utf8text);

}  // namespace lexicon
