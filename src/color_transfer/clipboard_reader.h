// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include "color_transfer/color_mime.h"

#include <QObject>
#include <chrono>

// Reads the clipboard once, for a paste, without holding the window up: the answer comes
// later through finished, from the event loop, also when the clipboard's owner never answers.
class ClipboardReader : public QObject
{
    Q_OBJECT
public:
    // The most a paste waits for the program that owns the clipboard.
    static constexpr std::chrono::milliseconds Deadline{1500};

    using QObject::QObject;

    // Starts a read; one at a time: a read asked for while one runs is dropped.
    virtual void read() = 0;
    virtual bool isReading() const = 0;

Q_SIGNALS:
    void finished(const color_mime::Content &content);
};
