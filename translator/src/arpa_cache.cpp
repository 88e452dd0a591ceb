/*
 * Saves a parsed ARPA model as one binary stream and restores it without parsing the text again.
 * Writer and reader each keep a running CRC and a failure flag that stays set, so save and load
 * can list the fields in a row and test the outcome at the end. The order of fields in both must
 * match exactly, since nothing in the file names them. Loading fills a separate model, checks its
 * structure and values, and only then replaces the caller's.
 */
#include "arpa_cache.h"

#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>
#include <vector>

#include "checksum_file.h"
#include "platform/program_folders.h"

namespace qelto {

namespace {

constexpr char kMagic[8] = {'Q', 'L', 'T', 'L', 'M', 'C', '0', '2'};

using File = std::unique_ptr<std::FILE, int (*)(std::FILE*)>;

// After a failed write nothing more is written, so callers test ok() once at the end. The file is
// borrowed, not closed here.
class CacheWriter {
public:
    explicit CacheWriter(std::FILE* file) : file_(file) {}
    bool ok() const { return ok_; }
    std::uint32_t crc() const { return crc_; }

    void bytes(const void* data, std::size_t size) {
        if (ok_ && size > 0) ok_ = std::fwrite(data, 1, size, file_) == size;
        // Passing the previous CRC in continues it, so the result covers the whole stream however
        // it was cut into calls.
        crc_ = lexicon::crc32({static_cast<const char*>(data), size}, crc_);
    }
    template <typename T>
    void value(T v) { bytes(&v, sizeof v); }
    // Writes the elements only, without a count; the reader must get the count from an earlier
    // field.
    template <typename T>
    void array(const std::vector<T>& v) { bytes(v.data(), v.size() * sizeof(T)); }

private:
    std::FILE* file_;
    bool ok_ = true;
    std::uint32_t crc_ = 0;
};

// Every count is checked against the bytes left before anything is allocated.
class CacheReader {
public:
    CacheReader(std::FILE* file, std::uint64_t size) : file_(file), left_(size) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return left_ == 0; }
    std::uint32_t crc() const { return crc_; }

    void bytes(void* data, std::uint64_t size) {
        // Once a read fails, all later ones do nothing, so a damaged file cannot be read past the
        // point of failure.
        if (!ok_ || size > left_) {
            ok_ = false;
            return;
        }
        if (size > 0) ok_ = std::fread(data, 1, size, file_) == size;
        left_ -= size;
        if (ok_) crc_ = lexicon::crc32({static_cast<const char*>(data), static_cast<std::size_t>(size)}, crc_);
    }
    template <typename T>
    T value() {
        // The zero start value is what a failed read returns, so a count that could not be read is
        // 0.
        T v{};
        bytes(&v, sizeof v);
        return v;
    }
    template <typename T>
    void array(std::vector<T>& v, std::uint64_t count) {
        // Dividing avoids the overflow that count * sizeof(T) could have. With 10 bytes left and
        // 4-byte elements, a count of 3 exceeds 2 and is refused before the resize.
        if (!ok_ || count > left_ / sizeof(T)) {
            ok_ = false;
            return;
        }
        v.resize(count);
        bytes(v.data(), count * sizeof(T));
    }

private:
    std::FILE* file_;
    std::uint64_t left_;
    bool ok_ = true;
    std::uint32_t crc_ = 0;
};

// Offsets must run from 0 to total without going back; words must be known
// and strictly ascending inside each group, or lookups would go astray.
bool groupsAreSound(const std::vector<std::uint32_t>& begin, const std::vector<WordIndex>& words,
                    std::size_t vocabulary) {
    if (begin.empty() || begin.front() != 0 || begin.back() != words.size()) return false;
    for (std::size_t g = 0; g + 1 < begin.size(); ++g) {
        // The upper bound must be tested per group, before words is indexed: offsets 0, 9, 4 over
        // 4 words end correctly, yet the first group would run past the array.
        if (begin[g] > begin[g + 1] || begin[g + 1] > words.size()) return false;
        for (std::uint32_t i = begin[g]; i < begin[g + 1]; ++i) {
            if (words[i] >= vocabulary) return false;
            // Order is required only within a group: offsets 0, 2, 4 over words 3, 7, 1, 5 pass,
            // although 1 follows 7.
            if (i > begin[g] && words[i - 1] >= words[i]) return false;
        }
    }
    return true;
}

// NaN marks a probability that was not listed; weights are always listed.
bool valuesAreUsable(const std::vector<float>& values, bool absentAllowed) {
    for (const float v : values)
        if (!isUsableLogValue(v) && !(absentAllowed && std::isnan(v))) return false;
    return true;
}

// A file whose time cannot be read counts as not newer, so a missing cache simply makes load
// return false. Equal times do not count as newer either.
bool isNewer(const std::filesystem::path& a, const std::filesystem::path& b) {
    std::error_code error;
    const auto timeA = std::filesystem::last_write_time(a, error);
    if (error) return false;
    const auto timeB = std::filesystem::last_write_time(b, error);
    return !error && timeA > timeB;
}

}  // namespace

std::string ArpaCache::pathFor(const std::string& textPath) {
    const std::filesystem::path text(textPath);
    // A bare file name has an empty parent path, so the current folder stands in for it.
    const std::filesystem::path folder = text.has_parent_path() ? text.parent_path() : ".";
    return (platform::CacheFolderFor(folder) / text.filename()).string() + ".cache";
}

