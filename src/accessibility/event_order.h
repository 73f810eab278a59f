// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// Qt 6.4 reports a text box's selection before its focus: QLineEdit selects its text while
// handling the focus-in event, or the program selected it before its window was shown, and
// QWidget::setFocus reports the focus only afterwards. Orca 43 then speaks the selected text
// once for the selection and again for the focus. From this call on, a selection change of a
// widget that is getting the focus is held back until its focus has been reported. Calling it
// again does nothing.
void reportFocusBeforeSelection();
