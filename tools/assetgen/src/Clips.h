#pragma once
#include <string>
#include <vector>

#include "JobList.h"

// How an object moves on its own, on top of what physics does to it.
enum class Motion {
  Swim,       // a fish's tail beat: small turns about z and a bob
  SwimLarge,  // the slow, wide beat of a shark or a whale
  Wriggle,    // an eel's S-shaped sway
  Flap,       // a ray's wing beat, seen from above
  Paddle,     // a turtle's or manatee's slow strokes
  Pulse,      // a jellyfish's bell
  Crawl,      // a crab's scuttle
  Hover,      // a seahorse or octopus drifting
  Spin,       // a full turn about z
  Bob,        // floating up and down
  Sway,       // weed moving in the current
  Rock,       // a boat on the waves
  Swing,      // a hook hanging on its line
  Glow        // a soft scale throb, for lights and lava
};

// Queues Animations/<address>.json for the clip of that motion.
void AddClip(JobList& jobs, const std::string& address, Motion motion);

// Queues Animations/<address>.json as a looping clip that shows the sprites in turn, each for the same time.
void AddSpriteClip(JobList& jobs, const std::string& address, const std::vector<std::string>& sprites,
                   double secondsPerSprite);
