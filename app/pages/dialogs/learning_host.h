// What the learning pages' verbs reach beyond their page: the voice, the
// Examples page and the font settings.
#pragma once

#include "app/frame/services_host.h"
#include "app/pages/html/learning_pages.h"

class LearningHost : public ServicesHost<pages::LearningPageHost> {
public:
    using ServicesHost::ServicesHost;

    pages::LearningFonts Fonts() override;
};

// The learning pages' font sizes from the settings.
pages::LearningFonts LearningFontsFromSettings();
