#pragma once
#include "JobList.h"

// Every sprite, clip and sound the game loads, by the folder it is loaded from.
void RegisterAllAssets(JobList& jobs);
void RegisterCreatures(JobList& jobs);
void RegisterTreasures(JobList& jobs);
void RegisterTraps(JobList& jobs);
void RegisterEffectIcons(JobList& jobs);
void RegisterHooks(JobList& jobs);
void RegisterBoats(JobList& jobs);
void RegisterSceneArt(JobList& jobs);
void RegisterUiSkin(JobList& jobs);
void RegisterComic(JobList& jobs);
void RegisterDecoration(JobList& jobs);
void RegisterAdFrames(JobList& jobs);
void RegisterClips(JobList& jobs);
void RegisterAudio(JobList& jobs);
