// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

#include <utility>

// Qt 6.4's AT-SPI bridge (6.4.2 in Debian 12; AtSpiAdaptor in qtbase
// src/gui/accessible/linux/atspiadaptor.cpp) takes any message at its word, as measured below.
// Qt 6.8's (Debian 13) serves at the same place, and the guard stands in front of it too:
// - handleMessage and the functions it calls read message.arguments().at(n) without counting
//   them, so a call with fewer arguments than its method takes, or
//   org.freedesktop.DBus.Properties.GetAll (one argument, read as Get's two), reads past the
//   list and crashes the program (QTBUG-107897, filed when zbus clients, which send GetAll,
//   crashed Qt programs);
// - it passes positions and lengths on unchecked (no report found): editableTextInterface's
//   InsertText resizes its string to the length given (garbage past the string's end, 4 GiB
//   for INT_MAX), replaceTextFallback, used where a text has no EditableText, pads the text to
//   the position (PasteText(INT_MAX) on a read-only box), and getRangeExtents asks for the
//   rectangle of every offset from start to end (minutes for INT_MIN..INT_MAX, then for ever as
//   the counter overflows at INT_MAX);
// - textInterface answers GetTextAtOffset and its kin through the accessible's
//   QAccessibleTextInterface, which for the spin boxes (QAccessibleAbstractSpinBox forwards to
//   a QAccessibleLineEdit of its own, qtbase src/widgets/accessible) never returns for a word
//   or sentence at the end of the text (see textSegment);
// - some calls it never answers: applicationInterface takes SetId (Properties.Set of the
//   application's Id) without a reply, and a call it returns false for (a method it lacks, an
//   unknown coordinate type, an action index out of range) gets none either.
// BridgeGuard stands in front of the bridge's object on its bus connection and lets through only
// the methods of its table, with the signature each takes, to objects that have the interface,
// with positions and lengths clamped to the text. It answers the text boundaries, GetAll and
// what the bridge leaves unanswered itself, and every refusal with a D-Bus error. All of this is
// still so in the newest qtbase read, so the guard serves whatever the Qt version.
class BridgeGuard : public QDBusVirtualObject
{
    Q_OBJECT

public:
    explicit BridgeGuard(QDBusVirtualObject *bridge, QObject *parent = nullptr);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QPointer<QDBusVirtualObject> m_bridge;
    // What the registry set as the application's Id, for GetAll; the bridge keeps its own.
    int m_applicationId = 0;
};

// The part of start..end that has rectangles in a text of the given length, where the ends
// outside it name no characters: start and end each clamped to -2..length + 1, and an end of
// -1 (the end of the text) kept.
std::pair<int, int> narrowedRange(int start, int end, int length);

// Puts a BridgeGuard in front of Qt's bridge as soon as the bridge serves, and at once if it
// serves already; says once under tovrin.accessibility when the bridge is active but not where
// Qt 6.4 keeps it. Calling it again does nothing.
void guardAccessibilityBridge();
