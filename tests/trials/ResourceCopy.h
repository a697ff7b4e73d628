#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

// A copy of the build's resources folder that a trial may damage. Files are links to the
// originals until one is damaged: then the link is replaced by a file of its own, so the build's
// resources are never written.
class ResourceCopy {
public:
    static std::filesystem::path Source() { return FISHING_TEST_RESOURCES; }

    explicit ResourceCopy(std::filesystem::path root) : root_(std::move(root)) {
        namespace fs = std::filesystem;
        fs::remove_all(root_);
        fs::create_directories(root_);
        for (const auto& entry : fs::recursive_directory_iterator(Source())) {
            const fs::path target = root_ / fs::relative(entry.path(), Source());
            if (entry.is_directory()) fs::create_directories(target);
            else fs::create_symlink(entry.path(), target);
        }
    }

    const std::filesystem::path& root() const { return root_; }

    // The original bytes of a resource; a test that names a file the game no longer has fails.
    static std::string Original(const std::string& relative) {
        std::ifstream in(Source() / relative, std::ios::binary);
        EXPECT_TRUE(in) << "the build has no resource " << relative;
        std::ostringstream bytes;
        bytes << in.rdbuf();
        return bytes.str();
    }

    void Replace(const std::string& relative, const std::string& bytes) const {
        const std::filesystem::path file = root_ / relative;
        std::filesystem::remove(file);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << bytes;
    }
    // A folder where the game expects a file.
    void ReplaceWithFolder(const std::string& relative) const {
        Remove(relative);
        std::filesystem::create_directories(root_ / relative / "inside");
    }
    void Remove(const std::string& relative) const {
        EXPECT_TRUE(std::filesystem::remove(root_ / relative)) << "no resource " << relative;
    }

private:
    std::filesystem::path root_;
};
