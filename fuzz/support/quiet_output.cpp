/*
 * Points the lexicon's diagnostics stream and its reporter at sinks that drop what they receive.
 */
#include "quiet_output.h"

#include <ostream>
#include <streambuf>

#include "lexicon/phrasetree/diagnostics.h"
#include "lexicon/reporter.h"

namespace fuzz {

namespace {

class NullBuffer : public std::streambuf {
protected:
    // Returning the character counts as success; the inherited version returns end-of-file, which
    // would put the stream in a failed state.
    int overflow(int c) override { return c; }
};

class NullReporter : public lexicon::Reporter {
public:
    void message(const std::string&) override {}
};

}  // namespace

void quietOutput() {
    // Static, because the lexicon is handed their addresses and uses them after this call.
    static NullBuffer buffer;
    static std::ostream stream(&buffer);
    static NullReporter reporter;
    lexicon::setDiagnostics(&stream);
    lexicon::setReporter(&reporter);
}

}  // namespace fuzz
