#include "engine/physics/RigidBody.h"

#include "engine/scene/ComponentRegistry.h"

namespace {
std::uint64_t nextCreationOrder = 1;
}  // namespace

RigidBody::RigidBody() : creationOrder_(nextCreationOrder++) {}

// Joins here, not in the constructor: the shared owner exists only once the body is attached.
void RigidBody::OnCreate() { ComponentRegistry<RigidBody>::Add(*this); }
