/*
 * Decides whether a screenshot may be written to a path, answering with a message that says why
 * not, or with an empty string. Both the target and the save folder are resolved first, so the
 * comparisons work on real locations and not on spellings. Then come three checks: the kind of
 * file, the save and its companions, and other files in the save folder.
 */
#include "ScreenshotTargetCheck.h"

#include "DAL/DatabaseManager.h"
#include "DAL/SaveFileAccess.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sys/stat.h>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {
// Links followed as far as they lead, so a link to the save is the save.
fs::path Resolved(const fs::path& path) {
    // weakly_canonical accepts a path whose last parts do not exist yet, as with a new screenshot.
    // If it fails, the absolute path tidied by text alone is used.
    std::error_code error;
    fs::path absolute = fs::absolute(path, error);
    if (error) return path;
    fs::path resolved = fs::weakly_canonical(absolute, error);
    return error ? absolute.lexically_normal() : resolved;
}

// Goes by the eight PNG signature bytes, not the extension; a file shorter than that fails the
// read and counts as no picture.
bool IsPicture(const fs::path& file) {
    static constexpr std::array<unsigned char, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::array<char, 8> head{};
    std::ifstream in(file, std::ios::binary);
    if (!in.read(head.data(), head.size())) return false;
    for (std::size_t i = 0; i < head.size(); ++i)
        if (static_cast<unsigned char>(head[i]) != kSignature[i]) return false;
    return true;
}

// The save's own names beside it: the file, its journal, its kept copies and theirs.
bool IsSaveName(const fs::path& target, const fs::path& save) {
    // rfind from position 0 is a prefix test: beside a save "a.db" it matches "a.db-journal", and
    // "a.db2" as well.
    return target.parent_path() == save.parent_path() &&
           target.filename().string().rfind(save.filename().string(), 0) == 0;
}
}  // namespace

std::string ScreenshotTargetCheck::Problem(const std::string& file, const std::string& saveFolder) {
    const fs::path target = Resolved(file);
    std::error_code error;
    const fs::file_status status = fs::status(target, error);
    const bool exists = fs::exists(status);
    if (exists && !fs::is_regular_file(status)) {
        struct stat found {};
        const std::string kind = ::stat(target.c_str(), &found) == 0 ? SaveFileAccess::KindOf(found.st_mode) : "something";
        return "--screenshot " + file + " is " + kind +
               ", not a regular file: a screenshot is written only to a regular file or a new one";
    }
    if (saveFolder.empty()) return "";

    const fs::path folder = Resolved(saveFolder);
    const fs::path save = folder / fs::path(DatabaseManager::kFileName).filename();
    // Through a link the save and its journal lie beside the file it leads to.
    const std::vector<fs::path> saves = {save, Resolved(save)};
    for (const fs::path& own : saves) {
        // Catches a hard link, which shares the save's data under an unrelated name. equivalent
        // needs existing files, hence the tests before it.
        const bool sameFile = exists && fs::exists(own, error) && fs::equivalent(target, own, error);
        if (IsSaveName(target, own) || sameFile)
            return "--screenshot " + file + " points at the game's save (" + own.string() +
                   " and the files beside it that belong to it): a screenshot would write over it";
    }
    // Covers files directly in the folder, not in its subfolders. An earlier PNG there may be
    // overwritten.
    if (exists && target.parent_path() == folder && !IsPicture(target))
        return "--screenshot " + file + " is a file in the save folder " + folder.string() +
               " that is not a picture: a screenshot would write over it";
    return "";
}
