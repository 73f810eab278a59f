// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// Qt 6.4 tells assistive tools twice that a window in the role of a window became active, and,
// as its keyboard focus leaves it for a dialog, that it became active once more: its
// QWidgetWindow reports every focus-in and focus-out as a change of the window's active state
// while QApplication still counts the window being left as active, and the bridge turns that
// report into "window activated" (qtbase src/widgets/kernel/qwidgetwindow.cpp, QEvent::FocusOut;
// src/gui/accessible/linux/atspiadaptor.cpp). The bridge also tells each real activation and
// deactivation from the activation events themselves. Orca 43 handles each "activated" as a
// window coming to the front. From this call on, the focus reports of windows go nowhere; the
// activation events still tell activation and deactivation once each. Calling it again does
// nothing.
void reportWindowActivationOnce();
