#include "seg_graph.h"

#include "gbk_literals.h"
#include "sirvan/gbk_class.h"

namespace sirvan {
namespace {

bool IsAsciiDigit(unsigned char byte) { return byte >= '0' && byte <= '9'; }

// Character class with the one exception of the splitter: an ASCII "."
// directly before a digit counts as a number.
int AtomType(std::string_view body, std::size_t pos) {
    if (body[pos] == '.' && pos + 1 < body.size()) {
        const auto next = static_cast<unsigned char>(body[pos + 1]);
        if (IsAsciiDigit(next)) return kClassNumber;
        if (next == 0xA3 && pos + 2 < body.size()) {
            const auto trail = static_cast<unsigned char>(body[pos + 2]);
            if (trail >= 0xB0 && trail <= 0xB9) return kClassNumber;
        }
    }
    return CharClass(body, pos);
}

bool ExtendsRuns(int type) {
    return type == kClassSingleByte || type == kClassLetter || type == kClassNumber;
}

}  // namespace

void CSegGraph::CloseAtom(std::string& atom, int type) {
    atoms.push_back(std::move(atom));
    atomTypes.push_back(type);
    atom.clear();
    ++atomCount;
}

void CSegGraph::SplitAtoms(std::string_view sentence) {
    atoms.clear();
    atomTypes.clear();
    atomCount = 0;
    // Characters never reach into the final end marker, so a dangling lead
    // byte at the end of the text stays a character of its own.
    const bool framedEnd = sentence.ends_with(kEndMarker);
    const std::string_view body = sentence.substr(0, sentence.size() - (framedEnd ? kEndMarker.size() : 0));

    std::string atom;
    std::size_t pos = 0;
    if (sentence.starts_with(kBeginMarker)) {
        atom = kBeginMarker;
        CloseAtom(atom, kClassSentenceBegin);
        pos = kBeginMarker.size();
    }
    while (pos < sentence.size()) {
        // Only the frame's own end is the marker: text ending in "末##" must
        // not make it match early and step past the text.
        if (framedEnd && pos == body.size()) {
            atom = kEndMarker;
            CloseAtom(atom, kClassSentenceEnd);
            pos += kEndMarker.size();
            continue;
        }
        if (atomCount >= kMaxAtoms - (framedEnd ? 1 : 0)) {
            if (!framedEnd) break;
            pos = body.size();
            continue;
        }
        const std::size_t length = CharLength(body, pos);
        const int type = AtomType(body, pos);
        atom.append(body.substr(pos, length));
        pos += length;
        const bool open = ExtendsRuns(type) && pos < body.size() && AtomType(body, pos) == type &&
                          atom.size() + CharLength(body, pos) <= kMaxAtomBytes;
        if (!open) CloseAtom(atom, type);
    }
}

}  // namespace sirvan
