/*
 * Registers the assets, runs the jobs into the folder given as the sole argument, then builds a
 * contact sheet from the list Run returns; exit code 2 means wrong usage and 1 a caught exception.
 */
#include <filesystem>
#include <iostream>
#include <thread>

#include "AssetCatalogue.h"
#include "ContactSheet.h"
#include "JobList.h"

// assetgen <Resources folder>: writes every generated resource below it.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: assetgen <output folder>\n";
    return 2;
  }
  try {
    const std::filesystem::path out = argv[1];
    JobList jobs;
    RegisterAllAssets(jobs);
    // hardware_concurrency may return 0 when the count is unknown, so 2 is the minimum.
    const auto sheet = jobs.Run(out, std::max(2u, std::thread::hardware_concurrency()));
    WriteContactSheet(out, sheet, out / "contact_sheet.png");
    std::cout << "assetgen: wrote " << sheet.size() << " sprites and the other resources to " << out.string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "assetgen: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
