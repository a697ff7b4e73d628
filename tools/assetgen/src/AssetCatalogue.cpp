#include "AssetCatalogue.h"

void RegisterAllAssets(JobList& jobs) {
  RegisterCreatures(jobs);
  RegisterTreasures(jobs);
  RegisterTraps(jobs);
  RegisterEffectIcons(jobs);
  RegisterHooks(jobs);
  RegisterBoats(jobs);
}
