/*
 * Turns problems met while the program's files load into one translated text.
 * StartupProblemCollector stands in as the lexicon's reporter between begin() and end(), which
 * returns its messages followed by the error lines cut from the diagnostics stream.
 * StartupProblemsText() then groups that list, asking FeatureOfProblem() which part of the program
 * each entry belongs to. That link rests only on a file name from the table appearing in the
 * problem's text.
 */
#include "app/shell/startup_problems.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>
#include <array>
#include <iostream>

#include "lexicon/phrasetree/diagnostics.h"

namespace {

struct Feature {
    const char* name;
    std::vector<const char*> files;
};

// Every file the program reads at start, by the part of the program that needs it.
const std::array<Feature, 8>& Features() {
    // The names stay untranslated here and pass through Tr() at each use, so this static table
    // does not fix the language.
    static const std::array<Feature, 8> features{{
        {QT_TRANSLATE_NOOP("StartupProblems", "Translation"),
         {"libqelto.so", "EN.lm", "phrase-table.0-0", "srcidx.dat", "srctree.dat", "tgt.dat", "srcvoc.dat",
          "tgtvoc.dat", "truecase.txt"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Segmentation and word analysis"),
         {"libsirvan.so", "Ci.dct", "BigramCi.dct", "POS.ctx", "person.dct", "person.ctx", "place.dct", "place.ctx",
          "chartag.dat", "postag.dat"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Spelling of foreign names in translations"), {"transliteration.txt"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Example sentences"),
         {"population.dat", "passenger.dat", "ticket.dat", "train.dat", "car.dat"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "HSK levels"), {"HskAll.txt"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Dictionary"),
         {"ptnidx.dat", "ptntree.dat", "spl.dat", "ptnvoc.dat", "splvoc.dat", "cedict.txt"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Chinese text (the character maps)"),
         {"mpun.dat", "mpan.dat", "mptr.dat", "mpsp.dat"}},
        {QT_TRANSLATE_NOOP("StartupProblems", "Your word lists"), {"ToLearn.txt", "known.txt"}},
    }};
    return features;
}

QString Tr(const char* text) { return QCoreApplication::translate("StartupProblems", text); }

}  // namespace

// The first match in table order wins, so a problem naming both cedict.txt and tgt.dat counts as
// Translation.
QString FeatureOfProblem(const std::string& problem) {
    for (const Feature& feature : Features())
        for (const char* file : feature.files)
            if (problem.find(file) != std::string::npos) return Tr(feature.name);
    return {};
}

QString StartupProblemsText(const std::vector<std::string>& problems) {
    if (problems.empty()) return {};
    // Groups in the order their first problem came.
    std::vector<std::pair<QString, QStringList>> groups;
    for (const std::string& problem : problems) {
        const QString feature = FeatureOfProblem(problem);
        // Problems about car.dat, cedict.txt and train.dat, in that order, give two groups:
        // Example sentences with two lines, then Dictionary with one.
        auto group = std::find_if(groups.begin(), groups.end(), [&](const auto& g) { return g.first == feature; });
        // Inserting may move the vector's storage, so the iterator is taken anew from insert().
        if (group == groups.end()) group = groups.insert(groups.end(), {feature, {}});
        group->second << QString::fromStdString(problem);
    }
    QString text = Tr("Some parts of Tavelin are switched off because files they need are missing or damaged; "
                      "the rest works as usual.");
    for (const auto& [feature, lines] : groups) {
        text += "\n\n" + (feature.isEmpty() ? Tr("Other problems:") : Tr("%1: off").arg(feature));
        for (const QString& line : lines) text += "\n  " + line;
    }
    return text + "\n\n" +
           Tr("To rebuild the data, run this command in Tavelin's source folder (see its README), "
              "then start Tavelin again:\n  bash scripts/setup.sh");
}

void StartupProblemCollector::begin() {
    messages_.clear();
    diagnostics_.str({});
    // Must be read before setReporter() replaces it, since end() puts this reporter back.
    previous_ = &lexicon::currentReporter();
    lexicon::setReporter(this);
    lexicon::setDiagnostics(&diagnostics_);
}

std::vector<std::string> StartupProblemCollector::end() {
    // Both redirections are undone before the collected text is read, so later output no longer
    // comes here.
    lexicon::setDiagnostics(nullptr);
    lexicon::setReporter(previous_);
    std::cerr << diagnostics_.str() << std::flush;
    std::vector<std::string> problems = std::move(messages_);
    std::istringstream lines(diagnostics_.str());
    // The marker is 7 characters long: "load ERROR: car.dat missing" has it at 5, so the text from
    // 12, "car.dat missing", is kept. Lines without it reach standard error only.
    for (std::string line; std::getline(lines, line);)
        if (const std::size_t at = line.find("ERROR: "); at != std::string::npos) problems.push_back(line.substr(at + 7));
    // A moved-from vector has unspecified contents, so it is emptied explicitly.
    messages_.clear();
    return problems;
}

void StartupProblemCollector::message(const std::string& utf8text) {
    std::cerr << utf8text << '\n';
    messages_.push_back(utf8text);
}