bool ArpaCache::save(const std::string& textPath, std::uint32_t textCrc, const ArpaBackoffModel& model) {
    std::error_code error;
    const auto textSize = std::filesystem::file_size(textPath, error);
    if (error) return false;
    const std::string temporary = pathFor(textPath) + ".tmp";
    File file(std::fopen(temporary.c_str(), "wb"), &std::fclose);
    if (!file) return false;

    CacheWriter out(file.get());
    out.bytes(kMagic, sizeof kMagic);
    out.value<std::uint64_t>(textSize);
    out.value<std::uint32_t>(textCrc);
    out.value<std::uint32_t>(static_cast<std::uint32_t>(model.words_.size()));
    for (const auto& word : model.words_) {
        // The length prefix lets a word contain any bytes, with no separator to reserve.
        out.value<std::uint32_t>(static_cast<std::uint32_t>(word.size()));
        out.bytes(word.data(), word.size());
    }
    out.array(model.unigramProb_);
    out.array(model.unigramBackoff_);
    // No count is written for the offsets, as it is always one more than the number of groups; the
    // extra entry closes the last group.
    out.array(model.bigramBegin_);
    out.value<std::uint32_t>(static_cast<std::uint32_t>(model.bigramWord_.size()));
    out.array(model.bigramWord_);
    out.array(model.bigramProb_);
    out.array(model.bigramBackoff_);
    out.array(model.trigramBegin_);
    out.value<std::uint32_t>(static_cast<std::uint32_t>(model.trigramWord_.size()));
    out.array(model.trigramWord_);
    out.array(model.trigramProb_);
    // The CRC is fetched before this call adds its own bytes, so it covers everything up to here
    // and not itself.
    out.value<std::uint32_t>(out.crc());

    // fclose flushes the last buffered bytes, so its result belongs to the success of the write.
    // release() keeps the File from closing it a second time.
    const bool written = out.ok() && std::fclose(file.release()) == 0;
    if (!written) {
        std::filesystem::remove(temporary, error);
        return false;
    }
    std::filesystem::rename(temporary, pathFor(textPath), error);
    return !error;
}

bool ArpaCache::load(const std::string& textPath, std::uint32_t textCrc, ArpaBackoffModel& model) {
    const std::string cachePath = pathFor(textPath);
    if (!isNewer(cachePath, textPath)) return false;
    std::error_code error;
    const auto textSize = std::filesystem::file_size(textPath, error);
    if (error) return false;
    const auto cacheSize = std::filesystem::file_size(cachePath, error);
    if (error) return false;
    File file(std::fopen(cachePath.c_str(), "rb"), &std::fclose);
    if (!file) return false;

    CacheReader in(file.get(), cacheSize);
    char magic[sizeof kMagic];
    in.bytes(magic, sizeof magic);
    if (!in.ok() || std::memcmp(magic, kMagic, sizeof kMagic) != 0) return false;
    // Reads the two fields in file order, as || works from left to right. A stale cache is turned
    // down here, before the large arrays are read.
    if (in.value<std::uint64_t>() != textSize || in.value<std::uint32_t>() != textCrc) return false;

    ArpaBackoffModel loaded;
    const auto vocabulary = in.value<std::uint32_t>();
    // Words already in a fresh model would shift the index of every word read below.
    loaded.words_.clear();
    // Testing ok() ends the loop at the first failed read, however large a damaged count is.
    for (std::uint32_t i = 0; i < vocabulary && in.ok(); ++i) {
        const auto length = in.value<std::uint32_t>();
        std::vector<char> bytes;
        in.array(bytes, length);
        loaded.words_.emplace_back(bytes.begin(), bytes.end());
    }
    in.array(loaded.unigramProb_, vocabulary);
    in.array(loaded.unigramBackoff_, vocabulary);
    // Widened first, because adding 1 to the largest 32-bit count would wrap to 0.
    in.array(loaded.bigramBegin_, std::uint64_t{vocabulary} + 1);
    const auto bigrams = in.value<std::uint32_t>();
    in.array(loaded.bigramWord_, bigrams);
    in.array(loaded.bigramProb_, bigrams);
    in.array(loaded.bigramBackoff_, bigrams);
    in.array(loaded.trigramBegin_, std::uint64_t{bigrams} + 1);
    const auto trigrams = in.value<std::uint32_t>();
    in.array(loaded.trigramWord_, trigrams);
    in.array(loaded.trigramProb_, trigrams);
    // Must be taken before the stored CRC is read, since that read changes the running value.
    const std::uint32_t crc = in.crc();
    if (in.value<std::uint32_t>() != crc || !in.ok() || !in.atEnd()) return false;

    // The index is not stored, so it is rebuilt from the words. Repeated words would share an
    // entry, which the size comparison below is there to notice.
    loaded.rebuildIndex();
    const bool sound = vocabulary >= 3 && loaded.words_[0] == "<s>" && loaded.words_[1] == "</s>" &&
                       loaded.words_[2] == "<unk>" && loaded.index_.size() == vocabulary &&
                       groupsAreSound(loaded.bigramBegin_, loaded.bigramWord_, vocabulary) &&
                       groupsAreSound(loaded.trigramBegin_, loaded.trigramWord_, vocabulary) &&
                       valuesAreUsable(loaded.unigramProb_, true) && valuesAreUsable(loaded.bigramProb_, true) &&
                       valuesAreUsable(loaded.trigramProb_, false) && valuesAreUsable(loaded.unigramBackoff_, false) &&
                       valuesAreUsable(loaded.bigramBackoff_, false);
    if (!sound) return false;
    model = std::move(loaded);
    return true;
}

}  // namespace qelto
