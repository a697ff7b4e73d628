#pragma once
#include <cstdint>

// The kind of object the factory builds.
enum class ObjectType : std::int32_t { Fish = 0, Treasure = 1, Trap = 2 };
