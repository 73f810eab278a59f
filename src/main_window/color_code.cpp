#include "main_window/color_code.h"

using namespace Qt::StringLiterals;

static QString twoDigits(const QString &hex)
{
    return hex.size() == 1 ? QLatin1Char('0') + hex : hex;
}

QString colorCode(const QString &hexRed, const QString &hexGreen, const QString &hexBlue)
{
    return u"0x"_s + twoDigits(hexRed) + twoDigits(hexGreen) + twoDigits(hexBlue) + u"FF"_s;
}
