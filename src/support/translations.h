// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

class QCoreApplication;
class QLocale;

// Loads the program's catalog and Qt's own (the standard buttons) for the user's language,
// as LANGUAGE, LC_ALL, LC_MESSAGES and LANG name it. Without a catalog for that language the
// program stays in English, silently.
void installTranslations(QCoreApplication &app);
void installTranslations(QCoreApplication &app, const QLocale &locale);
