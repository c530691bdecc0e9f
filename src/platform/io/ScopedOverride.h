// Replaces one of the platform's seams (the sleep, the clock, the URL opener, the
// program's path) for the life of a scope, and restores what was there before.
#pragma once

#include <utility>

namespace platform {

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
