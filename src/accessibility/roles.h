// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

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

// The accessible side of the program's widgets. While a modal dialog blocks the widget's window,
// as it blocks the mouse and the keyboard there, the widget (but for the window itself) tells
// assistive tools it is not enabled, and tells them so as the dialog opens and closes, and takes
// no action. Qt 6.4's own interfaces ask only QWidget::isEnabled: QAccessibleButton presses a
// blocked button (animateClick), which reopened the dialog behind the user's back.
// Its children are those Qt shows, less a button shown beside this widget, plus the buttons
// shown beside a child, each right after that child.
class ControlAccessible : public QAccessibleWidget
{
public:
    ControlAccessible(QWidget *widget, QAccessible::Role role);

    QAccessible::State state() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;

    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;
    QAccessibleInterface *childAt(int x, int y) const override;
    QAccessibleInterface *focusChild() const override;

private:
    bool blocked() const;
    QList<QAccessibleInterface *> shownChildren() const;
};
