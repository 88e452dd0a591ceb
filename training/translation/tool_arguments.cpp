/*
 * Reads a command line as pairs of name and value into a map, refusing a bad one with the usage
 * text, and hands the values out as text or numbers.
 */
#include "tool_arguments.h"

#include <algorithm>
#include <stdexcept>

namespace translation {

namespace {

std::string usage(const char* program, const std::vector<std::string>& required,
                  const std::vector<std::string>& optional) {
    std::string text = std::string("usage: ") + program;
    for (const std::string& name : required) text += " " + name + " VALUE";
    for (const std::string& name : optional) text += " [" + name + " VALUE]";
    return text;
}

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace

ToolArguments::ToolArguments(int argc, char** argv, const std::vector<std::string>& required,
                             const std::vector<std::string>& optional) {
    // Built before parsing because both checks below throw it.
    const std::string text = usage(argc > 0 ? argv[0] : "tool", required, optional);
    for (int k = 1; k < argc; k += 2) {
        const std::string name = argv[k];
        // A name in last place has no value after it. Names are looked for only at odd positions,
        // so a value may itself begin with dashes.
        if ((!contains(required, name) && !contains(optional, name)) || k + 1 >= argc)
            throw std::invalid_argument(text);
        // A name given twice keeps its last value.
        values_[name] = argv[k + 1];
    }
    for (const std::string& name : required)
        if (!has(name)) throw std::invalid_argument(text);
}

const std::string& ToolArguments::value(const std::string& name) const {
    auto it = values_.find(name);
    if (it == values_.end()) throw std::invalid_argument("missing " + name);
    return it->second;
}

double ToolArguments::number(const std::string& name, double fallback) const {
    if (!has(name)) return fallback;
    std::size_t used = 0;
    const std::string& text = value(name);
    // stod itself throws if the text doesn't begin with a number or the number is out of range.
    double v = std::stod(text, &used);
    // stod stops at the first character it can't use: for "1.5x" used is 3 but the size 4, so the
    // text is refused.
    if (used != text.size()) throw std::invalid_argument(name + " needs a number, not " + text);
    return v;
}

}  // namespace translation
