#pragma once

#include <exception>
#include <utility>

namespace handler_guard {
// Writes one line naming the handler and the failure to standard error.
void report(const char *handler, const char *failure);
} // namespace handler_guard

// Runs an event handler so that no failure can escape into Qt's event loop: the failure is
// reported and the program keeps running.
template <typename Handler> void runGuarded(const char *handler, Handler &&body) noexcept
{
    try {
        std::forward<Handler>(body)();
    } catch (const std::exception &error) {
        handler_guard::report(handler, error.what());
    } catch (...) {
        handler_guard::report(handler, "unknown failure");
    }
}
