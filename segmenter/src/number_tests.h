// Tests on the atom before 年 or 月: a number keeps 年底, 月初, ... apart.
#pragma once

#include <string_view>

namespace sirvan {

// Digits with an optional sign, one decimal or ratio mark, and a unit:
// "1999", "+３．５", "12/5", "30%", "４万".
bool AllNumber(std::string_view text);

// Chinese numerals, optionally led by 几数第上成, with 分之 allowed inside.
bool AllChineseNumeral(std::string_view text);

}  // namespace sirvan
