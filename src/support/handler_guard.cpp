// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "support/handler_guard.h"

#include "support/logging.h"

void HandlerGuard::record(const std::optional<std::string> &failure) noexcept
{
    if (failure == m_lastReported)
        return;
    m_lastReported = failure;
    if (failure)
        qCWarning(lcHandlers, "%s failed: %s", m_handlerName, failure->c_str());
}
