/*
 * Names the stages of a touch, from landing to its end.
 */
#pragma once

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
