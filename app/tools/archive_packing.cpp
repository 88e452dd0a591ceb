/*
 * Packing puts 64 random bytes before the archive and XORs what follows them; unpacking cuts those
 * bytes off and applies the same XOR, which undoes itself. Both hold the whole file in memory and
 * write through one helper that deletes its output on failure.
 */
#include "app/tools/archive_packing.h"

#include <cstdint>
#include <ctime>
#include <random>
#include <string>
#include <system_error>

#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/text_utils.h"

namespace prep {

namespace {

constexpr std::size_t kHeaderBytes = kPackingHeaderValues * sizeof(std::uint32_t);

std::filesystem::path withExtension(const std::filesystem::path& base, const char* extension) {
    std::filesystem::path path = base;
    // Appends rather than replaces, so base "a.b" gives "a.b.rar".
    path += extension;
    return path;
}

void xorBytes(std::string& bytes, std::size_t from) {
    for (std::size_t i = from; i < bytes.size(); ++i) bytes[i] = static_cast<char>(bytes[i] ^ kPackingByte);
}

bool writeOrRemove(const std::filesystem::path& path, const std::string& bytes) {
    if (lexicon::writeFileBytes(path, bytes)) return true;
    lexicon::diagnostics() << "ERROR:: fwrite!\n";
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
    return false;
}

std::string randomHeader() {
    std::mt19937 generator(static_cast<std::uint32_t>(std::time(nullptr)));
    std::string header;
    for (std::size_t i = 0; i < kPackingHeaderValues; ++i) {
        std::uint32_t value = generator();
        // Low byte first, so the header layout does not depend on the machine's byte order.
        for (int shift = 0; shift < 32; shift += 8) header.push_back(static_cast<char>(value >> shift));
    }
    return header;
}

}  // namespace

bool packArchive(const std::filesystem::path& base) {
    auto archive = lexicon::readFileBytes(withExtension(base, ".rar"));
    if (!archive) return false;
    std::string packed = randomHeader() + *archive;
    // The header stays as generated; unpacking drops it without using its values, so the seed need
    // not be kept.
    xorBytes(packed, kHeaderBytes);
    return writeOrRemove(withExtension(base, ".dat"), packed);
}

bool unpackArchive(const std::filesystem::path& base) {
    auto packed = lexicon::readFileBytes(withExtension(base, ".dat"));
    // A file of exactly 64 bytes passes and unpacks to an empty archive.
    if (!packed || packed->size() < kHeaderBytes) return false;
    std::string archive = packed->substr(kHeaderBytes);
    xorBytes(archive, 0);
    return writeOrRemove(withExtension(base, ".rar"), archive);
}

}  // namespace prep
