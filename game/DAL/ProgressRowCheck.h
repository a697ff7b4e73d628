#pragma once
#include <string>

namespace SQLite {
class Database;
}

// The player's progress row (the last of Statistics) and equipment row (the first of
// CurrentEquipment, the one the game reads), column by column: the kind of value each holds and
// its range. The seed and the game's own statements write nothing else; anything else (NULL,
// text, a blob, a number out of range, the id of no hook or ship) would make the components that
// read it fail at every start, so such a file is treated as damaged.
class ProgressRowCheck {
public:
    // The game's own limits: the shop sells no more, the tutorial has no later step.
    static constexpr float kDeepestLine = 1500.0f;
    static constexpr int kLargestHook = 21;
    static constexpr int kLastTutorialStep = 7;

    // The first bad value found ("Statistics.UserMoney holds NULL, where a number belongs"), or
    // an empty text when both rows are sound. Throws what SQLite reports (a missing column).
    static std::string Problem(SQLite::Database& connection);
};
