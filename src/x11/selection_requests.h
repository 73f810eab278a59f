// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

// Makes sure that requests of other programs for the selections this program owns (the
// clipboard, and the primary selection every selected text sets) reach Qt only in a form it
// handles. Qt 6.4's QXcbClipboard copies a MULTIPLE request's list of target and property
// pairs into an array of whole pairs: a list of odd length overruns the array (heap overflow,
// then a crash), whatever the user does. Such a request is refused here, as are lists in
// another format and lists longer than any real client asks for, which cost a conversion per
// pair; a well-formed one is read by Qt while the server holds other clients back, so that
// the list cannot change between the check and Qt's reading of it.
// Safe to call any number of times; does nothing without an X connection.
void guardSelectionRequests();
