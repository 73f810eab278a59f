// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

class QWidget;

// Hands an event to the update handler that was installed before ours, or, where there was
// none, to Qt's platform bridge, as QAccessible::updateAccessibility would have without us.
void passAccessibilityEvent(QAccessible::UpdateHandler earlier, QAccessibleEvent *event);

// While one lives, accessibility events that no assistive tool needs go nowhere; the others
// go on as before. Orca sorts through every event, asking the program about each, before it
// says a word of a window that opens: a dialog of a hundred controls otherwise keeps it busy
// for a third of a second. The accessible objects themselves are made as always. Nests.
class QuietAccessibilityUpdates
{
public:
    // Every event: for building a window that no assistive tool can have seen yet.
    QuietAccessibilityUpdates();
    // The controls of `window` appearing or going with it, while it is shown or hidden: its
    // own appearing and its focus say all of that.
    explicit QuietAccessibilityUpdates(const QWidget *window);
    ~QuietAccessibilityUpdates();
    QuietAccessibilityUpdates(const QuietAccessibilityUpdates &) = delete;
    QuietAccessibilityUpdates &operator=(const QuietAccessibilityUpdates &) = delete;

private:
    static void handle(QAccessibleEvent *event);
    bool drops(QAccessibleEvent *event) const;

    const QWidget *m_window;
    QAccessible::UpdateHandler m_earlierHandler;
    QuietAccessibilityUpdates *m_earlier;
};
