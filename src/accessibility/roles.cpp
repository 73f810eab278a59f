// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/roles.h"

#include "accessibility/updates.h"

#include <QAccessibleWidget>
#include <QHash>
#include <QMetaObject>
#include <QWidget>

namespace {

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
    return new QAccessibleWidget(widget, *role);
}

} // namespace

void presentWidgetsAs(const QMetaObject &widgetClass, QAccessible::Role role)
{
    static const bool installed = (QAccessible::installFactory(&widgetInRole), true);
    Q_UNUSED(installed);
    installAccessibilityUpdates();
    roles().insert(QString::fromLatin1(widgetClass.className()), role);
}
