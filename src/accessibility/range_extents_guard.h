// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QDBusVirtualObject>
#include <QPointer>

#include <utility>

// Qt 6.4's AT-SPI bridge answers GetRangeExtents(start, end) by asking the text for the
// rectangle of every offset from start to end: a client asking for (INT_MIN, INT_MAX) keeps the
// program busy for minutes, and then for ever, as the bridge's counter overflows at INT_MAX.
// RangeExtentsGuard stands in front of the bridge's object on its bus connection and narrows
// such a range to the text and one offset either side of it, which have the same rectangles,
// before the bridge sees it; every other message goes to the bridge untouched.
class RangeExtentsGuard : public QDBusVirtualObject
{
    Q_OBJECT

public:
    explicit RangeExtentsGuard(QDBusVirtualObject *bridge, QObject *parent = nullptr);

    QString introspect(const QString &path) const override;
    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override;

private:
    QPointer<QDBusVirtualObject> m_bridge;
};

// The part of start..end that has rectangles in a text of the given length, where the ends
// outside it name no characters: start and end each clamped to -2..length + 1, and an end of
// -1 (the end of the text) kept.
std::pair<int, int> narrowedRange(int start, int end, int length);

// Puts a RangeExtentsGuard in front of the bridge as soon as the bridge serves, and at once if
// it serves already. Calling it again does nothing.
void guardRangeExtents();
