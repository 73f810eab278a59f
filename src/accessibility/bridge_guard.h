// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

#include <utility>

// Qt's AT-SPI bridge (AtSpiAdaptor in qtbase src/gui/accessible/linux/atspiadaptor.cpp, read in
// 6.4.2, Debian 12, and 6.8) takes any message at its word:
// - it reads message.arguments().at(n) without counting them, so a call short of an argument,
//   or org.freedesktop.DBus.Properties.GetAll (one argument, read as Get's two), crashes the
//   program (QTBUG-107897, filed when zbus clients, which send GetAll, crashed Qt programs);
// - it passes positions and lengths on unchecked (no report found): InsertText resizes its
//   string to the length given (4 GiB for INT_MAX), PasteText on a text without EditableText
//   pads the text to the position, and GetRangeExtents asks for the rectangle of every offset
//   from start to end (for ever from INT_MIN to INT_MAX);
// - GetTextAtOffset and its kin go to the accessible's QAccessibleTextInterface, whose spin boxes
//   (a QAccessibleLineEdit of their own) never return for a word or sentence at the end of the
//   text (see textSegment);
// - it sends no reply where it returns false (a method it lacks, an action index out of range,
//   an unknown coordinate type) nor to Set of the application's Id.
// BridgeGuard stands in the bridge's place on its bus connection and checks every message
// against one table: each row names an interface's method, the signature it takes, what the
// object must offer and the rule for its arguments (offsets and ranges clamped to the text,
// coordinate types, action and selection indexes, an insert's length), or says that the guard
// answers it itself (the text pieces, GetAll). Refusals are D-Bus errors.
class BridgeGuard : public QDBusVirtualObject
{
    Q_OBJECT

public:
    // Without a bridge, the guard finds Qt's where Qt 6.4 to 6.8 make it, at the first message.
    explicit BridgeGuard(QDBusVirtualObject *bridge = nullptr, QObject *parent = nullptr);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QDBusVirtualObject *bridge() const;

    mutable QPointer<QDBusVirtualObject> m_bridge;
    // What the registry set as the application's Id, for GetAll; the bridge keeps its own.
    int m_applicationId = 0;
};

// The part of start..end that has rectangles in a text of the given length, where the ends
// outside it name no characters: start and end each clamped to -2..length + 1, and an end of
// -1 (the end of the text) kept.
std::pair<int, int> narrowedRange(int start, int end, int length);

// Takes the bridge's object path for a BridgeGuard on its connection as soon as accessibility
// turns on, before Qt's bridge registers itself there, so that no message reaches the bridge
// unchecked; where the bridge serves already, the guard takes its place at once. Says once
// under tovrin.accessibility when Qt serves accessibility elsewhere. Calling it again does
// nothing.
void guardAccessibilityBridge();
