// The "--name value" arguments of the training programs.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace translation {

class ToolArguments {
public:
    // Throws std::invalid_argument naming the usage when a required name is
    // missing, a name is unknown or a value is missing.
    ToolArguments(int argc, char** argv, const std::vector<std::string>& required,
                  const std::vector<std::string>& optional);

    bool has(const std::string& name) const { return values_.count(name) > 0; }
    const std::string& value(const std::string& name) const;
    double number(const std::string& name, double fallback) const;

private:
    std::map<std::string, std::string> values_;
};

}  // namespace translation
