// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

class QAccessibleEvent;
class QWidget;

// Installs the program's one handler of accessibility updates; calling it again does nothing.
// Every update Qt reports goes through its filters in a fixed order, then on to the handler that
// was there before or to Qt's platform bridge:
// 1. quiet scopes (QuietAccessibilityUpdates) drop what no assistive tool needs;
// 2. event order: a selection change of a widget getting the focus waits until its focus has
//    been reported. Qt 6.4 reports a text box's selection first (QWidget::setFocus sends
//    QAccessible::Focus only after the FocusIn event, in which QLineEdit selects its text), and
//    Orca 43 then speaks the text twice. Qt 6.8 tells a dialog's text box's selection as the
//    box takes the dialog's focus, before the dialog is active: the focus of another window
//    meanwhile leaves it waiting;
// 3. window activation: the focus reports of windows go nowhere. Qt 6.4's QWidgetWindow reports
//    every focus-in and focus-out of a window as a change of its active state, which the bridge
//    tells as "window activated" (also as the focus leaves for a dialog); the activation events
//    themselves still tell activation and deactivation once each.
// No filter installs or restores a handler, so none can take another's place. Says once under
// tovrin.accessibility when Qt changes the focus with accessibility active but never calls the
// handler.
void installAccessibilityUpdates();

// While one lives, accessibility events that no assistive tool needs go nowhere; the others go
// on as before. Orca sorts through every event, asking the program about each, before it says a
// word of a window that opens: a dialog of a hundred controls otherwise keeps it busy for a
// third of a second. The accessible objects themselves are made as always. Nests.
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

    // Whether this scope or one it nests in drops the event.
    static bool drops(QAccessibleEvent *event);

private:
    const QWidget *m_window;
    const QuietAccessibilityUpdates *m_outer;
};
