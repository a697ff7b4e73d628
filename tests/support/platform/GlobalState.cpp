/*
 * Makes Reset do ResetPlatform alone, with no game classes needed.
 */
#include "support/GlobalState.h"

void GlobalState::Reset() { ResetPlatform(); }
