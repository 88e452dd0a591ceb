// "decode": the engine's own view of a clause. Every line of UTF-8 tokens
// separated by spaces goes to qelto as it stands, without the study analysis,
// and tr's result string comes back converted to UTF-8. As in the study
// commands, each run of characters without a GBK code is a token of its own
// that the engine never sees: it is its own English.
#include <string>
#include <string_view>
#include <vector>

#include "app/study/translate_clause.h"
#include "lexicon/character_maps.h"
#include "input_text.h"
#include "study_lexicon.h"
#include "subcommands.h"

namespace cli {

namespace {

// The line's tokens in GBK, the runs without a GBK code as kept characters.
std::vector<std::string> DecodeTokens(const lexicon::CharacterMaps& maps, std::u16string_view line) {
    std::vector<std::string> tokens;
    for (std::size_t i = 0; i < line.size();) {
        if (line[i] == u' ' || line[i] == u'\t') {
            ++i;
            continue;
        }
        const bool gbk = lexicon::hasGbkCode(maps, line[i]);
        std::size_t end = i;
        while (end < line.size() && line[end] != u' ' && line[end] != u'\t' && lexicon::hasGbkCode(maps, line[end]) == gbk)
            ++end;
        const std::u16string_view run = line.substr(i, end - i);
        tokens.push_back(gbk ? lexicon::unicodeToGbk(maps, run) : lexicon::keptCharacters(run));
        i = end;
    }
    return tokens;
}

std::string Code(std::size_t first, std::size_t last) { return std::to_string(first * 100 + last); }

// The engine's segments for tokens counted from `first` of the line: every
// code " || start*100+end :: " moves on by first tokens.
std::string ShiftedCodes(const std::string& result, std::size_t first) {
    if (first == 0) return result;
    std::string shifted;
    std::size_t at = 0;
    for (std::size_t bars; (bars = result.find(" || ", at)) != std::string::npos;) {
        const std::size_t digits = bars + 4;
        std::size_t end = digits;
        while (end < result.size() && result[end] >= '0' && result[end] <= '9') ++end;
        shifted.append(result, at, digits - at);
        if (end > digits && result.compare(end, 4, " :: ") == 0) {
            const std::size_t code = std::stoul(result.substr(digits, end - digits));
            shifted += Code(code / 100 + first, code % 100 + first);
        } else {
            shifted.append(result, digits, end - digits);
        }
        at = end;
    }
    return shifted + result.substr(at);
}

// Runs of engine tokens go to tr in turn; kept characters become segments of their own.
std::string DecodeLine(study::CLexicon& lexicon, const std::vector<std::string>& tokens) {
    std::string result;
    for (std::size_t first = 0; first < tokens.size();) {
        if (lexicon::isKeptCharacters(tokens[first])) {
            result += " || " + Code(first, first) + " ::  " + tokens[first];
            ++first;
            continue;
        }
        std::size_t end = first;
        std::string piece;
        for (; end < tokens.size() && !lexicon::isKeptCharacters(tokens[end]); ++end)
            piece += (piece.empty() ? "" : " ") + tokens[end];
        result += ShiftedCodes(study::CallTranslator(lexicon.engines.translateEntry, piece), first);
        first = end;
    }
    return result;
}

}  // namespace

int runDecode(const Invocation& invocation) {
    study::CLexicon lexicon;
    if (!loadStudyLexicon(lexicon, true, invocation.command) || !lexicon.engines.translateEntry) return kBadData;
    const int status = AnswerEveryLine(invocation, [&](const std::string&, const std::u16string& line) {
        return lexicon::gbkToUtf8(lexicon.maps, DecodeLine(lexicon, DecodeTokens(lexicon.maps, line)));
    });
    return afterTranslating(lexicon, invocation.command, status);
}

}  // namespace cli
