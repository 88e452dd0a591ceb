/*
 * Looks up the functions of the segmenter and translator libraries by name and starts the engines
 * with the guard value. Opening comes first and yields a struct of function pointers, which the
 * load functions then use. Failures are thrown as EngineError with a list of problems, so several
 * can be reported at once. The library handle is not closed with the resolver, so the pointers
 * remain usable after it is gone.
 */
#include <tavelin/engine_binding.h>

#include <tavelin/interface.h>

#include "engine_library.h"

namespace tavelin {

namespace {

std::string couldNotFind(const std::string& what) { return "Couldn't find " + what; }

std::string joinLines(const std::vector<std::string>& lines) {
    std::string joined;
    for (const std::string& line : lines) joined += (joined.empty() ? "" : "\n") + line;
    return joined;
}

// Resolves entries by name, collecting every one that is missing.
class EntryResolver {
public:
    explicit EntryResolver(const std::filesystem::path& file) : name_(file.filename().string()) {
        library_ = openLibrary(file);
        if (!library_) throw EngineError({couldNotFind(name_)});
    }

    const std::string& name() const { return name_; }

    template <typename Entry>
    Entry required(const char* entry) {
        void* symbol = librarySymbol(library_, entry);
        // Records the failure and goes on, so that one error can name every missing entry. The
        // null returned here must not be used before check() has run.
        if (!symbol) missing_.push_back(couldNotFind(std::string(entry) + " in " + name_));
        return reinterpret_cast<Entry>(symbol);
    }

    template <typename Entry>
    Entry optional(const char* entry) const {
        // A missing optional entry is simply null, and the caller has to test for it.
        return reinterpret_cast<Entry>(librarySymbol(library_, entry));
    }

    void check() const {
        if (!missing_.empty()) throw EngineError(missing_);
    }

private:
    std::string name_;
    void* library_ = nullptr;
    std::vector<std::string> missing_;
};

}  // namespace

// The base class is built before the member, so the lines are joined before the vector is moved
// away.
EngineError::EngineError(std::vector<std::string> problems)
    : std::runtime_error(joinLines(problems)), problems_(std::move(problems)) {}

SegmenterEntries openSegmenter(const std::filesystem::path& file) {
    EntryResolver resolver(file);
    // Braced initialisers are evaluated from left to right, which fixes the order of the reported
    // problems.
    SegmenterEntries entries{resolver.name(), resolver.required<GuardEntry>("ld"),
                             resolver.required<SegmentEntry>("tc"),
                             resolver.optional<LoadProblemsEntry>("sirvan_load_problems")};
    resolver.check();
    return entries;
}

TranslatorEntries openTranslator(const std::filesystem::path& file) {
    EntryResolver resolver(file);
    TranslatorEntries entries{resolver.name(), resolver.required<GuardEntry>("cb"),
                              resolver.required<TranslateEntry>("tr"), resolver.optional<MissingFilesEntry>("mf"),
                              resolver.optional<LoadProblemsEntry>("qelto_load_problems")};
    resolver.check();
    return entries;
}

void loadSegmenter(const SegmenterEntries& segmenter) {
    segmenter.ld(kGuardValue);
    // Even without a single model file a loaded segmenter tags a letter.
    if (callSegmenter(segmenter.tc, "a").empty())
        throw EngineError({segmenter.library + " did not accept the guard value"});
}

std::string segmenterLoadProblems(const SegmenterEntries& segmenter) {
    return segmenter.loadProblems ? segmenter.loadProblems() : std::string();
}

void loadTranslator(const TranslatorEntries& translator) {
    translator.cb(kGuardValue);
    // A translator without this entry cannot report problems and counts as loaded.
    if (!translator.loadProblems) return;
    std::vector<std::string> problems;
    const std::string lines = translator.loadProblems();
    // Each problem ends in a line feed: "a\nb\n" gives two.
    for (std::size_t start = 0, end; (end = lines.find('\n', start)) != std::string::npos; start = end + 1)
        problems.push_back(lines.substr(start, end - start));
    if (!problems.empty()) throw EngineError(std::move(problems));
}

}  // namespace tavelin
