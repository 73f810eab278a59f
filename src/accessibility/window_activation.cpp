// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/window_activation.h"

#include "accessibility/quiet_updates.h"

#include <QAccessible>
#include <QWidget>

namespace {

QAccessible::UpdateHandler earlierHandler = nullptr;

bool isFocusReportOfWindow(QAccessibleEvent *event)
{
    if (event->type() != QAccessible::StateChanged)
        return false;
    QAccessible::State onlyActive;
    onlyActive.active = true;
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    return widget && widget->isWindow() &&
           static_cast<QAccessibleStateChangeEvent *>(event)->changedStates() == onlyActive;
}

void handle(QAccessibleEvent *event)
{
    if (!isFocusReportOfWindow(event))
        passAccessibilityEvent(earlierHandler, event);
}

} // namespace

void reportWindowActivationOnce()
{
    static const bool installed =
        (earlierHandler = QAccessible::installUpdateHandler(&handle), true);
    Q_UNUSED(installed);
}
