/*
 * Turns any folder into one the learner-list functions can reach, since they take a Documents
 * folder and append a fixed name. A folder already placed that way is used directly; otherwise a
 * temporary folder holds a link to it until the object is destroyed.
 */
#include "lists_folder.h"

#include <QStandardPaths>
#include <cstdlib>
#include <system_error>

#include "lexicon/learner_lists.h"

namespace cli {

ListsFolder::ListsFolder(const std::filesystem::path& folder) {
    std::error_code error;
    folder_ = std::filesystem::absolute(folder, error).lexically_normal();
    if (!folder_.has_filename()) folder_ = folder_.parent_path();  // "lists/"
    if (lexicon::learnerFolder(folder_.parent_path()) == folder_) {
        documents_ = folder_.parent_path();
        return;
    }
    std::string pattern = (std::filesystem::temp_directory_path(error) / "tavelin-lists-XXXXXX").string();
    // mkdtemp replaces the X's in the string itself, so pattern holds the real path afterwards. On
    // failure documents_ stays empty and usable() is false.
    if (!mkdtemp(pattern.data())) return;
    linkFolder_ = pattern;
    std::filesystem::create_directory_symlink(folder_, lexicon::learnerFolder(linkFolder_), error);
    // If linking fails, linkFolder_ remains set, so the destructor still removes the temporary
    // folder.
    if (!error) documents_ = linkFolder_;
}

ListsFolder::~ListsFolder() {
    std::error_code ignored;
    if (!linkFolder_.empty()) std::filesystem::remove_all(linkFolder_, ignored);  // the link, not what it names
}

std::filesystem::path defaultListsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return lexicon::learnerFolder(std::filesystem::path(documents.toStdString()));
}

std::filesystem::path listsFolderOf(const Invocation& invocation) {
    const std::optional<std::string> given = invocation.value("lists");
    return given ? invocation.launchPath(*given) : defaultListsFolder();
}

}  // namespace cli
