// The one page template of the study and learning pages, and the filling of
// its placeholders ("<-" name "->").
#pragma once

#include <string>
#include <string_view>

namespace study {

inline constexpr int kPageTemplate = 138;

// The template with this resource id; an empty text for any other id.
std::u16string TemplateResource(int id);

// "<-active->" becomes the body; then, for each "&" name "=" value item of the
// parameter string in order, every occurrence of the name becomes the value.
// Placeholders without a value stay as they are.
std::u16string ApplyTemplate(int templateId, std::u16string_view body, std::u16string_view parameters);

// Every occurrence of from, searching on after each replacement.
std::u16string ReplaceAll(std::u16string text, std::u16string_view from, std::u16string_view to);

}  // namespace study
