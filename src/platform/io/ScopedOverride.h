// The test seams. Each hook (the wait, the clocks, the URL opener, the message box, the
// modal dialog, the new file, the accessibility events) is a Seam behind a set... function
// that returns what it replaced; ScopedOverride replaces one of them, or the program's
// path, for the life of a scope and restores what was there before.
#pragma once

#include <utility>

namespace platform {

// A replaceable hook; an empty one stands for the real behaviour.
template <class Hook> class Seam {
public:
    Hook replace(Hook hook) { return std::exchange(hook_, std::move(hook)); }
    explicit operator bool() const { return static_cast<bool>(hook_); }
    template <class... Args> decltype(auto) operator()(Args&&... args) const {
        return hook_(std::forward<Args>(args)...);
    }

private:
    Hook hook_{};
};

// set replaces the seam's value and returns the one it replaced.
template <class T> class ScopedOverride {
public:
    using Setter = T (*)(T);
    ScopedOverride(Setter set, T value) : set_(set), previous_(set(std::move(value))) {}
    ~ScopedOverride() { set_(std::move(previous_)); }
    ScopedOverride(const ScopedOverride&) = delete;
    ScopedOverride& operator=(const ScopedOverride&) = delete;

private:
    Setter set_;
    T previous_;
};

template <class T, class U> ScopedOverride(T (*)(T), U) -> ScopedOverride<T>;

} // namespace platform
