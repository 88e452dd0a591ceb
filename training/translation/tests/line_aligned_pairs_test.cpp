/*
 * Checks that two texts are paired by line number.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "line_aligned_pairs.h"

namespace translation {
namespace {

TEST(LineAlignedPairs, PairsLinesByNumberAndSkipsLinesWithoutText) {
    std::istringstream chinese("第一句\r\n\n第三句\n第四句\n第五句\n"), english("one\r\ntwo\n\nfour\n");
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(readLineAlignedPairs(chinese, english), (Pairs{{"第一句", "one"}, {"第四句", "four"}}));
}

}  // namespace
}  // namespace translation
