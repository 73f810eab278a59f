// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QtGlobal>

// The words the program names colors with, and which of the color survey's terms each stands
// for (data/color-naming/: the xkcd survey's answers as counted in Heer and Stone's model, its
// terms written without spaces). tools/color_name_table turns the survey's counts into the
// table the program looks names up in; this file is shared by both.
//
// A name's last word is its hue word, and names with the same hue word form one family: the
// family with the most answers for a color gives its hue, and the family's name used most
// specifically there gives the rest (tools/color_name_table.cpp says how). Synonyms count as
// one name ("sky blue" and "baby blue" as light blue, "deep" as dark). Terms left out are
// names of things rather than colors (salmon, mauve, khaki, puke) or between two hues without
// saying which; their answers count for no name.
namespace color_vocabulary {

struct SurveyTerm
{
    const char *term; // as the survey's data spells it
    const char *name; // the program's English name for it
};

// Grouped by the hue each sits near; a group's first name is its plain hue word.
inline constexpr SurveyTerm SurveyTerms[] = {
    {"red", QT_TRANSLATE_NOOP("ColorName", "red")},
    {"lightred", QT_TRANSLATE_NOOP("ColorName", "light red")},
    {"darkred", QT_TRANSLATE_NOOP("ColorName", "dark red")},
    {"deepred", QT_TRANSLATE_NOOP("ColorName", "dark red")},
    {"bloodred", QT_TRANSLATE_NOOP("ColorName", "dark red")},
    {"brightred", QT_TRANSLATE_NOOP("ColorName", "red")},
    {"orangered", QT_TRANSLATE_NOOP("ColorName", "red")},
    {"pinkred", QT_TRANSLATE_NOOP("ColorName", "red")},

    {"orange", QT_TRANSLATE_NOOP("ColorName", "orange")},
    {"lightorange", QT_TRANSLATE_NOOP("ColorName", "light orange")},
    {"darkorange", QT_TRANSLATE_NOOP("ColorName", "dark orange")},
    {"burntorange", QT_TRANSLATE_NOOP("ColorName", "dark orange")},
    {"redorange", QT_TRANSLATE_NOOP("ColorName", "reddish orange")},
    {"yelloworange", QT_TRANSLATE_NOOP("ColorName", "yellowish orange")},

    {"yellow", QT_TRANSLATE_NOOP("ColorName", "yellow")},
    {"lightyellow", QT_TRANSLATE_NOOP("ColorName", "light yellow")},
    {"paleyellow", QT_TRANSLATE_NOOP("ColorName", "pale yellow")},
    {"darkyellow", QT_TRANSLATE_NOOP("ColorName", "yellow")},
    {"brightyellow", QT_TRANSLATE_NOOP("ColorName", "yellow")},
    {"mustard", QT_TRANSLATE_NOOP("ColorName", "mustard yellow")},
    {"mustardyellow", QT_TRANSLATE_NOOP("ColorName", "mustard yellow")},
    {"greenyellow", QT_TRANSLATE_NOOP("ColorName", "yellow")},

    {"green", QT_TRANSLATE_NOOP("ColorName", "green")},
    {"grassgreen", QT_TRANSLATE_NOOP("ColorName", "green")},
    {"kellygreen", QT_TRANSLATE_NOOP("ColorName", "green")},
    {"leafgreen", QT_TRANSLATE_NOOP("ColorName", "green")},
    {"lightgreen", QT_TRANSLATE_NOOP("ColorName", "light green")},
    {"palegreen", QT_TRANSLATE_NOOP("ColorName", "pale green")},
    {"pastelgreen", QT_TRANSLATE_NOOP("ColorName", "pale green")},
    {"darkgreen", QT_TRANSLATE_NOOP("ColorName", "dark green")},
    {"forestgreen", QT_TRANSLATE_NOOP("ColorName", "dark green")},
    {"huntergreen", QT_TRANSLATE_NOOP("ColorName", "dark green")},
    {"brightgreen", QT_TRANSLATE_NOOP("ColorName", "bright green")},
    {"neongreen", QT_TRANSLATE_NOOP("ColorName", "bright green")},
    {"limegreen", QT_TRANSLATE_NOOP("ColorName", "lime green")},
    {"lime", QT_TRANSLATE_NOOP("ColorName", "lime green")},
    {"yellowgreen", QT_TRANSLATE_NOOP("ColorName", "yellowish green")},
    {"bluegreen", QT_TRANSLATE_NOOP("ColorName", "bluish green")},
    {"greygreen", QT_TRANSLATE_NOOP("ColorName", "grayish green")},

    {"teal", QT_TRANSLATE_NOOP("ColorName", "teal")},
    {"lightteal", QT_TRANSLATE_NOOP("ColorName", "teal")},
    {"darkteal", QT_TRANSLATE_NOOP("ColorName", "dark teal")},
    {"cyan", QT_TRANSLATE_NOOP("ColorName", "cyan")},
    {"aqua", QT_TRANSLATE_NOOP("ColorName", "cyan")},

    {"blue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"royalblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"mediumblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"oceanblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"lightblue", QT_TRANSLATE_NOOP("ColorName", "light blue")},
    {"skyblue", QT_TRANSLATE_NOOP("ColorName", "light blue")},
    {"babyblue", QT_TRANSLATE_NOOP("ColorName", "light blue")},
    {"paleblue", QT_TRANSLATE_NOOP("ColorName", "pale blue")},
    {"darkblue", QT_TRANSLATE_NOOP("ColorName", "dark blue")},
    {"deepblue", QT_TRANSLATE_NOOP("ColorName", "dark blue")},
    {"midnightblue", QT_TRANSLATE_NOOP("ColorName", "dark blue")},
    {"navyblue", QT_TRANSLATE_NOOP("ColorName", "navy blue")},
    {"brightblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"electricblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"greenblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"purpleblue", QT_TRANSLATE_NOOP("ColorName", "blue")},
    {"greyblue", QT_TRANSLATE_NOOP("ColorName", "grayish blue")},

    {"purple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"violet", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"royalpurple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"lightpurple", QT_TRANSLATE_NOOP("ColorName", "light purple")},
    {"palepurple", QT_TRANSLATE_NOOP("ColorName", "pale purple")},
    {"darkpurple", QT_TRANSLATE_NOOP("ColorName", "dark purple")},
    {"deeppurple", QT_TRANSLATE_NOOP("ColorName", "dark purple")},
    {"brightpurple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"neonpurple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"bluepurple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"blueviolet", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"pinkpurple", QT_TRANSLATE_NOOP("ColorName", "purple")},
    {"lavender", QT_TRANSLATE_NOOP("ColorName", "lavender")},
    {"lilac", QT_TRANSLATE_NOOP("ColorName", "lavender")},
    {"magenta", QT_TRANSLATE_NOOP("ColorName", "magenta")},
    {"fuchsia", QT_TRANSLATE_NOOP("ColorName", "magenta")},
    {"darkmagenta", QT_TRANSLATE_NOOP("ColorName", "magenta")},

    {"pink", QT_TRANSLATE_NOOP("ColorName", "pink")},
    {"lightpink", QT_TRANSLATE_NOOP("ColorName", "light pink")},
    {"palepink", QT_TRANSLATE_NOOP("ColorName", "pale pink")},
    {"darkpink", QT_TRANSLATE_NOOP("ColorName", "dark pink")},
    {"hotpink", QT_TRANSLATE_NOOP("ColorName", "bright pink")},
    {"brightpink", QT_TRANSLATE_NOOP("ColorName", "bright pink")},
    {"neonpink", QT_TRANSLATE_NOOP("ColorName", "bright pink")},

    {"brown", QT_TRANSLATE_NOOP("ColorName", "brown")},
    {"lightbrown", QT_TRANSLATE_NOOP("ColorName", "light brown")},
    {"tan", QT_TRANSLATE_NOOP("ColorName", "light brown")},
    {"darkbrown", QT_TRANSLATE_NOOP("ColorName", "dark brown")},
    {"redbrown", QT_TRANSLATE_NOOP("ColorName", "reddish brown")},
    {"orangebrown", QT_TRANSLATE_NOOP("ColorName", "orangish brown")},
    {"yellowbrown", QT_TRANSLATE_NOOP("ColorName", "yellowish brown")},
    {"maroon", QT_TRANSLATE_NOOP("ColorName", "maroon")},
    {"burgundy", QT_TRANSLATE_NOOP("ColorName", "maroon")},
    {"wine", QT_TRANSLATE_NOOP("ColorName", "maroon")},
    {"beige", QT_TRANSLATE_NOOP("ColorName", "beige")},
    {"olive", QT_TRANSLATE_NOOP("ColorName", "olive")},

    {"grey", QT_TRANSLATE_NOOP("ColorName", "gray")},
    {"lightgrey", QT_TRANSLATE_NOOP("ColorName", "light gray")},
    {"darkgrey", QT_TRANSLATE_NOOP("ColorName", "dark gray")},
    {"bluegrey", QT_TRANSLATE_NOOP("ColorName", "bluish gray")},
    {"black", QT_TRANSLATE_NOOP("ColorName", "black")},
    {"white", QT_TRANSLATE_NOOP("ColorName", "white")},
    {"offwhite", QT_TRANSLATE_NOOP("ColorName", "white")},
};

// Hue words that count as one family: cyan and teal are the light and the dark of one hue,
// and people's answers for both count together.
struct Alias
{
    const char *word;
    const char *family;
};
inline constexpr Alias FamilyAliases[] = {{"cyan", "teal"}};

// Black, grays and white that many of the survey's people saw tinted: where the family with
// the second most answers is one of these hues and has at least half as many answers as the
// neutral family, the neutral takes its tint ("bluish black"). Only the tints that some color
// gets are listed.
inline constexpr const char *TintedFamilies[] = {"red",  "orange", "yellow", "green",
                                                 "blue", "purple", "pink",   "brown"};
inline constexpr const char *NeutralFamilies[] = {"black", "gray", "white"};

struct Tint
{
    const char *hue;     // one of TintedFamilies
    const char *neutral; // one of NeutralFamilies
    const char *name;
};

inline constexpr Tint Tints[] = {
    {"blue", "black", QT_TRANSLATE_NOOP("ColorName", "bluish black")},
    {"green", "black", QT_TRANSLATE_NOOP("ColorName", "greenish black")},
    {"purple", "black", QT_TRANSLATE_NOOP("ColorName", "purplish black")},
    {"brown", "black", QT_TRANSLATE_NOOP("ColorName", "brownish black")},
    {"blue", "gray", QT_TRANSLATE_NOOP("ColorName", "bluish gray")},
    {"green", "gray", QT_TRANSLATE_NOOP("ColorName", "greenish gray")},
    {"purple", "gray", QT_TRANSLATE_NOOP("ColorName", "purplish gray")},
    {"pink", "gray", QT_TRANSLATE_NOOP("ColorName", "pinkish gray")},
    {"brown", "gray", QT_TRANSLATE_NOOP("ColorName", "brownish gray")},
    {"green", "white", QT_TRANSLATE_NOOP("ColorName", "greenish white")},
    {"blue", "white", QT_TRANSLATE_NOOP("ColorName", "bluish white")},
    {"pink", "white", QT_TRANSLATE_NOOP("ColorName", "pinkish white")},
};

} // namespace color_vocabulary
