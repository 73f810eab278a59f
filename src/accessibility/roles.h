// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

struct QMetaObject;

// Shows every widget of the class to assistive tools in the role given, where Qt would show a
// class of its own as a bare client area. Calling it again for a class changes nothing.
void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role);
