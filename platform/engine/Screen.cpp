/*
 * Reports the logical size from the running application's configuration, or the configuration's
 * defaults when no application exists.
 */
#include "Screen.h"

#include "Application.h"

int Screen::width() {
    return Application::Exists() ? Application::Current().config().logicalWidth : Application::Config{}.logicalWidth;
}

int Screen::height() {
    return Application::Exists() ? Application::Current().config().logicalHeight : Application::Config{}.logicalHeight;
}
