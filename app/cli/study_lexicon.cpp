/*
 * Fills a lexicon before a command's work and asks the translator for problems after it. Loading
 * goes from the program folder through the engines and the dictionary to the character maps and
 * the HSK list, which is read with those maps.
 */
#include "study_lexicon.h"

#include <iostream>

#include "app/study/lexicon_loader.h"
#include "lexicon/character_maps.h"
#include "lexicon/hsk_list.h"
#include "platform/program_folders.h"
#include "subcommands.h"

namespace cli {

bool loadStudyLexicon(study::CLexicon& lexicon, bool withTranslator, const char* command) {
    lexicon.programFolder = platform::ProgramFolder();
    const auto print = [command](const study::LoadMessages& messages) {
        for (const std::string& message : messages) std::cerr << command << ": " << message << '\n';
    };
    study::LoadMessages messages;
    study::BindSegmenter(lexicon, messages);
    if (withTranslator) study::BindTranslator(lexicon, messages);
    print(messages);
    study::LoadDictionaryStore(lexicon);
    // Kept apart from the engines' messages, which are printed but do not stop the load; a single
    // message here does.
    study::LoadMessages spelling;
    if (withTranslator) study::LoadTransliteration(lexicon, spelling);
    print(spelling);
    // Names spelt otherwise would change the English without a word.
    if (!spelling.empty()) return false;
    if (!lexicon::loadCharacterMapFiles(lexicon.maps)) {
        std::cerr << command << ": the character maps in " << DataFolderName() << " cannot be read\n";
        return false;
    }
    lexicon::loadHskList(lexicon.hsk, lexicon.maps);
    return true;
}

int afterTranslating(const study::CLexicon& lexicon, const char* command, int status) {
    // An unset translatorProblems counts as no problems, so status passes through unchanged.
    const char* problems = lexicon.engines.translatorProblems ? lexicon.engines.translatorProblems() : "";
    if (!*problems) return status;
    std::cerr << command << ": " << problems;
    return kBadData;
}

}  // namespace cli
