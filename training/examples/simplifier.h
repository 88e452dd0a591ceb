// Traditional to simplified Chinese with OpenCC's t2s configuration.
#pragma once

#include <string>
#include <string_view>

namespace examples {

class Simplifier {
public:
    Simplifier();  // throws when OpenCC or its t2s configuration is missing
    ~Simplifier();
    Simplifier(const Simplifier&) = delete;
    Simplifier& operator=(const Simplifier&) = delete;

    std::string simplify(std::string_view utf8);

private:
    void* converter_;
};

}  // namespace examples
