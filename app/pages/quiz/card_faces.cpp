/*
 * Turns a card key, a UTF-8 word and a direction, into the texts a quiz card shows. The word is
 * looked up in GBK, and the first entry found supplies pinyin and meaning; the direction then
 * decides which text is the front.
 */
#include "app/pages/quiz/card_faces.h"

#include <QCoreApplication>

#include "lexicon/dictionary.h"
#include "lexicon/review/text_vocabulary.h"

namespace quiz {

namespace {

QString FromGbk(const study::CLexicon& lexicon, const std::string& gbk) {
    return QString::fromStdU16String(lexicon::gbkToUnicode(lexicon.maps, gbk));
}

}  // namespace

CardFaces FacesOf(study::CLexicon& lexicon, const review::CardKey& key) {
    CardFaces faces;
    faces.word = QString::fromStdString(key.first);
    const std::string gbk = lexicon::utf8ToGbk(lexicon.maps, key.first);
    std::vector<lexicon::DictionaryEntry> entries;
    // Without a dictionary the entries stay empty, and so do pinyin and meaning; the card is still
    // made.
    if (lexicon.dictionary) entries = lexicon::lookupWord(*lexicon.dictionary, gbk);
    if (!entries.empty()) {
        faces.pinyin = FromGbk(lexicon, review::tonePinyinOf(entries.front()));
        faces.meaning = FromGbk(lexicon, review::meaningOf(entries.front()));
    }
    switch (key.second) {
    case review::Direction::HanziToMeaning:
        faces.prompt = QCoreApplication::translate("CardFaces", "What does it mean?");
        faces.front = faces.word;
        break;
    case review::Direction::MeaningToHanzi:
        faces.prompt = QCoreApplication::translate("CardFaces", "Which word is it?");
        // A word without a meaning is asked by its pinyin; with no entry at all this front is
        // empty.
        faces.front = faces.meaning.isEmpty() ? faces.pinyin : faces.meaning;
        break;
    case review::Direction::Listening:
        faces.prompt = QCoreApplication::translate("CardFaces", "Which word do you hear?");
        // The front stays empty, so the caller must speak the word.
        faces.spoken = true;
        break;
    }
    return faces;
}

}  // namespace quiz
