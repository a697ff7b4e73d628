#pragma once
#include <exception>
#include <string>
#include <utility>

class Component;

// Where an exception escaping game code stops: logged at error level with the object's and
// the component's names, and the frame goes on.
namespace ExceptionBoundary {
void Report(const Component* component, const std::string& where, std::exception_ptr error);
void Report(const std::string& who, const std::string& where, std::exception_ptr error);

template <typename F>
bool Run(const Component* component, const char* where, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        Report(component, where, std::current_exception());
        return false;
    }
}

// For callbacks that belong to no component (UI events, service callbacks).
template <typename F>
bool RunNamed(const std::string& who, const char* where, F&& call) {
    try {
        std::forward<F>(call)();
        return true;
    } catch (...) {
        Report(who, where, std::current_exception());
        return false;
    }
}
}  // namespace ExceptionBoundary
