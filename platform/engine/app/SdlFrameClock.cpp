/*
 * Forwards the frame clock to SDL's performance counter and delay; Now counts ticks, not seconds.
 */
#include "engine/app/SdlFrameClock.h"

#include <SDL.h>

std::uint64_t SdlFrameClock::Now() { return SDL_GetPerformanceCounter(); }

std::uint64_t SdlFrameClock::TicksPerSecond() const { return SDL_GetPerformanceFrequency(); }

void SdlFrameClock::Wait(std::uint32_t milliseconds) { SDL_Delay(milliseconds); }
