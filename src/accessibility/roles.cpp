// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/roles.h"

#include "accessibility/updates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QMetaObject>
#include <QPointer>
#include <QWidget>

namespace {

constexpr char RoleProperty[] = "tovrinAccessibleRole";

QHash<QString, QAccessible::Role> &roles()
{
    static QHash<QString, QAccessible::Role> byClass;
    return byClass;
}

// Qt asks the factories with the name of each class the object is, its own first.
QAccessibleInterface *widgetInRole(const QString &className, QObject *object)
{
    auto *widget = qobject_cast<QWidget *>(object);
    if (!widget)
        return nullptr;
    if (const QVariant role = widget->property(RoleProperty); role.isValid())
        return new ControlAccessible(widget, role.value<QAccessible::Role>());
    const auto role = roles().constFind(className);
    return role != roles().cend() ? new ControlAccessible(widget, *role) : nullptr;
}

// The windows that a modal dialog blocks now: Qt tells each window as a dialog starts and stops
// blocking it, while its own answer (QGuiApplicationPrivate::isWindowBlocked) is private.
QList<QPointer<const QWidget>> blockedWindows;

class ModalWatch : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject *object, QEvent *event) override
    {
        const bool blocking = event->type() == QEvent::WindowBlocked;
        if (!blocking && event->type() != QEvent::WindowUnblocked)
            return false;
        auto *window = qobject_cast<QWidget *>(object);
        if (!window || !window->isWindow() || blockedWindows.contains(window) == blocking)
            return false;
        blockedWindows.removeAll(nullptr);
        if (blocking)
            blockedWindows.append(window);
        else
            blockedWindows.removeAll(window);
        if (!QAccessible::isActive())
            return false;
        QAccessible::State changed;
        changed.disabled = true;
        for (QWidget *control : window->findChildren<QWidget *>()) {
            if (control->window() == window &&
                dynamic_cast<ControlAccessible *>(QAccessible::queryAccessibleInterface(control))) {
                QAccessibleStateChangeEvent told(control, changed);
                QAccessible::updateAccessibility(&told);
            }
        }
        return false;
    }
};

void install()
{
    static const bool installed = [] {
        QAccessible::installFactory(&widgetInRole);
        installAccessibilityUpdates();
        QCoreApplication::instance()->installEventFilter(
            new ModalWatch(QCoreApplication::instance()));
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace

void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role)
{
    install();
    roles().insert(QString::fromLatin1(widgetClass.className()), role);
}

void presentWidgetAs(QWidget *widget, QAccessible::Role role)
{
    install();
    widget->setProperty(RoleProperty, QVariant::fromValue(role));
    // An interface Qt made before this call would stand in for ours. It cannot have reached
    // any tool yet.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(widget);
    if (made && !dynamic_cast<ControlAccessible *>(made))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
}

ControlAccessible::ControlAccessible(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
    install();
}

bool ControlAccessible::blocked() const
{
    return !widget()->isWindow() && blockedWindows.contains(widget()->window());
}

QAccessible::State ControlAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.disabled = state.disabled || blocked();
    if (auto *button = qobject_cast<const QAbstractButton *>(widget()))
        state.pressed = button->isDown();
    return state;
}

QStringList ControlAccessible::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (role() == QAccessible::Button && qobject_cast<const QAbstractButton *>(widget()))
        names.prepend(pressAction());
    return names;
}

void ControlAccessible::doAction(const QString &action)
{
    if (blocked() || !widget()->isEnabled())
        return;
    if (auto *button = qobject_cast<QAbstractButton *>(widget()); button && action == pressAction())
        button->animateClick();
    else
        QAccessibleWidget::doAction(action);
}
