// The "app:" addresses a page navigates to, as any UTF-16 text, and every
// argument form the verbs read from them.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "app/study/html/app_address.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::u16string address(size / 2, u'\0');
    for (std::size_t i = 0; i < address.size(); ++i)
        address[i] = static_cast<char16_t>(data[2 * i] | data[2 * i + 1] << 8);

    const auto parsed = study::ParseAppAddress(address);
    if (parsed && !address.starts_with(u"app:")) std::abort();
    const std::u16string argument = parsed ? parsed->argument : address;
    if (study::LeadingNumber(argument) < 0) std::abort();
    if (const auto id = study::ParseWordId(argument)) {
        if (id->clause < 0 || id->word < 0) std::abort();
        study::WordIdText(id->clause, id->word);
    }
    study::ParseReviewArgument(argument);
    return 0;
}
