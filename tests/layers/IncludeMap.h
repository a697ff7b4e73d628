#pragma once
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

// Every quoted #include of the C++ sources under a tree, each with the file it names. An include
// is looked up beside its file first, then under the include roots, in the order the build gives
// them; one that names no file there is kept with an empty target.
class IncludeMap {
public:
    struct Include {
        std::string from;    // the including file, relative to the tree, with '/'
        std::string target;  // the included file likewise; empty when none was found
        std::string written;
        int line = 0;
    };

    IncludeMap(const std::filesystem::path& tree, const std::vector<std::string>& folders,
               const std::vector<std::string>& roots)
        : tree_(tree) {
        static const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
        for (const std::string& folder : folders) {
            if (!std::filesystem::exists(tree / folder)) continue;
            for (const auto& entry : std::filesystem::recursive_directory_iterator(tree / folder)) {
                const std::string extension = entry.path().extension().string();
                if (!entry.is_regular_file() || (extension != ".h" && extension != ".cpp")) continue;
                ++files_;
                std::ifstream in(entry.path());
                std::string text;
                for (int line = 1; std::getline(in, text); ++line) {
                    std::smatch match;
                    if (!std::regex_search(text, match, include)) continue;
                    includes_.push_back(
                        {Relative(entry.path()), Find(entry.path().parent_path(), match[1], roots), match[1], line});
                }
            }
        }
    }

    const std::vector<Include>& includes() const { return includes_; }
    int files() const { return files_; }

private:
    std::string Relative(const std::filesystem::path& path) const {
        return std::filesystem::relative(path, tree_).generic_string();
    }
    std::string Find(const std::filesystem::path& beside, const std::string& written,
                     const std::vector<std::string>& roots) const {
        if (std::filesystem::exists(beside / written)) return Relative((beside / written).lexically_normal());
        for (const std::string& root : roots)
            if (std::filesystem::exists(tree_ / root / written))
                return Relative((tree_ / root / written).lexically_normal());
        return {};
    }

    std::filesystem::path tree_;
    std::vector<Include> includes_;
    int files_ = 0;
};
