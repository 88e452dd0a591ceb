/*
 * Hands out shared, read-only vocabularies from a single map guarded by one mutex. A lookup takes
 * the file's identity first, then returns the entry if that identity still matches, and otherwise
 * reads the file and stores the result. The lock covers only the map accesses, not the reading.
 */
#include "vocabulary_cache.h"

#include <filesystem>
#include <map>
#include <mutex>
#include <system_error>
#include <utility>

namespace lexicon {

namespace {

namespace fs = std::filesystem;

struct FileIdentity {
    std::uintmax_t size = 0;
    fs::file_time_type modified{};
    bool operator==(const FileIdentity&) const = default;
};

struct CacheEntry {
    FileIdentity identity;
    std::shared_ptr<const PhraseVocabulary> vocabulary;
};

using CacheKey = std::pair<std::string, VocabularyRule>;

struct VocabularyCache {
    std::mutex lock;
    std::map<CacheKey, CacheEntry> entries;
};

// A function-local static is constructed on first use, and the language makes that initialisation
// thread-safe.
VocabularyCache& cache() {
    static VocabularyCache instance;
    return instance;
}

// Normalising lets "a/../b" and "b" share an entry. It works on the text alone, so symbolic links
// are not resolved; on an error the path is used as given.
std::string fullPath(const std::string& path) {
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    return error ? path : absolute.lexically_normal().string();
}

// Errors do not throw here; a file that cannot be examined is left for the read that follows to
// refuse.
FileIdentity identityOf(const std::string& path) {
    std::error_code error;
    FileIdentity identity;
    identity.size = fs::file_size(path, error);
    if (!error) identity.modified = fs::last_write_time(path, error);
    return identity;
}

}  // namespace

std::shared_ptr<const PhraseVocabulary> cachedVocabulary(const std::string& path, VocabularyRule rule) {
    // Taken before the file is read: if the file is replaced meanwhile, the entry carries the old
    // identity and the next lookup reads again.
    const FileIdentity identity = identityOf(path);
    const CacheKey key{fullPath(path), rule};
    VocabularyCache& shared = cache();
    {
        std::lock_guard guard(shared.lock);
        const auto found = shared.entries.find(key);
        if (found != shared.entries.end() && found->second.identity == identity) return found->second.vocabulary;
    }
    // Read without the lock, so that two vocabularies load side by side.
    auto vocabulary = std::make_shared<PhraseVocabulary>();
    if (!readVocabularyFile(path, rule, *vocabulary)) return nullptr;
    std::lock_guard guard(shared.lock);
    // Two threads may both have read the same file; the later one replaces the entry, and callers
    // holding the earlier copy keep it alive through their pointer.
    shared.entries[key] = CacheEntry{identity, vocabulary};
    return vocabulary;
}

void forgetCachedVocabulary(const std::string& path) {
    const std::string full = fullPath(path);
    VocabularyCache& shared = cache();
    std::lock_guard guard(shared.lock);
    // Compares only the path, so the entries of both reading rules go.
    std::erase_if(shared.entries, [&](const auto& entry) { return entry.first.first == full; });
}

}  // namespace lexicon

