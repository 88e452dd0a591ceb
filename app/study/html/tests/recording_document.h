// Stands in for the browser's document and the rest of the program: every
// operation is written down as one line of text, in order.
#pragma once

#include <string>
#include <vector>

#include "app/study/html/page_document.h"
#include "app/study/html/page_text.h"
#include "app/study/html/study_verbs.h"

namespace study::testing {

// Carries nothing out and keeps no page content: a test sees the order and the values of the
// calls, not their effect. Lines pile up until a test clears them.
class RecordingDocument : public PageDocument {
public:
    void SetInnerHtml(std::u16string_view id, std::u16string_view html) override {
        calls.push_back(u"inner " + std::u16string(id) + u"=" + std::u16string(html));
    }
    void SetBorders(const std::vector<ElementValue>& borders) override {
        // Writes one line per element, so a single call with two borders leaves two lines and an
        // empty list leaves none.
        for (const ElementValue& border : borders) calls.push_back(u"border " + border.id + u"=" + border.value);
    }
    void SetTextColours(std::u16string_view id, std::u16string_view colour, std::u16string_view background) override {
        // Text colour first, background after the slash, as in "colours k0-0=#FFFFFF/#FF0000".
        calls.push_back(u"colours " + std::u16string(id) + u"=" + std::u16string(colour) + u"/" + std::u16string(background));
    }
    void ReplaceOuterHtml(std::u16string_view id, std::u16string_view html) override {
        calls.push_back(u"outer " + std::u16string(id) + u"=" + std::u16string(html));
    }
    void PlacePopup(std::u16string_view id) override { calls.push_back(u"place " + std::u16string(id)); }
    void SelectBeginnerClause(std::int32_t clause) override { calls.push_back(u"select beginner " + Decimal(clause)); }
    void SelectAdvancedClause(std::int32_t clause) override { calls.push_back(u"select advanced " + Decimal(clause)); }
    void Repaint() override { calls.push_back(u"repaint"); }

    // Public so that tests can clear it and hand it to a RecordingHost, which puts page and host
    // calls into one sequence.
    std::vector<std::u16string> calls;
};

// Writes to a list owned by someone else, which must outlive the host.
class RecordingHost : public StudyPageHost {
public:
    explicit RecordingHost(std::vector<std::u16string>& calls) : calls_(calls) {}
    void Speak(std::u16string_view text) override { calls_.push_back(u"speak " + std::u16string(text)); }
    void ShowBeginnerClause(std::int32_t clause) override { calls_.push_back(u"beginner tab " + Decimal(clause)); }
    void ShowAdvancedClause(std::int32_t clause) override { calls_.push_back(u"advanced tab " + Decimal(clause)); }
    void ShowExamples(std::u16string_view word) override { calls_.push_back(u"examples " + std::u16string(word)); }
    // Hands out the current settings and leaves no line, so reading them does not disturb an
    // expected sequence.
    StudyFonts Fonts() override { return fonts; }
    // Only notes the request: the fonts member stays unchanged, so a later Fonts() still returns
    // the old aids. The suffix is needed because the two-digit argument leaves out the choice of
    // characters.
    void SetReadingAids(const ReadingAids& aids) override {
        calls_.push_back(u"reading aids " + ReadingAidsArgument(aids) + (aids.traditional ? u" traditional" : u""));
    }
    void SetTranslateAsRead(bool on) override { calls_.push_back(u"translate as read " + Decimal(on ? 1 : 0)); }

    // Set by a test before a verb runs, to choose the settings that verb will see.
    StudyFonts fonts;

private:
    std::vector<std::u16string>& calls_;
};

}  // namespace study::testing
