// The folder of the learner's lists that export and import work on: the one
// named by "--lists DIR", or the learner's own folder in the Documents folder.
#pragma once

#include <filesystem>

#include "subcommands.h"

namespace cli {

// The learner-list functions take a Documents folder and find the lists in its
// "Tavelin" folder; a folder of another name is reached through a link of that
// name in a temporary folder, removed again with this object.
class ListsFolder {
public:
    explicit ListsFolder(const std::filesystem::path& folder);
    ~ListsFolder();
    ListsFolder(const ListsFolder&) = delete;
    ListsFolder& operator=(const ListsFolder&) = delete;

    const std::filesystem::path& folder() const { return folder_; }
    const std::filesystem::path& documentsFolder() const { return documents_; }
    bool usable() const { return !documents_.empty(); }

private:
    std::filesystem::path folder_;
    std::filesystem::path documents_;
    std::filesystem::path linkFolder_;  // empty unless a link was made
};

// The learner's own folder: <Documents>/Tavelin.
std::filesystem::path defaultListsFolder();

// The folder "--lists DIR" names, else the learner's own.
std::filesystem::path listsFolderOf(const Invocation& invocation);

}  // namespace cli
