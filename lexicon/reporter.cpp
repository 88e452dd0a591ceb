#include "lexicon/reporter.h"

#include <iostream>

namespace lexicon {

namespace {

StderrReporter fallbackReporter;
Reporter* currentReporter = &fallbackReporter;

}  // namespace

void StderrReporter::message(const std::string& utf8text) { std::cerr << utf8text << '\n'; }

void setReporter(Reporter* reporter) { currentReporter = reporter ? reporter : &fallbackReporter; }

void report(const std::string& utf8text) { currentReporter->message(utf8text); }

}  // namespace lexicon
