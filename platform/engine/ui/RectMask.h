#pragma once
#include "engine/scene/Behaviour.h"

// Cuts what its children draw, and where they can be pressed, to its own rect: the viewport of a
// scroll view, so rows scrolled out of it neither show nor take presses.
class RectMask : public Behaviour {};
