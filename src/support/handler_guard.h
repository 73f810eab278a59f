// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <exception>
#include <optional>
#include <string>
#include <utility>

// What a handler body threw, if anything. Nothing escapes.
template <typename Body> std::optional<std::string> failureOf(Body &&body) noexcept
{
    try {
        std::forward<Body>(body)();
        return std::nullopt;
    } catch (const std::exception &error) {
        return std::string(error.what());
    } catch (...) {
        return std::string("unknown failure");
    }
}

// Keeps failures of one event handler out of Qt's event loop: each is reported in one line
// and the program keeps running. A handler that fails the same way every time it runs (a
// refresh, 20 times a second) is reported once, until it succeeds again.
class HandlerGuard
{
public:
    explicit HandlerGuard(const char *handlerName) : m_handlerName(handlerName) {}

    template <typename Body> void run(Body &&body) noexcept
    {
        record(failureOf(std::forward<Body>(body)));
    }
    void record(const std::optional<std::string> &failure) noexcept;

private:
    const char *m_handlerName;
    std::optional<std::string> m_lastReported;
};
