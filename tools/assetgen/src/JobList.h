#pragma once
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"

// Everything the tool writes, gathered first and then run on all cores.
class JobList {
 public:
  using SpriteMaker = std::function<std::unique_ptr<Canvas>()>;
  using FileMaker = std::function<void(const std::filesystem::path& outputRoot)>;

  // relativePath includes ".png"; onSheet puts the sprite on the contact sheet.
  void AddSprite(std::string relativePath, SpriteMaker maker, bool onSheet = true);
  void AddFile(std::string label, FileMaker maker);

  // Runs every job; returns the sheet entries (relative paths) in registration order.
  std::vector<std::string> Run(const std::filesystem::path& outputRoot, unsigned threads);

 private:
  struct Job {
    std::string label;
    std::function<void(const std::filesystem::path&)> run;
    bool onSheet;
  };
  std::vector<Job> jobs_;
};
