// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/quiet_updates.h"

#include <QWidget>

namespace {

QuietAccessibilityUpdates *innermost = nullptr;

} // namespace

QuietAccessibilityUpdates::QuietAccessibilityUpdates() : QuietAccessibilityUpdates(nullptr) {}

QuietAccessibilityUpdates::QuietAccessibilityUpdates(const QWidget *window)
    : m_window(window), m_earlierHandler(QAccessible::installUpdateHandler(&handle)),
      m_earlier(innermost)
{
    innermost = this;
}

QuietAccessibilityUpdates::~QuietAccessibilityUpdates()
{
    innermost = m_earlier;
    QAccessible::installUpdateHandler(m_earlierHandler);
}

bool QuietAccessibilityUpdates::drops(QAccessibleEvent *event) const
{
    if (!m_window)
        return true;
    const auto type = event->type();
    if (type != QAccessible::ObjectShow && type != QAccessible::ObjectHide)
        return false;
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    return widget && widget != m_window && m_window->isAncestorOf(widget);
}

void QuietAccessibilityUpdates::handle(QAccessibleEvent *event)
{
    QuietAccessibilityUpdates *scope = innermost;
    if (!scope || scope->drops(event))
        return;
    // The earlier handler may be another scope's, which has its own say.
    innermost = scope->m_earlier;
    passAccessibilityEvent(scope->m_earlierHandler, event);
    innermost = scope;
}

void passAccessibilityEvent(QAccessible::UpdateHandler earlier, QAccessibleEvent *event)
{
    if (earlier) {
        earlier(event);
        return;
    }
    // Qt has applied a model change to an accessible table before it called us, and the
    // platform bridges ignore the event: sent again, the table would apply it twice.
    if (event->type() == QAccessible::TableModelChanged)
        return;
    // Qt reaches its platform bridge only from updateAccessibility with no handler installed.
    const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
    QAccessible::updateAccessibility(event);
    QAccessible::installUpdateHandler(current);
}
