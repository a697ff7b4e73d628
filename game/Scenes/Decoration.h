#pragma once

class GameObject;
class SpriteRenderer;

// The main scene's scenery: animals drifting past below the hook, coral walls at the screen edges
// further down, and the angler's thought bubble over the boat.
class Decoration {
public:
    // The hook they place things by, the existing bubble object, and the sea renderer whose
    // masking they follow, so reduced vision hides them outside its window like the sea.
    static void Build(GameObject& hook, GameObject& thoughts, SpriteRenderer& sea);

    // Drawing orders: in front of the sea (-20) and behind everything that can be caught (0), the
    // hung catch (-1) and the line (-2). The walls stand nearer than the hazy animals.
    static constexpr int kAnimalOrder = -16;
    static constexpr int kCoralWallOrder = -12;
};
