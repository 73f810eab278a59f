// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>
#include <stdexcept>
#include <string>

// A failed chooser, swatch or conversion operation, carrying the error number that a pick
// records. The numbers follow the long-standing runtime codes that colour-dialog users know.
class PickError : public std::runtime_error
{
public:
    PickError(qint32 number, const char *what)
        : std::runtime_error(std::string(what) + " (error " + std::to_string(number) + ")"),
          number(number)
    {
    }
    qint32 number;
};

namespace pick_errors {
inline constexpr qint32 Overflow = 6;
inline constexpr qint32 OutOfMemory = 7;
inline constexpr qint32 SubscriptOutOfRange = 9;
inline constexpr qint32 TypeMismatch = 13;
inline constexpr qint32 InternalError = 51;
// What ShowColor throws when the user closes the chooser without confirming.
inline constexpr qint32 Cancel = 32755;
} // namespace pick_errors
