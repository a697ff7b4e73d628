#include "engine/render/Screen.h"

#include "engine/app/Application.h"

int Screen::width() {
    return Application::Exists() ? Application::Current().config().logicalWidth : Application::Config{}.logicalWidth;
}

int Screen::height() {
    return Application::Exists() ? Application::Current().config().logicalHeight : Application::Config{}.logicalHeight;
}
