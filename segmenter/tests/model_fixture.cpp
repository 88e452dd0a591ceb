/*
 * Turns short tables written as UTF-8 literals into model files in a temporary folder, where the
 * loaders under test read them. Texts are converted to GBK and tags to codes first, then the
 * writers of the model library produce the files. Failed conversions and failed model writes
 * throw, so a test does not go on with half its data. Raw bytes can be written as well, for files
 * that no writer would produce.
 */
#include "model_fixture.h"

#include <iconv.h>

#include <atomic>
#include <cctype>
#include <map>
#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <unistd.h>

#include "sirvan/model_layout.h"

namespace sirvan::test {
namespace {

std::string Convert(std::string_view text, const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("iconv_open");
    // Four output bytes per input byte is more than either direction needs: a two-byte GBK
    // character becomes at most three bytes in UTF-8.
    std::string out(text.size() * 4 + 4, '\0');
    // iconv takes a non-const pointer for its input but does not change the bytes.
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    char* outPtr = out.data();
    std::size_t outLeft = out.size();
    const std::size_t done = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
    // Closed before the result is checked, so that the throw below does not leak the descriptor.
    iconv_close(cd);
    if (done == static_cast<std::size_t>(-1)) throw std::runtime_error("iconv: " + std::string(text));
    out.resize(out.size() - outLeft);
    return out;
}

}  // namespace

std::string Gbk(std::string_view utf8) { return Convert(utf8, "GBK", "UTF-8"); }
std::string Utf8(std::string_view gbk) { return Convert(gbk, "UTF-8", "GBK"); }

std::int32_t TagCode(const std::string& tag) {
    // A leading digit or minus sign marks a number: "2" gives 2 and "-1000000" its negative value,
    // while "nr" is packed from its letters.
    const bool numeric = !tag.empty() && (std::isdigit(static_cast<unsigned char>(tag[0])) || tag[0] == '-');
    return numeric ? std::stoi(tag) : PackTag(tag);
}

std::vector<DictionaryWord> Words(const std::vector<WordRow>& rows) {
    std::vector<DictionaryWord> words;
    for (const auto& row : rows) words.push_back({Gbk(row.utf8), TagCode(row.tag), row.frequency});
    return words;
}

ContextTable Table(const std::vector<std::pair<std::string, std::int64_t>>& tags,
                   const std::vector<TransitionRow>& transitions) {
    std::map<std::int32_t, std::int64_t> tagCounts;
    // Rows that name the same tag twice are added up, not overwritten.
    for (const auto& [tag, count] : tags) tagCounts[TagCode(tag)] += count;
    std::map<std::pair<std::int32_t, std::int32_t>, std::int64_t> pairCounts;
    for (const auto& row : transitions) pairCounts[{TagCode(row.prev), TagCode(row.next)}] += row.count;
    return MakeContextTable(tagCounts, pairCounts);
}

TempFolder::TempFolder() {
    static std::atomic<int> serial{0};
    // The process id separates test programs running at once, the serial number the folders within
    // one program.
    path_ = std::filesystem::temp_directory_path() /
            ("sirvan-test-" + std::to_string(::getpid()) + "-" + std::to_string(serial++));
    // An earlier process with the same id may have left a folder behind.
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
}

TempFolder::~TempFolder() {
    // The overload with an error code does not throw on a failed removal, which in a destructor
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

void TempFolder::WriteBytes(const std::string& name, const std::string& bytes) const {
    std::ofstream file(File(name), std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void WriteModels(const std::filesystem::path& folder, const ModelTables& tables) {
    std::filesystem::create_directories(folder / "data");
    // The index passed with each table picks its name in kModelFiles, so the calls below must keep
    // to the order of that array.
    const auto words = [&](const std::vector<WordRow>& rows, int file) {
        if (!rows.empty() && !WriteDictionary(folder / kModelFiles[file], Words(rows))) {
            throw std::runtime_error("cannot write a dictionary");
        }
    };
    const auto table = [&](const std::optional<ContextTable>& contexts, int file) {
        if (contexts && !WriteContextTable(folder / kModelFiles[file], *contexts)) {
            throw std::runtime_error("cannot write a table");
        }
    };
    words(tables.core, 0);
    words(tables.bigram, 1);
    table(tables.pos, 2);
    words(tables.person, 3);
    table(tables.personTable, 4);
    words(tables.place, 5);
    table(tables.placeTable, 6);
}

std::string Ints(const std::vector<std::int32_t>& values) {
    std::string bytes;
    for (const std::int32_t value : values) {
        // Shifting the unsigned value gives the same bytes on any host: 258 becomes 02 01 00 00
        // and -1 four times FF.
        const auto bits = static_cast<std::uint32_t>(value);
        for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<char>((bits >> shift) & 0xFF));
    }
    return bytes;
}

bool Reports(const std::string& problem, const std::string& expected) {
    return expected.empty() ? problem.empty() : problem.find(expected) != std::string::npos;
}

}  // namespace sirvan::test
