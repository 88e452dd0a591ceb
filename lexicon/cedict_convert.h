// Turns CC-CEDICT lines into the phrase-tree build input of the dictionary:
// simplified ||| pinyin @@ definitions @@ simplified @@ traditional ||| 999
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace lexicon {

// One converted line without its line break; nothing for comments and lines
// that are not entries.
std::optional<std::string> convertCedictLine(std::string_view line);

// Reads sample/cedict_ts.u8 and writes sample/cedict_u8.txt with CR LF line
// breaks, keeping the input's encoding. Returns false, writing nothing, when
// the input cannot be read; false as well when the output cannot be written.
bool convertCedict(const std::filesystem::path& input = "sample/cedict_ts.u8",
                   const std::filesystem::path& output = "sample/cedict_u8.txt");

}  // namespace lexicon
