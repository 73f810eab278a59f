#pragma once

#include <QString>

// "0x" + red + green + blue + "FF" from the components' hexadecimal texts. Only a one-digit
// text is widened; anything longer is used whole.
QString colorCode(const QString &hexRed, const QString &hexGreen, const QString &hexBlue);
