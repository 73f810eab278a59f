// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

class ClipboardReader;
class QObject;

// The reader for this session: on X11 one with a connection of its own, elsewhere Qt's
// clipboard.
ClipboardReader *makeClipboardReader(QObject *parent);
