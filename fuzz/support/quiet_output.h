// Diagnostics and user messages of the lexicon go nowhere while fuzzing:
// damaged inputs produce them by the million.
#pragma once

namespace fuzz {

void quietOutput();

}  // namespace fuzz
