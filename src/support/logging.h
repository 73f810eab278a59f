// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QLoggingCategory>

// Where Qt works otherwise than the accessibility room relies on, so a fix of it is missing.
Q_DECLARE_LOGGING_CATEGORY(lcAccessibility)
// Failures the program reports and survives. QT_LOGGING_RULES="tovrin.*=false" silences them.
Q_DECLARE_LOGGING_CATEGORY(lcHandlers)
// Why the screen could not be read or the pointer held, in more detail than the user's line.
Q_DECLARE_LOGGING_CATEGORY(lcScreenPicking)
// What other programs asked of the selections or gave by drag and drop and the clipboard that
// was refused or came too late, and why.
Q_DECLARE_LOGGING_CATEGORY(lcTransfer)
