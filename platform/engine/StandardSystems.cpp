/*
 * Adds input, clip loading and physics, in that order; ClipLoader::Load throws without the second.
 */
#include "StandardSystems.h"

#include "Application.h"
#include "ClipLoaderSystem.h"
#include "InputSystem.h"
#include "PhysicsSystem.h"

void StandardSystems::Install(Application& app) {
    app.AddSystem<InputSystem>();
    app.AddSystem<ClipLoaderSystem>();
    app.AddSystem<PhysicsSystem>();
}
