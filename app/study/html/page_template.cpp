/*
 * Builds a finished page by text replacement in one template. The template gets its dark-scheme
 * rules and twins once, on first use; each page then starts from a copy, into which the body and
 * the parameter values are filled.
 */
#include "app/study/html/page_template.h"

#include <utility>
#include <vector>

#include "app/study/html/dark_scheme.h"
#include "app/study/html/page_template_text.h"
#include "lexicon/utf8.h"

namespace study {

namespace {

// The parts are views into text, which must outlive them. An empty text gives one empty part,
// which ApplyTemplate drops because it has no "=".
std::vector<std::u16string_view> SplitAt(std::u16string_view text, char16_t separator) {
    std::vector<std::u16string_view> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::u16string_view::npos; start = at + 1)
        parts.push_back(text.substr(start, at - start));
    parts.push_back(text.substr(start));
    return parts;
}

}  // namespace

std::u16string TemplateResource(int id) {
    static const std::u16string pageTemplate =
        ReplaceAll(ReplaceAll(lexicon::utf8ToUtf16(kPageTemplateText).value_or(u""), u"<-DarkRules->", DarkSchemeRules()),
                   u"<-DarkTwins->", DarkSchemeTwins());
    return id == kPageTemplate ? pageTemplate : std::u16string();
}

std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to) {
    if (from.empty()) return text;
    std::u16string out;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(from, start)) != std::u16string::npos; start = at + from.size()) {
        out.append(text, start, at - start);
        out.append(to);
    }
    out.append(text, start);
    return out;
}

std::u16string ApplyTemplate(int templateId, std::u16string_view body, std::u16string_view parameters) {
    constexpr std::u16string_view kActive = u"<-active->";
    std::vector<std::pair<std::u16string_view, std::u16string_view>> items;
    for (std::u16string_view item : SplitAt(parameters, u'&')) {
        std::size_t equals = item.find(u'=');
        // The first "=" ends the name, so "a=b=c" gives a the value "b=c"; a value cannot contain
        // "&".
        if (equals != std::u16string_view::npos) items.emplace_back(item.substr(0, equals), item.substr(equals + 1));
    }
    // When no name can match inside the body, filling the names first gives
    // the same page: a long study text is then copied once, not once a name.
    bool bodyLast = body.find(u"<-") == std::u16string_view::npos;
    // A name without the "<-" prefix might also occur in the study text, and one equal to the
    // body's placeholder would take its place if filled first. Either keeps the body-first order.
    for (const auto& [name, value] : items) bodyLast = bodyLast && name.starts_with(u"<-") && name != kActive;
    std::u16string page = TemplateResource(templateId);
    if (!bodyLast) page = ReplaceAll(std::move(page), kActive, body);
    for (const auto& [name, value] : items) page = ReplaceAll(std::move(page), name, value);
    return bodyLast ? ReplaceAll(std::move(page), kActive, body) : page;
}

}  // namespace study
