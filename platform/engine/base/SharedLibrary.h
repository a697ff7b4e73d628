#pragma once
#include <functional>
#include <future>
#include <mutex>
#include <optional>
#include <string>

// A shared library opened at run time, on a thread of its own when asked early: the process then
// starts without waiting for it and for every library it brings. It stays open for the whole
// process, as code in it may still be called while the process ends.
class SharedLibrary {
public:
    explicit SharedLibrary(std::string soname) : soname_(std::move(soname)) {}
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;

    // Starts opening it in the background, after first (on that thread) when given; later calls,
    // and calls once it is open, do nothing.
    void StartLoading(std::function<void()> first = {});
    // Opens it (or waits for the background opening); false when it cannot be, with the reason
    // in error().
    bool Wait();
    const std::string& error() const { return error_; }
    // A function of the open library; null when it has none of that name.
    void* Symbol(const char* name) const;
    // Points f at the function of that name; false (and the reason in error()) when there is none.
    template <typename F>
    bool Bind(F*& f, const char* name) {
        f = reinterpret_cast<F*>(Symbol(name));
        if (!f && error_.empty()) error_ = soname_ + " has no " + name;
        return f != nullptr;
    }

private:
    // The handle, or null with the reason.
    struct Opened {
        void* handle = nullptr;
        std::string error;
    };
    static Opened Open(const std::string& soname);

    std::string soname_;
    std::mutex mutex_;
    std::future<Opened> loading_;
    bool done_ = false;
    void* handle_ = nullptr;
    std::string error_;
};

// A table of a library's functions, bound by the first caller (bind points each entry at its
// function and says whether all were found); the others wait for it. Null when the library cannot
// be opened or lacks one of them, with the reason in the library's error().
template <typename Table, bool (*bind)(SharedLibrary&, Table&)>
const Table* BoundFunctions(SharedLibrary& library) {
    static const std::optional<Table> table = [&library]() -> std::optional<Table> {
        Table functions;
        if (library.Wait() && bind(library, functions)) return functions;
        return std::nullopt;
    }();
    return table ? &*table : nullptr;
}
