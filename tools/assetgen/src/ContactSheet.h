#pragma once
#include <filesystem>
#include <string>
#include <vector>

// One picture of every sprite with its name under it, for people to look at.
void WriteContactSheet(const std::filesystem::path& root, const std::vector<std::string>& sprites,
                       const std::filesystem::path& target);
