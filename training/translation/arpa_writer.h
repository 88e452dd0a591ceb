// Writes a back-off model as ARPA text.
#pragma once

#include <ostream>

#include "kneser_ney.h"

namespace translation {

// False when the stream failed.
bool writeArpa(std::ostream& out, const BackoffModel& model);

}  // namespace translation
