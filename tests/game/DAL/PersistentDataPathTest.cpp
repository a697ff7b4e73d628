/*
 * Checks which folder the game picks for its data, steering PersistentDataPath::Folder() through
 * environment variables alone. A scope guard sets or clears the override variable before the call
 * and restores it afterwards, so the tests do not affect one another. The cases run from a usable
 * folder through a relative and an impossible one to the fallback below XDG_DATA_HOME.
 */
#include "DAL/PersistentDataPath.h"
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>

namespace fs = std::filesystem;

namespace {
// Sets FISHING_DATA_DIR for one test and puts the old value back.
class DataDirVariable {
public:
    // The old value is copied into a string first, because the pointer from getenv may no longer
    // be valid after setenv. Passing no value removes the variable, which is a different case from
    // setting it to "".
    explicit DataDirVariable(const std::optional<std::string>& value) {
        if (const char* old = std::getenv(PersistentDataPath::kOverrideVariable)) old_ = old;
        if (value) ::setenv(PersistentDataPath::kOverrideVariable, value->c_str(), 1);
        else ::unsetenv(PersistentDataPath::kOverrideVariable);
    }
    ~DataDirVariable() {
        if (old_) ::setenv(PersistentDataPath::kOverrideVariable, old_->c_str(), 1);
        else ::unsetenv(PersistentDataPath::kOverrideVariable);
    }

private:
    // Empty when the variable was not set before; the destructor then unsets it instead of leaving
    // "".
    std::optional<std::string> old_;
};
}  // namespace

TEST(PersistentDataPathTest, TheVariableNamesTheFolderWhichIsMadeWhenMissing) {
    TempFolder temp;
    const std::string wanted = (temp.path() / "a" / "b").string();
    // The first pass has to create both levels, "a" and "b"; the later ones find them there and
    // must still return the path without its trailing slashes.
    for (const std::string& given : {wanted, wanted + "/", wanted + "//"}) {
        SCOPED_TRACE(given);
        DataDirVariable variable(given);
        EXPECT_EQ(PersistentDataPath::Folder(), wanted);
        EXPECT_TRUE(fs::is_directory(wanted));
    }
}

TEST(PersistentDataPathTest, ARelativeFolderBecomesAbsolute) {
    TempFolder temp;
    const fs::path before = fs::current_path();
    fs::current_path(temp.path());
    DataDirVariable variable(std::string("saves"));
    const std::string folder = PersistentDataPath::Folder();
    fs::current_path(before);
    // The working directory is reported with symbolic links resolved, so the expected path needs
    // canonical() in case the temporary folder is reached through a link.
    EXPECT_EQ(folder, (fs::canonical(temp.path()) / "saves").string());
}

TEST(PersistentDataPathTest, AFolderThatCannotBeHadIsAClearError) {
    TempFolder temp;
    const auto file = temp.Write("plain-file", "x");
    // The root in two spellings, an existing plain file, and a path below that file, where no
    // directory can be made.
    for (const std::string& given : {std::string("/"), std::string("//"), file.string(),
                                      (file / "below").string()}) {
        SCOPED_TRACE(given);
        DataDirVariable variable(given);
        EXPECT_THROW(PersistentDataPath::Folder(), std::runtime_error);
    }
}

TEST(PersistentDataPathTest, WithoutTheVariableOrWithItEmptyThePlatformFolderOfTheGameIsUsed) {
    for (const std::optional<std::string>& value : {std::optional<std::string>(), std::optional<std::string>("")}) {
        SCOPED_TRACE(value ? "empty" : "unset");
        TempFolder temp;
        const char* oldXdg = std::getenv("XDG_DATA_HOME");
        const std::optional<std::string> xdg = oldXdg ? std::optional<std::string>(oldXdg) : std::nullopt;
        ::setenv("XDG_DATA_HOME", temp.path().c_str(), 1);
        std::string folder;
        {
            DataDirVariable variable(value);
            folder = PersistentDataPath::Folder();
        }
        if (xdg) ::setenv("XDG_DATA_HOME", xdg->c_str(), 1);
        else ::unsetenv("XDG_DATA_HOME");
        EXPECT_EQ(folder, (temp.path() / "Dorv" / "Fishing").string());
        EXPECT_TRUE(fs::is_directory(folder));
    }
}
