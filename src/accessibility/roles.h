// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessible>

class QAbstractButton;
struct QMetaObject;

// Shows every widget of the class to assistive tools in the role given, where Qt would show a
// class of its own as a bare client area. Calling it again for a class changes nothing.
void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role);

// Shows a push button to assistive tools beside the widget it sits in, as that widget's next
// sibling rather than its child. Screen readers speak the containers that the focus enters
// (Orca 48 a panel's name and description too), so a button inside a control of its own, which
// says the same, would be spoken after it each time the focus comes from elsewhere. The
// container and the container's parent must be of classes given to presentWidgetsAs, whose
// interfaces list the button so. Call it before the button's text or name is set: Qt keeps the
// interface it made for the first news of a widget. Calling it again changes nothing.
void presentBesideItsContainer(QAbstractButton *button);
