/*
 * Turns a caught exception into one error line that names where it happened and which object and
 * component it came from.
 */
#include "engine/scene/ExceptionBoundary.h"

#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/base/Log.h"

namespace {
// Rethrowing recovers the type: a std::exception gives its what() text, anything else (or a null
// pointer) a fixed phrase.
std::string Describe(std::exception_ptr error) {
    try {
        if (error) std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown exception";
    }
    return "unknown exception";
}
}  // namespace

void ExceptionBoundary::Report(const Component* component, const std::string& where, std::exception_ptr error) {
    std::string who = component ? "\"" + component->gameObject().name() + "\" " + component->TypeName() : "engine";
    Report(who, where, error);
}

void ExceptionBoundary::Report(const std::string& who, const std::string& where, std::exception_ptr error) {
    Log::Error("Exception in " + where + " of " + who + ": " + Describe(error));
}
