/*
 * Registers the three frame systems that do not draw with the application, in the order of the
 * calls.
 */
#include "engine/app/StandardSystems.h"

#include "engine/app/Application.h"
#include "engine/animation/ClipLoaderSystem.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"

void StandardSystems::Install(Application& app) {
    app.AddSystem<InputSystem>();
    app.AddSystem<ClipLoaderSystem>();
    app.AddSystem<PhysicsSystem>();
}
