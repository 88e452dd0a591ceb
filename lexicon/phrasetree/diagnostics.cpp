/*
 * Keeps an unowned pointer to the diagnostic stream, so a redirected stream must outlive its use.
 */
#include "diagnostics.h"

#include <iostream>

namespace lexicon {

namespace {
std::ostream* redirected = nullptr;
}

std::ostream& diagnostics() { return redirected ? *redirected : std::cerr; }

void setDiagnostics(std::ostream* stream) { redirected = stream; }

}  // namespace lexicon
