/*
 * Reads a CoNLL-U file line by line, gathers the words of one sentence in GBK and files the
 * sentence at each blank line and once more at the end. One word that cannot be converted spoils
 * its whole sentence, which is then only counted as skipped. Punctuation is normalised when the
 * sentence is complete, since a full stop needs its neighbours.
 */
#include "ud_corpus.h"

#include <iconv.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

namespace segtrain {
namespace {

class GbkConverter {
public:
    GbkConverter() : cd_(iconv_open("GBK", "UTF-8")) {
        if (cd_ == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("no UTF-8 to GBK converter");
    }
    ~GbkConverter() { iconv_close(cd_); }
    GbkConverter(const GbkConverter&) = delete;
    GbkConverter& operator=(const GbkConverter&) = delete;

    std::optional<std::string> operator()(const std::string& utf8) const {
        // GBK needs at most two bytes per character and UTF-8 at least one, so twice the length
        // always has room.
        std::string in = utf8, out(utf8.size() * 2 + 4, '\0');
        char* src = in.data();
        char* dst = out.data();
        std::size_t left = in.size(), room = out.size();
        // Puts the descriptor back in its initial state, since an earlier conversion may have
        // stopped half-way.
        iconv(cd_, nullptr, nullptr, nullptr, nullptr);
        if (iconv(cd_, &src, &left, &dst, &room) == static_cast<std::size_t>(-1)) return std::nullopt;
        out.resize(out.size() - room);
        return out;
    }

private:
    iconv_t cd_;
};

bool EndsInDigit(const std::string& s) { return !s.empty() && s.back() >= '0' && s.back() <= '9'; }
bool StartsWithDigit(const std::string& s) { return !s.empty() && s.front() >= '0' && s.front() <= '9'; }

// GBK full-width forms of the punctuation the program normalises.
void NormalisePunctuation(std::vector<CorpusWord>& words) {
    // A full stop between tokens that touch it with digits stays ASCII, so 3 . 5 is kept; at
    // either end of a sentence it is converted.
    for (std::size_t k = 0; k < words.size(); ++k) {
        std::string& text = words[k].text;
        if (text == ",") text = "\xA3\xAC";
        else if (text == "?") text = "\xA3\xBF";
        else if (text == "!") text = "\xA3\xA1";
        else if (text == ":") text = "\xA3\xBA";
        else if (text == ";") text = "\xA3\xBB";
        else if (text == "." && !(k > 0 && EndsInDigit(words[k - 1].text) && k + 1 < words.size() &&
                                  StartsWithDigit(words[k + 1].text)))
            text = "\xA1\xA3";
    }
}

std::vector<std::string> Fields(const std::string& line) {
    std::vector<std::string> fields;
    std::stringstream stream(line);
    for (std::string field; std::getline(stream, field, '\t');) fields.push_back(field);
    return fields;
}

}  // namespace

void ReadConllu(const std::filesystem::path& path, UdCorpus& corpus) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    GbkConverter toGbk;
    Paragraph sentence;
    bool convertible = true;
    auto finish = [&] {
        // Repeated blank lines file nothing, but a sentence whose only word failed has no words
        // either and must still count as skipped.
        if (sentence.words.empty() && convertible) return;
        if (convertible) {
            NormalisePunctuation(sentence.words);
            corpus.sentences.push_back(std::move(sentence));
        } else {
            ++corpus.skipped;
        }
        sentence = Paragraph();
        convertible = true;
    };
    for (std::string line; std::getline(in, line);) {
        // Stripped before the empty test, so that a blank line ending in \r\n still ends a
        // sentence.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) {
            finish();
            continue;
        }
        if (line[0] == '#') {
            if (line.rfind("# sent_id = ", 0) == 0) sentence.id = line.substr(12);
            continue;
        }
        std::vector<std::string> fields = Fields(line);
        // Multiword ranges and empty nodes carry no surface token of their own.
        if (fields.size() < 4 || fields[0].find_first_of("-.") != std::string::npos) continue;
        std::optional<std::string> form = toGbk(fields[1]);
        if (!form) convertible = false;
        else sentence.words.push_back({*form, fields[3], "", -1});
    }
    // The last sentence may have no blank line after it; if it had one, this call files nothing.
    finish();
}

}  // namespace segtrain
