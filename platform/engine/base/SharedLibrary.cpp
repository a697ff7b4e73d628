#include "engine/base/SharedLibrary.h"

#include "engine/base/BackgroundTask.h"

#include <dlfcn.h>

SharedLibrary::Opened SharedLibrary::Open(const std::string& soname) {
    // Lazy, as the linker binds: resolving every call of it and its libraries now took longer
    // than loading them. Local: its symbols are looked up here only.
    void* handle = dlopen(soname.c_str(), RTLD_LAZY | RTLD_LOCAL);
    if (handle) return {handle, {}};
    const char* why = dlerror();
    return {nullptr, soname + " could not be loaded: " + (why ? why : "no reason given")};
}

void SharedLibrary::StartLoading(std::function<void()> first) {
    std::lock_guard lock(mutex_);
    if (done_ || loading_.valid()) return;
    loading_ = BackgroundTask::Start([soname = soname_, first = std::move(first)] {
        if (first) first();
        return Open(soname);
    });
}

bool SharedLibrary::Wait() {
    std::lock_guard lock(mutex_);
    if (!done_) {
        Opened opened = loading_.valid() ? loading_.get() : Open(soname_);
        handle_ = opened.handle;
        error_ = std::move(opened.error);
        done_ = true;
    }
    return handle_ != nullptr;
}

void* SharedLibrary::Symbol(const char* name) const { return handle_ ? dlsym(handle_, name) : nullptr; }
