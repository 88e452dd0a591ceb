// The texts the learner has studied, kept under the learner's folder so that
// they can be opened again where the reading stopped: each text in a file of
// its own in "Texts", and "Texts/History.txt" listing them, the latest first,
// with the reading position. Every file is replaced atomically.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

struct StudiedText {
    std::string id;     // names the text's file
    std::string title;  // the start of the text, on one line
    int position = 0;   // how far down the Beginner page the reader had scrolled, in pixels
};

class TextHistory {
public:
    static constexpr std::size_t kMostTexts = 20;

    // Reads the list of the folder's "Texts"; a missing list is an empty history.
    explicit TextHistory(const std::filesystem::path& learnerFolder);

    // Puts the UTF-8 text first; a text studied before keeps its position.
    // Returns its id, or nothing when it could not be saved.
    std::optional<std::string> Record(const std::string& text);
    // False when the list could not be saved.
    bool SetPosition(const std::string& id, int position);

    const std::vector<StudiedText>& texts() const { return texts_; }
    const StudiedText* Find(const std::string& id) const;
    std::optional<std::string> Text(const std::string& id) const;

private:
    bool saveList() const;
    std::filesystem::path textFile(const std::string& id) const;

    std::filesystem::path folder_;
    std::vector<StudiedText> texts_;
};
