/*
 * Passes one job list by reference through the asset groups in turn, so their jobs accumulate in
 * it, audio last.
 */
#include "AssetCatalogue.h"

void RegisterAllAssets(JobList& jobs) {
  RegisterCreatures(jobs);
  RegisterTreasures(jobs);
  RegisterTraps(jobs);
  RegisterEffectIcons(jobs);
  RegisterHooks(jobs);
  RegisterBoats(jobs);
  RegisterSceneArt(jobs);
  RegisterUiSkin(jobs);
  RegisterComic(jobs);
  RegisterDecoration(jobs);
  RegisterAdFrames(jobs);
  RegisterAudio(jobs);
}
