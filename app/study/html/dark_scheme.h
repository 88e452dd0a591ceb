// The pages' colours on a dark desktop: every light-scheme colour that would
// be hard to read on a dark page has a twin of the same meaning.
#pragma once

#include <string>

namespace study {

// Style rules that give inline colours their twins, for the template's
// dark-scheme block.
std::u16string DarkSchemeRules();

// The twins as a script object {color: {...}, background: {...}, border: {...}}
// for the colours the pages' script sets.
std::u16string DarkSchemeTwins();

}  // namespace study
