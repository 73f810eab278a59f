// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/roles.h"

#include "accessibility/window_activation.h"

#include <QAbstractButton>
#include <QAccessibleWidget>
#include <QHash>
#include <QKeySequence>
#include <QMetaObject>
#include <QPushButton>
#include <QWidget>

namespace {

constexpr char BesideContainer[] = "tovrinBesideContainer";

bool isBesideContainer(const QObject *object)
{
    return object && object->property(BesideContainer).toBool();
}

// A widget in its role, whose children are those Qt shows, less a button shown beside this
// widget, plus the buttons shown beside a child, each right after that child.
class PresentedWidget : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    int childCount() const override { return int(shownChildren().size()); }
    QAccessibleInterface *child(int index) const override { return shownChildren().value(index); }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        return int(shownChildren().indexOf(child));
    }
    // The topmost child there: a button shown beside its container lies on top of it.
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const QList<QAccessibleInterface *> children = shownChildren();
        for (auto child = children.crbegin(); child != children.crend(); ++child) {
            if ((*child)->isValid() && (*child)->rect().contains(x, y))
                return *child;
        }
        return nullptr;
    }
    QAccessibleInterface *focusChild() const override
    {
        QAccessibleInterface *focus = QAccessibleWidget::focusChild();
        if (focus && isBesideContainer(focus->object()) && focus->object()->parent() == object())
            return nullptr;
        return focus;
    }

private:
    QList<QAccessibleInterface *> shownChildren() const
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
};

// A push button whose parent is its container's parent. Qt's own button interface is private
// to Qt; this one offers what assistive tools use of it: the name, the pressed and default
// states, and Press, which clicks as Qt's does, later, so that the call that pressed returns
// before whatever the click opens.
class ButtonBesideContainer : public PresentedWidget
{
public:
    explicit ButtonBesideContainer(QAbstractButton *button)
        : PresentedWidget(button, QAccessible::Button)
    {
    }

    QAccessibleInterface *parent() const override
    {
        QWidget *container = widget()->parentWidget();
        return container ? QAccessible::queryAccessibleInterface(container->parentWidget())
                         : QAccessibleWidget::parent();
    }
    QString text(QAccessible::Text kind) const override
    {
        QString text = QAccessibleWidget::text(kind);
        if (kind == QAccessible::Name && text.isEmpty())
            text = button()->text().remove(u'&');
        else if (kind == QAccessible::Accelerator && text.isEmpty())
            text = QKeySequence::mnemonic(button()->text()).toString(QKeySequence::NativeText);
        return text;
    }
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.pressed = button()->isDown();
        auto *push = qobject_cast<QPushButton *>(button());
        state.defaultButton = push && push->isDefault();
        return state;
    }
    QStringList actionNames() const override
    {
        QStringList names;
        if (widget()->isEnabled())
            names << pressAction();
        return names << QAccessibleWidget::actionNames();
    }
    void doAction(const QString &action) override
    {
        if (action != pressAction())
            QAccessibleWidget::doAction(action);
        else if (widget()->isEnabled())
            button()->animateClick();
    }
    QStringList keyBindingsForAction(const QString &action) const override
    {
        if (action != pressAction())
            return QAccessibleWidget::keyBindingsForAction(action);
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
    const auto role = roles().constFind(className);
    auto *widget = qobject_cast<QWidget *>(object);
    if (role == roles().cend() || !widget)
        return nullptr;
    return new PresentedWidget(widget, *role);
}

QAccessibleInterface *buttonBesideContainer(const QString &, QObject *object)
{
    auto *button = qobject_cast<QAbstractButton *>(object);
    return button && isBesideContainer(button) ? new ButtonBesideContainer(button) : nullptr;
}

} // namespace

void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role)
{
    static const bool installed = (QAccessible::installFactory(&widgetInRole), true);
    Q_UNUSED(installed);
    roles().insert(QString::fromLatin1(widgetClass.className()), role);
    if (role == QAccessible::Window)
        reportWindowActivationOnce();
}

void presentBesideItsContainer(QAbstractButton *button)
{
    static const bool installed = (QAccessible::installFactory(&buttonBesideContainer), true);
    Q_UNUSED(installed);
    button->setProperty(BesideContainer, true);
}
