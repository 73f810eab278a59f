// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "accessibility/updates.h"

#include "support/logging.h"

#include <QAccessible>
#include <QApplication>
#include <QPointer>
#include <QWidget>

#include <iterator>
#include <utility>

namespace {

QAccessible::UpdateHandler earlierHandler = nullptr;
const QuietAccessibilityUpdates *innermost = nullptr;
// Whether Qt has passed any event through the handler.
bool handlerCalled = false;

using Filter = void (*)(QAccessibleEvent *event, std::size_t next);
void quiet(QAccessibleEvent *event, std::size_t next);
void focusBeforeSelection(QAccessibleEvent *event, std::size_t next);
void windowActivationOnce(QAccessibleEvent *event, std::size_t next);
constexpr Filter Filters[] = {&quiet, &focusBeforeSelection, &windowActivationOnce};

// Hands the event to the filters from `from` on, and past the last to where Qt would have sent
// it without us.
void pass(QAccessibleEvent *event, std::size_t from)
{
    if (from < std::size(Filters)) {
        Filters[from](event, from + 1);
    } else if (earlierHandler) {
        earlierHandler(event);
    } else if (event->type() != QAccessible::TableModelChanged) {
        // Qt has applied a table's model change before it called us, and the platform bridges
        // ignore the event: sent again, the table would apply it twice. Otherwise Qt reaches its
        // bridge only from updateAccessibility with no handler installed.
        const QAccessible::UpdateHandler current = QAccessible::installUpdateHandler(nullptr);
        QAccessible::updateAccessibility(event);
        QAccessible::installUpdateHandler(current);
    }
}

void dispatch(QAccessibleEvent *event)
{
    handlerCalled = true;
    pass(event, 0);
}

void quiet(QAccessibleEvent *event, std::size_t next)
{
    if (!QuietAccessibilityUpdates::drops(event))
        pass(event, next);
}

QPointer<QObject> reportedFocus;
// A widget whose selection change waits for the report of its focus.
QPointer<QWidget> waitingForFocus;

void passSelectionOf(QWidget *widget, std::size_t next)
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
    pass(&event, next);
}

void focusBeforeSelection(QAccessibleEvent *event, std::size_t next)
{
    auto *widget = qobject_cast<QWidget *>(event->object());
    if (event->type() == QAccessible::TextSelectionChanged && widget && widget != reportedFocus &&
        widget->window()->focusWidget() == widget) {
        if (waitingForFocus && waitingForFocus != widget)
            passSelectionOf(waitingForFocus, next);
        waitingForFocus = widget;
        return;
    }
    if (event->type() != QAccessible::Focus) {
        pass(event, next);
        return;
    }
    reportedFocus = event->object();
    // The focus of another window leaves the selection waiting: Qt 6.8 tells a dialog's text
    // box's selection as the box takes the dialog's focus, then the focus in the window the
    // dialog comes from, and only then the box's focus as the dialog turns active.
    if (waitingForFocus && widget && waitingForFocus != widget &&
        waitingForFocus->window() != widget->window()) {
        pass(event, next);
        return;
    }
    const QPointer<QWidget> waiting = std::exchange(waitingForFocus, nullptr);
    if (waiting && waiting != widget)
        passSelectionOf(waiting, next);
    pass(event, next);
    if (waiting && waiting == widget)
        passSelectionOf(waiting, next);
}

void windowActivationOnce(QAccessibleEvent *event, std::size_t next)
{
    QAccessible::State onlyActive;
    onlyActive.active = true;
    const auto *widget = qobject_cast<const QWidget *>(event->object());
    if (event->type() == QAccessible::StateChanged && widget && widget->isWindow() &&
        static_cast<QAccessibleStateChangeEvent *>(event)->changedStates() == onlyActive)
        return;
    pass(event, next);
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

void installAccessibilityUpdates()
{
    static const bool installed = [] {
        earlierHandler = QAccessible::installUpdateHandler(&dispatch);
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

QuietAccessibilityUpdates::QuietAccessibilityUpdates() : QuietAccessibilityUpdates(nullptr) {}

QuietAccessibilityUpdates::QuietAccessibilityUpdates(const QWidget *window)
    : m_window(window), m_outer(innermost)
{
    installAccessibilityUpdates();
    innermost = this;
}

QuietAccessibilityUpdates::~QuietAccessibilityUpdates()
{
    innermost = m_outer;
}

bool QuietAccessibilityUpdates::drops(QAccessibleEvent *event)
{
    for (const QuietAccessibilityUpdates *scope = innermost; scope; scope = scope->m_outer) {
        if (!scope->m_window)
            return true;
        const auto type = event->type();
        const auto *widget = qobject_cast<const QWidget *>(event->object());
        if ((type == QAccessible::ObjectShow || type == QAccessible::ObjectHide) && widget &&
            widget != scope->m_window && scope->m_window->isAncestorOf(widget))
            return true;
    }
    return false;
}
