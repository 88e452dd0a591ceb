// Lines answered on several threads while later ones are read.
#include <chrono>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "../ordered_answers.h"

namespace cli {
namespace {

// Standard output into a string while it lives.
class CapturedOutput {
public:
    CapturedOutput() : saved_(std::cout.rdbuf(text_.rdbuf())) {}
    ~CapturedOutput() { std::cout.rdbuf(saved_); }
    std::string text() const { return text_.str(); }

private:
    std::ostringstream text_;
    std::streambuf* saved_;
};

// More lines than are read ahead, some slow, some without text, so that
// answers finish out of order and the reader has to wait for the printing.
TEST(OrderedAnswers, AnswersComeOutInTheLinesOrderWhateverOrderTheyFinishIn) {
    constexpr int kLines = 10000;
    std::string expected;
    CapturedOutput output;
    {
        OrderedAnswers answers(
            [](const std::string& utf8, const std::u16string&) {
                if (utf8.ends_with('7')) std::this_thread::sleep_for(std::chrono::microseconds(200));
                return "answer " + utf8;
            },
            4);
        for (int i = 0; i < kLines; ++i) {
            const std::string line = std::to_string(i);
            const bool valid = i % 101 != 0;
            answers.add({line, valid ? std::optional<std::u16string>(u"text") : std::nullopt});
            expected += (valid ? "answer " + line : "") + "\n";
        }
        answers.finish();
    }
    EXPECT_EQ(output.text(), expected);
}

TEST(OrderedAnswers, NoLinesPrintNothing) {
    CapturedOutput output;
    OrderedAnswers([](const std::string&, const std::u16string&) { return std::string("x"); }, 3).finish();
    EXPECT_EQ(output.text(), "");
}

}  // namespace
}  // namespace cli
