// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_naming.h"

#include "color/cielab.h"
#include "color/color_name_table.h"

#include <QCoreApplication>

namespace color_naming {

int nameCount()
{
    return color_name_table::NameCount;
}

int nameIndexOf(QRgb rgb)
{
    using namespace color_name_table;
    const cielab::Lab lab = cielab::fromSrgb(qRed(rgb), qGreen(rgb), qBlue(rgb));
    const int l = cielab::gridIndex(lab.l, First[0], Step, Steps[0]);
    const int a = cielab::gridIndex(lab.a, First[1], Step, Steps[1]);
    const int b = cielab::gridIndex(lab.b, First[2], Step, Steps[2]);
    return Cells[(l * Steps[1] + a) * Steps[2] + b];
}

const char *sourceName(int index)
{
    Q_ASSERT(index >= 0 && index < nameCount());
    return color_name_table::Names[index];
}

QString name(int index)
{
    return QCoreApplication::translate("ColorName", sourceName(index));
}

QRgb typicalColor(int index)
{
    Q_ASSERT(index >= 0 && index < nameCount());
    const unsigned char *rgb = color_name_table::TypicalColors[index];
    return qRgb(rgb[0], rgb[1], rgb[2]);
}

QString capitalized(const QString &name)
{
    if (name.isEmpty())
        return name;
    return name.first(1).toUpper() + name.sliced(1);
}

} // namespace color_naming
