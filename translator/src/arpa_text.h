// Reader of the ARPA back-off text format.
#pragma once

#include <string>
#include <string_view>

#include "arpa_model.h"

namespace qelto {

// Fills model from ARPA text; n-grams above order 3 are skipped. On malformed
// text it stops, keeps what was read before the fault, describes the fault in
// problem and returns false.
bool readArpaText(std::string_view text, ArpaBackoffModel& model, std::string& problem);

}  // namespace qelto
