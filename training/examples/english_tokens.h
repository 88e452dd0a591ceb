// The English side of a pair as the corpus stores it: words with their
// punctuation split off, so "Yes." and "yes" share the word "Yes"/"yes".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace examples {

// Curly quotes, dashes and the ellipsis as their ASCII forms.
std::string plainPunctuation(std::string_view utf8);

// Splits at white space, then peels opening marks off the front and closing
// marks off the end of each piece. Inner marks stay ("don't", "3.5", "e-mail"),
// and so does the full stop of an abbreviation ("p.m.", "Mr.").
std::vector<std::string> tokeniseEnglish(std::string_view text);

}  // namespace examples
