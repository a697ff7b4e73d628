#pragma once
#include <cstdint>

// A template setting of the spawned objects; nothing reads it.
enum class RarityType : std::int32_t { Common = 0, Uncommon = 1, Rare = 2, Epic = 3 };
