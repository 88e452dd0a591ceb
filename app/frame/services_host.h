// What every page family's verbs reach alike, taken from the page's
// services. PageHost is the page family's host interface.
#pragma once

#include <string>
#include <string_view>

#include "app/frame/page_services.h"

template <class PageHost>
class ServicesHost : public PageHost {
public:
    explicit ServicesHost(PageServices& services) : services_(services) {}

    void Speak(std::u16string_view text) override { services_.Speak(text); }
    void ShowExamples(std::u16string_view word) override { services_.ShowExamples(word); }

protected:
    PageServices& services_;
};

// A font size setting such as "font_beg_cn" as CSS ("100%").
std::u16string FontSettingCss(const char* name);
