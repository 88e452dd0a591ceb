// What the study pages' verbs reach beyond their page: the voice, the other
// study page and its tab, the Examples tab and the font and reading settings.
#pragma once

#include "app/frame/services_host.h"
#include "app/study/html/study_verbs.h"

class StudyHost : public ServicesHost<study::StudyPageHost> {
public:
    using ServicesHost::ServicesHost;

    void ShowBeginnerClause(std::int32_t clause) override { services_.ShowBeginnerClause(clause); }
    void ShowAdvancedClause(std::int32_t clause) override { services_.ShowAdvancedClause(clause); }
    study::StudyFonts Fonts() override;
    void SetReadingAids(const study::ReadingAids& aids) override;
    void SetTranslateAsRead(bool on) override;
};

// The pinyin over the characters and the tone colours from the settings.
study::ReadingAids ReadingAidsFromSettings();

// The study pages' font sizes and reading aids from the settings.
study::StudyFonts StudyFontsFromSettings();

// Writes the Beginner and Advanced pages of the clauses with the settings as they are now.
void WriteStudyPages(PageServices& services);
