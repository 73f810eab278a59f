// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "support/logging.h"

Q_LOGGING_CATEGORY(lcAccessibility, "tovrin.accessibility", QtWarningMsg)
Q_LOGGING_CATEGORY(lcHandlers, "tovrin.handlers", QtWarningMsg)
Q_LOGGING_CATEGORY(lcScreenPicking, "tovrin.screenpicking", QtWarningMsg)
Q_LOGGING_CATEGORY(lcTransfer, "tovrin.transfer", QtWarningMsg)
