// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/roles.h"

#include "accessibility/updates.h"

#include <QAbstractButton>
#include <QApplication>
#include <QHash>
#include <QKeySequence>
#include <QMetaObject>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr char BesideContainer[] = "tovrinBesideContainer";

bool isBesideContainer(const QObject *object)
{
    return object && object->property(BesideContainer).toBool();
}

// A push button whose parent is its container's parent. Qt's own button interface is private
// to Qt; this one offers what assistive tools use of it: the name, the pressed and default
// states, and Press, which clicks as Qt's does, later, so that the call that pressed returns
// before whatever the click opens.
class ButtonBesideContainer : public ControlAccessible
{
public:
    explicit ButtonBesideContainer(QAbstractButton *button)
        : ControlAccessible(button, QAccessible::Button)
    {
    }

    QAccessibleInterface *parent() const override
    {
        QWidget *container = widget()->parentWidget();
        return container ? QAccessible::queryAccessibleInterface(container->parentWidget())
                         : ControlAccessible::parent();
    }
    QString text(QAccessible::Text kind) const override
    {
        QString text = ControlAccessible::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(u'&');
        else if (kind == QAccessible::Accelerator && text.isEmpty())
            text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = ControlAccessible::state();
        auto *push = qobject_cast<QPushButton *>(button());
        state.defaultButton = push && push->isDefault();
        return state;
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction())
            return ControlAccessible::keyBindingsForAction(action);
        const QKeySequence key = QKeySequence::mnemonic(button()->text());
        return key.isEmpty() ? QStringList() : QStringList{key.toString(QKeySequence::NativeText)};
    }

private:
    QAbstractButton *button() const { return static_cast<QAbstractButton *>(widget()); }
};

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
    if (auto *button = qobject_cast<QAbstractButton *>(widget); button && isBesideContainer(button))
        return new ButtonBesideContainer(button);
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

void presentBesideItsContainer(QAbstractButton *button)
{
    install();
    button->setProperty(BesideContainer, true);
    // An interface Qt made before this call would stand in for ours. It cannot have reached
    // any tool yet.
    QAccessibleInterface *made = QAccessible::queryAccessibleInterface(button);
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

QList<QAccessibleInterface *> ControlAccessible::shownChildren() const
{
    QList<QAccessibleInterface *> shown;
    for (int i = 0; i < QAccessibleWidget::childCount(); ++i) {
        QAccessibleInterface *child = QAccessibleWidget::child(i);
        if (!child || isBesideContainer(child->object()))
            continue;
        shown << child;
        for (QObject *inner : child->object()->children()) {
            if (isBesideContainer(inner)) {
                if (QAccessibleInterface *beside = QAccessible::queryAccessibleInterface(inner))
                    shown << beside;
            }
        }
    }
    return shown;
}

int ControlAccessible::childCount() const
{
    return int(shownChildren().size());
}

QAccessibleInterface *ControlAccessible::child(int index) const
{
    return shownChildren().value(index);
}

int ControlAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return int(shownChildren().indexOf(child));
}

// The topmost child there: a button shown beside its container lies on top of it.
QAccessibleInterface *ControlAccessible::childAt(int x, int y) const
{
    const QList<QAccessibleInterface *> children = shownChildren();
    for (auto child = children.crbegin(); child != children.crend(); ++child) {
        if ((*child)->isValid() && (*child)->rect().contains(x, y))
            return *child;
    }
    return nullptr;
}

QAccessibleInterface *ControlAccessible::focusChild() const
{
    QAccessibleInterface *focus = QAccessibleWidget::focusChild();
    if (focus && isBesideContainer(focus->object()) && focus->object()->parent() == object())
        return nullptr;
    return focus;
}
