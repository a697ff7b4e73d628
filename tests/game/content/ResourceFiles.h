#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

// Where the build put the generated resources (the test runner sets FISHING_RESOURCES).
inline std::filesystem::path ResourcesRoot() {
  const char* env = std::getenv("FISHING_RESOURCES");
  if (env == nullptr || *env == '\0') throw std::runtime_error("FISHING_RESOURCES is not set");
  return env;
}

// A build may leave generation out (FISHING_BUILD_ASSETS=OFF); then there is nothing here to check.
inline bool ResourcesWereGenerated() { return std::filesystem::is_directory(ResourcesRoot() / "Images"); }
#define SKIP_UNLESS_RESOURCES_WERE_GENERATED() \
  if (!ResourcesWereGenerated()) GTEST_SKIP() << "this build generates no resources"

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot open " + path.string());
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}
