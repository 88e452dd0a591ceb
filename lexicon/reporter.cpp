/*
 * Sends messages through one process-wide pointer that is never null. The pointer does not own its
 * reporter, so reset it before that reporter is destroyed.
 */
#include "lexicon/reporter.h"

#include <iostream>

namespace lexicon {

namespace {

StderrReporter fallbackReporter;
Reporter* active = &fallbackReporter;

}  // namespace

void StderrReporter::message(const std::string& utf8text) { std::cerr << utf8text << '\n'; }

void setReporter(Reporter* reporter) { active = reporter ? reporter : &fallbackReporter; }

Reporter& currentReporter() { return *active; }

void report(const std::string& utf8text) { active->message(utf8text); }

}  // namespace lexicon
