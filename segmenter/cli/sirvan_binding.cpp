/*
 * This is a thin layer over the tavelin binding functions that turns their exceptions into a bool
 * and an error text for opening and loading. Open fills the entries that the other methods use, so
 * it has to succeed first; LoadModels comes before Segment.
 */
#include "sirvan_binding.h"

namespace sirvan {

namespace {

// Runs one step of the binding; its failure becomes the error text.
template <typename Step>
bool Succeeds(std::string& error, Step step) {
    // Only EngineError is turned into text; other exceptions pass through. On success the error
    // text is left as it was.
    try {
        step();
        return true;
    } catch (const tavelin::EngineError& failure) {
        error = failure.what();
        return false;
    }
}

}  // namespace

bool SirvanBinding::Open(const std::filesystem::path& library, std::string& error) {
    // The entries are assigned only when opening succeeds, so a failure leaves the previous ones
    // in place.
    return Succeeds(error, [&] { entries_ = tavelin::openSegmenter(library); });
}

bool SirvanBinding::LoadModels(std::string& error) const {
    return Succeeds(error, [&] { tavelin::loadSegmenter(entries_); });
}

std::string SirvanBinding::LoadProblems() const { return tavelin::segmenterLoadProblems(entries_); }

// No Succeeds here: an EngineError thrown during the call would reach the caller.
std::string SirvanBinding::Segment(const std::string& piece) const { return tavelin::callSegmenter(entries_.tc, piece); }

}  // namespace sirvan
