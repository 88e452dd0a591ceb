#include "app/study/html/beginner_page.h"

#include <array>

#include "app/study/html/app_address.h"
#include "app/study/html/html_escape.h"
#include "app/study/html/page_template.h"
#include "app/study/html/page_text.h"

namespace study {

namespace {

constexpr std::u16string_view kBeginnerParameters =
    u"&<-NoSentenceBorder->=FFFFFF&<-HiSentenceBorder->=B0171F&<-BeginClauseBg->=E8E8E8&<-PhraseBg->=FFFF00"
    u"&<-hrColor->=000000&<-NounColor->=0066FF&<-VerbColor->=FF0000&<-AdjColor->=339933&<-AdvColor->=339933"
    u"&<-DefaultColor->=000000&<-DisplayAnalysis->=none&<-DisplayPOS->=block&<-ci->=0000FF&<-pinyin->=A020F0"
    u"&<-definition->=000000&<-DicCnSize->=24px&<-DicPySize->=24px&<-DicEnSize->=18px";

// Characters of text in the page as it loads (more than a screen at the
// largest font), then in each part written after the first paint.
constexpr std::size_t kFirstPartCharacters = 1200;
constexpr std::size_t kLaterPartCharacters = 1500;

constexpr std::array<std::string_view, 12> kNounTags{"n", "nr", "ns", "nt", "nz", "ng", "s", "t", "nx", "nrx", "nsx", "f"};
constexpr std::array<std::string_view, 5> kVerbTags{"v", "vn", "vd", "vg", "vx"};
constexpr std::array<std::string_view, 7> kModifierTags{"a", "ad", "an", "d", "ag", "b", "z"};
constexpr std::array<std::string_view, 2> kPersonTags{"nr", "nrx"};
constexpr std::array<std::string_view, 4> kPlaceTags{"ns", "s", "nsx", "f"};

template <std::size_t N>
bool OneOf(std::string_view tag, const std::array<std::string_view, N>& tags) {
    for (std::string_view candidate : tags)
        if (tag == candidate) return true;
    return false;
}

std::u16string FontOpen(std::u16string_view size) { return u"<font style='font-size:" + EscapeHtml(size) + u"'>"; }

// Shown over the clause while the pointer or the keyboard is on it, or while it is selected.
std::u16string Tools(const CClause& clause) {
    std::u16string i = Decimal(clause.index);
    constexpr PictureLoad kShown = PictureLoad::WhenShown;
    return u"<span class='tools'>" + PictureLink(u"app:speak?" + i, kSpeakerPicture, u"Speak the clause", kShown) +
           u"  " + PictureLink(u"app:translate?" + i, kTranslatePicture, u"Translate the clause", kShown) + u"  " +
           PictureLink(u"app:gotoAdvanced?" + i, kAdvancedPicture, u"Show the clause on the Advanced page", kShown) +
           u"</span>";
}

// The class and hover handlers that link a phrase's Chinese words with its English.
std::u16string PhraseSpanOpen(std::int32_t clause, std::size_t phrase) {
    std::u16string name = Decimal(clause) + u"+" + Decimal(static_cast<std::int64_t>(phrase));
    std::u16string quoted = JsStringLiteral(name);
    return u"<span class='p" + name + u"' onmouseover='high(" + quoted + u")' onmouseout='normal(" + quoted + u")'>";
}

std::u16string WordStyle(std::string_view tag) {
    std::u16string style = u"color: #" + std::u16string(PosColour(tag));
    if (OneOf(tag, kPersonTags)) style += u";font-weight: bold;";
    if (OneOf(tag, kPlaceTags)) style += u";text-decoration: underline;";
    return style;
}

// A sentence's number, small before its first clause; a clause that
// continues a sentence flows on without one.
std::u16string Marker(const CClause& clause) {
    if (clause.sentenceNumber <= 0) return {};
    return u"<sup class='marker' id='k" + Decimal(clause.index) + u"'>" + Decimal(clause.sentenceNumber) + u"</sup>";
}

std::u16string Words(const CClause& clause, const ReadingAids& aids, SyllableCache& readings) {
    std::u16string html;
    bool phraseOpen = false;
    for (std::size_t j = 0; j < clause.words.size(); ++j) {
        std::int32_t code = j < clause.alignment.size() ? clause.alignment[j] : 0;
        std::int32_t flags = code % 10;
        if (flags == 1 || flags == 3) {
            if (phraseOpen) html += u"</span>";
            html += PhraseSpanOpen(clause.index, static_cast<std::size_t>(code / 10));
            phraseOpen = true;
        }
        std::u16string id = WordIdText(clause.index, static_cast<std::int32_t>(j));
        std::u16string word = ToUnicode(*clause.lexicon, clause.words[j]);
        std::string_view tag = j < clause.tags.size() ? std::string_view(clause.tags[j]) : std::string_view();
        html += std::u16string(SpaceBefore(clause, j)) + u"<span style='" + WordStyle(tag) + u"'" + BareWordAttributes(id, word) + u">" +
                ClauseWordHtml(clause, j, aids, readings) + u"</span>";
        if ((flags == 2 || flags == 3) && phraseOpen) {
            html += u"</span>";
            phraseOpen = false;
        }
    }
    if (phraseOpen) html += u"</span>";
    return html;
}

bool StartsWithPunctuation(std::u16string_view text) {
    return !text.empty() && std::u16string_view(u",.;:!?").find(text.front()) != std::u16string_view::npos;
}

// The engine's words with punctuation after the word it follows, as English is written.
std::u16string ReadableEnglish(std::u16string text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u' ' && i + 1 < text.size() && StartsWithPunctuation(std::u16string_view(text).substr(i + 1))) continue;
        out.push_back(text[i]);
    }
    return out;
}

