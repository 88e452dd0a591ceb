// Where the store writes its diagnostics: standard error unless a caller
// (a test, a log window) redirects it.
#pragma once

#include <ostream>

namespace lexicon {

std::ostream& diagnostics();
void setDiagnostics(std::ostream* stream);  // nullptr restores std::cerr

}  // namespace lexicon
