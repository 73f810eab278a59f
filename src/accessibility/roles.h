// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

struct QMetaObject;

// Shows every widget of the class to assistive tools in the role given, where Qt would show a
// class of its own as a bare client area. Calling it again for a class changes nothing.
void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role);
// The same for one widget, made just now; a button in the role of a button is pressed as Qt's
// own is.
void presentWidgetAs(QWidget *widget, QAccessible::Role role);

// The accessible side of the program's widgets. While a modal dialog blocks the widget's window,
// as it blocks the mouse and the keyboard there, the widget (but for the window itself) tells
// assistive tools it is not enabled, and tells them so as the dialog opens and closes, and takes
// no action. Qt 6.4's own interfaces ask only QWidget::isEnabled: QAccessibleButton presses a
// blocked button (animateClick), which reopened the dialog behind the user's back.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

private:
    bool blocked() const;
};
