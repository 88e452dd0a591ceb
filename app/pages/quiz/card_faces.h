// What a quiz card shows before and after the reveal, by its direction.
#pragma once

#include <QString>

#include "app/study/clexicon.h"
#include "lexicon/review/review_schedule.h"

namespace quiz {

struct CardFaces {
    QString word;     // the hanzi
    QString pinyin;   // tone marks of the first dictionary entry
    QString meaning;  // its definitions, "; " between them
    QString prompt;   // what to recall, shown above the front
    QString front;    // the hanzi, the meaning, or nothing for a listening card
    bool spoken = false;  // the word is spoken as the front
};

CardFaces FacesOf(study::CLexicon& lexicon, const review::CardKey& key);

}  // namespace quiz
