#include "study_lexicon.h"

#include <iostream>
#include <system_error>

#include "app/study/lexicon_loader.h"
#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"

namespace cli {

namespace {

// The engines lie beside the program, as they do beside the GUI.
std::filesystem::path programFolder() {
    std::error_code error;
    std::filesystem::path program = std::filesystem::canonical("/proc/self/exe", error);
    return error ? std::filesystem::current_path() : program.parent_path();
}

}  // namespace

bool loadStudyLexicon(study::CLexicon& lexicon, bool withTranslator, const char* command) {
    lexicon.programFolder = programFolder();
    study::LoadMessages messages;
    study::BindSegmenter(lexicon, messages);
    if (withTranslator) study::BindTranslator(lexicon, messages);
    for (const std::string& message : messages) std::cerr << "tavelin-cli " << command << ": " << message << '\n';
    study::LoadDictionaryStore(lexicon);
    if (!lexicon::loadCharacterMapFiles(lexicon.maps)) {
        std::cerr << "tavelin-cli " << command << ": the character maps in data/ cannot be read\n";
        return false;
    }
    lexicon::loadHskList(lexicon.hsk, lexicon.maps);
    return true;
}

}  // namespace cli
