// Small language models whose scores are easy to work out by hand.
#pragma once

namespace qelto::testing {

// A trigram model with back-off values.
constexpr const char* kTinyArpa =
    "a comment before the data section is ignored\n"
    "\\data\\\n"
    "ngram 1=7\n"
    "ngram 2=4\n"
    "ngram 3=2\n"
    "\n"
    "\\1-grams:\n"
    "-1.0\t<s>\t-0.5\n"
    "-0.7\t</s>\n"
    "-0.9\tthe\t-0.3\n"
    "-1.2\tcat\t-0.2\n"
    "-1.5\tsat\n"
    "-2.0\t<unk>\n"
    "-1.1\t\xC4x\n"
    "\n"
    "\\2-grams:\n"
    "-0.4\t<s> the\t-0.1\n"
    "-0.3\tthe cat\t-0.25\n"
    "-0.6\tcat sat\n"
    "-0.8\tsat </s>\n"
    "\n"
    "\\3-grams:\n"
    "-0.2\t<s> the cat\n"
    "-0.05\tthe cat sat\n"
    "\n"
    "\\end\\\n";

// "x y" is likely, "y x" is not, and every unlisted word costs much.
constexpr const char* kOrderArpa =
    "\\data\\\n"
    "\\1-grams:\n"
    "-3\t<s>\t-1\n-3\t</s>\t-1\n-3\tx\t-1\n-3\ty\t-1\n-99\tbig\t-1\n"
    "\\2-grams:\n"
    "-0.1\t<s> x\t0\n-0.1\tx y\t0\n-0.1\ty </s>\t0\n-0.01\t<s> big\t0\n"
    "\\end\\\n";

}  // namespace qelto::testing
