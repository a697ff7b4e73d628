/*
 * Collects jobs, then has Run share them out among threads. A job that throws a std::exception is
 * noted and the others still run. After all threads have joined, Run prints the errors and throws,
 * or else returns the labels marked for the sheet.
 */
#include "JobList.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <thread>

void JobList::AddSprite(std::string relativePath, SpriteMaker maker, bool onSheet) {
  const std::string path = relativePath;
  jobs_.push_back({relativePath,
                   [path, maker](const std::filesystem::path& root) {
                     std::unique_ptr<Canvas> canvas = maker();
                     canvas->Save((root / path).string());
                   },
                   onSheet});
}

void JobList::AddFile(std::string label, FileMaker maker) {
  jobs_.push_back({std::move(label), std::move(maker), false});
}

std::vector<std::string> JobList::Run(const std::filesystem::path& outputRoot, unsigned threads) {
  std::atomic<size_t> next{0};
  std::mutex errorMutex;
  std::vector<std::string> errors;
  auto worker = [&] {
    // The atomic next++ hands each index to one worker only, so jobs_ needs no lock as long as
    // nothing is added during Run.
    for (size_t i = next++; i < jobs_.size(); i = next++) {
      try {
        jobs_[i].run(outputRoot);
      } catch (const std::exception& e) {
        std::lock_guard<std::mutex> lock(errorMutex);
        errors.push_back(jobs_[i].label + ": " + e.what());
      }
    }
  };
  std::vector<std::thread> pool;
  // A thread count of 0 still gives one worker.
  for (unsigned t = 0; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  for (auto& t : pool) t.join();
  if (!errors.empty()) {
    for (const auto& e : errors) std::cerr << "assetgen: " << e << "\n";
    throw std::runtime_error("some assets could not be written");
  }
  std::vector<std::string> sheet;
  for (const auto& job : jobs_) {
    if (job.onSheet) sheet.push_back(job.label);
  }
  return sheet;
}