// The English after the clause's words, each phrase linked with its Chinese by hovering.
std::u16string English(const CClause& clause, std::u16string_view size) {
    std::u16string html = u"<span class='translation' style='font-size:" + EscapeHtml(size) + u"'>";
    for (std::size_t k = 0; k < clause.phraseTexts.size(); ++k) {
        std::u16string text = ReadableEnglish(HtmlText(*clause.lexicon, clause.phraseTexts[k]));
        if (k > 0 && !StartsWithPunctuation(text)) html += u" ";
        html += PhraseSpanOpen(clause.index, k) + text + u"</span>";
    }
    return html + u"</span>";
}

// The page's translation controls: the whole text at once, or each clause as it comes into view.
std::u16string TranslationBar(const StudyFonts& fonts) {
    return u"<div id='translation-tools' style='margin: 4px 10px; font-size: 14px;'>"
           u"<button type='button' id='translateAll' onclick=\"go('app:translateAll')\">Translate the whole text</button>"
           u"&nbsp;&nbsp;<label><input type='checkbox' id='translateAsRead' onclick='translateAsRead()'" +
           std::u16string(fonts.translateAsRead ? u" checked='checked'" : u"") + u" />Translate as I read</label></div>";
}

// Page text that the page's script puts at the end of the text after the
// first paint, or at once when something in it is asked for. Its markup is
// escaped text, so it holds no end of a script.
std::u16string LaterPart(std::u16string_view html) {
    return u"<script type='text/html' class='later'>" + std::u16string(html) + u"</script>";
}

}  // namespace

std::u16string_view PosColour(std::string_view tag) {
    if (OneOf(tag, kNounTags)) return u"0066FF";
    if (OneOf(tag, kVerbTags)) return u"FF0000";
    if (OneOf(tag, kModifierTags)) return u"339933";
    return u"000000";
}

namespace {

std::u16string ClauseHtml(const CClause& clause, const StudyFonts& fonts, SyllableCache& readings) {
    std::u16string i = Decimal(clause.index);
    std::u16string classes = clause.sentenceNumber > 0 ? u"clause sentence_begin" : u"clause sentence_inner";
    if (clause.translated) classes += u" translated";
    return u"<span class='" + classes + u"' id='d" + i + u"' onclick='div_click(" + i + u")'>" + Marker(clause) +
           FontOpen(fonts.beginnerChinese) + Words(clause, fonts.reading, readings) + u"</font>" + Tools(clause) +
           (clause.translated ? English(clause, fonts.beginnerEnglish) : u"") + u"</span>";
}

}  // namespace

std::u16string BeginnerClauseHtml(const CClause& clause, const StudyFonts& fonts) {
    SyllableCache readings;
    return ClauseHtml(clause, fonts, readings);
}

std::u16string BuildBeginnerPage(const ClauseList& clauses, const StudyFonts& fonts) {
    SyllableCache readings;
    std::u16string body = ReadingAidsBar(fonts.reading) + TranslationBar(fonts) + u"<div class='reading'>";
    std::u16string later;
    std::u16string paragraph;
    std::size_t written = 0, paragraphStart = 0, partStart = 0;
    // Whole paragraphs: those that start on the first screen go into the page,
    // the rest into parts that the page shows after its first paint.
    auto endParagraph = [&] {
        std::u16string html = u"<p class='paragraph'>" + paragraph + u"</p>";
        paragraph.clear();
        if (paragraphStart < kFirstPartCharacters) {
            body += html;
            partStart = written;
        } else {
            later += html;
            if (written - partStart >= kLaterPartCharacters) {
                body += LaterPart(later);
                later.clear();
                partStart = written;
            }
        }
        paragraphStart = written;
    };
    for (const auto& clause : clauses) {
        if (clause->startsParagraph && !paragraph.empty()) endParagraph();
        paragraph += ClauseHtml(*clause, fonts, readings);
        for (const std::string& word : clause->words) written += ToUnicode(*clause->lexicon, word).size();
    }
    if (!paragraph.empty()) endParagraph();
    if (!later.empty()) body += LaterPart(later);
    return ApplyTemplate(kPageTemplate, body + u"</div>", kBeginnerParameters);
}

}  // namespace study
