// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <Qt>

// How far an arrow key moves a marker or the pointer: one step, ten with Shift.
constexpr int arrowKeyStep(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::ShiftModifier) ? 10 : 1;
}
