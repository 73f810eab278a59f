// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// Qt 6.4 reports a text box's selection before its focus: QLineEdit selects its text while
// handling the focus-in event, or the program selected it before its window was shown, and
// QWidget::setFocus reports the focus only afterwards. Orca 43 then speaks the selected text
// once for the selection and again for the focus. From this call on, a selection change of a
// widget that is getting the focus is held back until its focus has been reported. Calling it
// again does nothing. No Qt report was found: QWidget::setFocus (qtbase
// src/widgets/kernel/qwidget.cpp) sends QAccessible::Focus only after
// QApplicationPrivate::setFocusWidget has delivered the FocusIn event, in which
// QLineEdit::focusInEvent selects the text and QWidgetLineControl reports the selection. The hook
// works through QAccessible::installUpdateHandler; it says once under tovrin.accessibility when
// Qt changes the focus with accessibility active but never calls the handler.
void reportFocusBeforeSelection();
