// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/event_order.h"

#include "accessibility/quiet_updates.h"
#include "support/logging.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <utility>

namespace {

QAccessible::UpdateHandler earlierHandler = nullptr;
// Whether Qt has passed any event through the handler.
bool handlerCalled = false;
QPointer<QObject> reportedFocus;
// A widget whose selection change waits for the report of its focus.
QPointer<QWidget> waitingForFocus;

// Passes the event on to wherever it would have gone without us.
void pass(QAccessibleEvent *event)
{
    passAccessibilityEvent(earlierHandler, event);
}

void passSelectionOf(QWidget *widget)
{
    int start = -1;
    int end = -1;
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
    QAccessibleTextInterface *text = accessible ? accessible->textInterface() : nullptr;
    if (text && text->selectionCount() > 0)
        text->selection(0, &start, &end);
    QAccessibleTextSelectionEvent event(widget, start, end);
    if (text)
        event.setCursorPosition(text->cursorPosition());
    pass(&event);
}

void reorder(QAccessibleEvent *event)
{
    handlerCalled = true;
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (event->type() == QAccessible::TextSelectionChanged && widget && widget != reportedFocus &&
        widget->window()->focusWidget() == widget) {
        if (waitingForFocus && waitingForFocus != widget)
            passSelectionOf(waitingForFocus);
        waitingForFocus = widget;
        return;
    }
    if (event->type() == QAccessible::Focus) {
        const QPointer<QWidget> waiting = std::exchange(waitingForFocus, nullptr);
        reportedFocus = event->object();
        if (waiting && waiting != widget)
            passSelectionOf(waiting);
        pass(event);
        if (waiting && waiting == widget)
            passSelectionOf(waiting);
        return;
    }
    pass(event);
}

// Qt 6.4 reports a focus change from QWidget::setFocus through the update handler while
// accessibility is active; a Qt that reaches its bridge some other way leaves the order as it is.
void checkHandlerCalled()
{
    static bool told = false;
    if (QAccessible::isActive() && !handlerCalled && !std::exchange(told, true))
        qCWarning(lcAccessibility).noquote()
            << "Qt" << qVersion()
            << "reports accessibility events without its update handler: screen readers may "
               "hear a text box's selection before its focus";
}

} // namespace

void reportFocusBeforeSelection()
{
    static const bool installed = [] {
        earlierHandler = QAccessible::installUpdateHandler(&reorder);
        if (auto *application = qobject_cast<QApplication *>(QCoreApplication::instance())) {
            QObject::connect(application, &QApplication::focusChanged, application,
                             [application](QWidget *, QWidget *now) {
                                 if (now && !handlerCalled)
                                     QMetaObject::invokeMethod(application, &checkHandlerCalled,
                                                               Qt::QueuedConnection);
                             });
        }
        return true;
    }();
    Q_UNUSED(installed);
}
