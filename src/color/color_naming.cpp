// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#include "color/color_naming.h"

#include <QCoreApplication>
#include <QtGlobal>
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>

namespace color_naming {
namespace {

struct Srgb
{
    quint8 red, green, blue;
};

struct Category
{
    int number;
    const char *name;
    // Absent where no sRGB color falls in the category at all.
    std::optional<Srgb> centroid;
};

// The sRGB centroids of the 267 ISCC-NBS level-3 categories, as published by Paul Centore,
// "sRGB Centroids for the ISCC-NBS Colour System" (2016), with the category names of the
// system. Centore's conversion assumes a monitor viewed under Illuminant C; seven categories
// (brilliant orange, vivid orange yellow, deep olive green, deep green, deep bluish green,
// vivid greenish blue, deep greenish blue) contain no sRGB color, have no centroid there, and
// so never name a color: any color of the screen lies nearer to one of the other 260.
constexpr Category Categories[CategoryCount] = {
    {1, QT_TRANSLATE_NOOP("ColorName", "vivid pink"), Srgb{253, 121, 146}},
    {2, QT_TRANSLATE_NOOP("ColorName", "strong pink"), Srgb{244, 143, 160}},
    {3, QT_TRANSLATE_NOOP("ColorName", "deep pink"), Srgb{230, 105, 128}},
    {4, QT_TRANSLATE_NOOP("ColorName", "light pink"), Srgb{248, 195, 206}},
    {5, QT_TRANSLATE_NOOP("ColorName", "moderate pink"), Srgb{226, 163, 174}},
    {6, QT_TRANSLATE_NOOP("ColorName", "dark pink"), Srgb{197, 128, 138}},
    {7, QT_TRANSLATE_NOOP("ColorName", "pale pink"), Srgb{239, 209, 220}},
    {8, QT_TRANSLATE_NOOP("ColorName", "grayish pink"), Srgb{203, 173, 183}},
    {9, QT_TRANSLATE_NOOP("ColorName", "pinkish white"), Srgb{239, 221, 229}},
    {10, QT_TRANSLATE_NOOP("ColorName", "pinkish gray"), Srgb{199, 182, 189}},
    {11, QT_TRANSLATE_NOOP("ColorName", "vivid red"), Srgb{213, 28, 60}},
    {12, QT_TRANSLATE_NOOP("ColorName", "strong red"), Srgb{191, 52, 75}},
    {13, QT_TRANSLATE_NOOP("ColorName", "deep red"), Srgb{135, 18, 45}},
    {14, QT_TRANSLATE_NOOP("ColorName", "very deep red"), Srgb{92, 6, 37}},
    {15, QT_TRANSLATE_NOOP("ColorName", "moderate red"), Srgb{177, 73, 85}},
    {16, QT_TRANSLATE_NOOP("ColorName", "dark red"), Srgb{116, 36, 52}},
    {17, QT_TRANSLATE_NOOP("ColorName", "very dark red"), Srgb{72, 17, 39}},
    {18, QT_TRANSLATE_NOOP("ColorName", "light grayish red"), Srgb{180, 136, 141}},
    {19, QT_TRANSLATE_NOOP("ColorName", "grayish red"), Srgb{152, 93, 98}},
    {20, QT_TRANSLATE_NOOP("ColorName", "dark grayish red"), Srgb{83, 56, 62}},
    {21, QT_TRANSLATE_NOOP("ColorName", "blackish red"), Srgb{51, 33, 39}},
    {22, QT_TRANSLATE_NOOP("ColorName", "reddish gray"), Srgb{146, 129, 134}},
    {23, QT_TRANSLATE_NOOP("ColorName", "dark reddish gray"), Srgb{93, 78, 83}},
    {24, QT_TRANSLATE_NOOP("ColorName", "reddish black"), Srgb{48, 38, 43}},
    {25, QT_TRANSLATE_NOOP("ColorName", "vivid yellowish pink"), Srgb{253, 126, 93}},
    {26, QT_TRANSLATE_NOOP("ColorName", "strong yellowish pink"), Srgb{245, 144, 128}},
    {27, QT_TRANSLATE_NOOP("ColorName", "deep yellowish pink"), Srgb{239, 99, 102}},
    {28, QT_TRANSLATE_NOOP("ColorName", "light yellowish pink"), Srgb{248, 196, 182}},
    {29, QT_TRANSLATE_NOOP("ColorName", "moderate yellowish pink"), Srgb{226, 166, 152}},
    {30, QT_TRANSLATE_NOOP("ColorName", "dark yellowish pink"), Srgb{201, 128, 126}},
    {31, QT_TRANSLATE_NOOP("ColorName", "pale yellowish pink"), Srgb{241, 211, 209}},
    {32, QT_TRANSLATE_NOOP("ColorName", "grayish yellowish pink"), Srgb{203, 172, 172}},
    {33, QT_TRANSLATE_NOOP("ColorName", "brownish pink"), Srgb{203, 175, 167}},
    {34, QT_TRANSLATE_NOOP("ColorName", "vivid reddish orange"), Srgb{232, 59, 27}},
    {35, QT_TRANSLATE_NOOP("ColorName", "strong reddish orange"), Srgb{219, 93, 59}},
    {36, QT_TRANSLATE_NOOP("ColorName", "deep reddish orange"), Srgb{175, 51, 24}},
    {37, QT_TRANSLATE_NOOP("ColorName", "moderate reddish orange"), Srgb{205, 105, 82}},
    {38, QT_TRANSLATE_NOOP("ColorName", "dark reddish orange"), Srgb{162, 64, 43}},
    {39, QT_TRANSLATE_NOOP("ColorName", "grayish reddish orange"), Srgb{185, 117, 101}},
    {40, QT_TRANSLATE_NOOP("ColorName", "strong reddish brown"), Srgb{139, 28, 14}},
    {41, QT_TRANSLATE_NOOP("ColorName", "deep reddish brown"), Srgb{97, 15, 18}},
    {42, QT_TRANSLATE_NOOP("ColorName", "light reddish brown"), Srgb{172, 122, 115}},
    {43, QT_TRANSLATE_NOOP("ColorName", "moderate reddish brown"), Srgb{125, 66, 59}},
    {44, QT_TRANSLATE_NOOP("ColorName", "dark reddish brown"), Srgb{70, 29, 30}},
    {45, QT_TRANSLATE_NOOP("ColorName", "light grayish reddish brown"), Srgb{158, 127, 122}},
    {46, QT_TRANSLATE_NOOP("ColorName", "grayish reddish brown"), Srgb{108, 77, 75}},
    {47, QT_TRANSLATE_NOOP("ColorName", "dark grayish reddish brown"), Srgb{67, 41, 42}},
    {48, QT_TRANSLATE_NOOP("ColorName", "vivid orange"), Srgb{247, 118, 11}},
    {49, QT_TRANSLATE_NOOP("ColorName", "brilliant orange"), std::nullopt},
    {50, QT_TRANSLATE_NOOP("ColorName", "strong orange"), Srgb{234, 129, 39}},
    {51, QT_TRANSLATE_NOOP("ColorName", "deep orange"), Srgb{194, 96, 18}},
    {52, QT_TRANSLATE_NOOP("ColorName", "light orange"), Srgb{251, 175, 130}},
    {53, QT_TRANSLATE_NOOP("ColorName", "moderate orange"), Srgb{222, 141, 92}},
    {54, QT_TRANSLATE_NOOP("ColorName", "brownish orange"), Srgb{178, 102, 51}},
    {55, QT_TRANSLATE_NOOP("ColorName", "strong brown"), Srgb{138, 68, 22}},
    {56, QT_TRANSLATE_NOOP("ColorName", "deep brown"), Srgb{87, 26, 7}},
    {57, QT_TRANSLATE_NOOP("ColorName", "light brown"), Srgb{173, 124, 99}},
    {58, QT_TRANSLATE_NOOP("ColorName", "moderate brown"), Srgb{114, 74, 56}},
    {59, QT_TRANSLATE_NOOP("ColorName", "dark brown"), Srgb{68, 33, 18}},
    {60, QT_TRANSLATE_NOOP("ColorName", "light grayish brown"), Srgb{153, 127, 117}},
    {61, QT_TRANSLATE_NOOP("ColorName", "grayish brown"), Srgb{103, 79, 72}},
    {62, QT_TRANSLATE_NOOP("ColorName", "dark grayish brown"), Srgb{62, 44, 40}},
    {63, QT_TRANSLATE_NOOP("ColorName", "light brownish gray"), Srgb{146, 130, 129}},
    {64, QT_TRANSLATE_NOOP("ColorName", "brownish gray"), Srgb{96, 82, 81}},
    {65, QT_TRANSLATE_NOOP("ColorName", "brownish black"), Srgb{43, 33, 30}},
    {66, QT_TRANSLATE_NOOP("ColorName", "vivid orange yellow"), std::nullopt},
    {67, QT_TRANSLATE_NOOP("ColorName", "brilliant orange yellow"), Srgb{255, 190, 80}},
    {68, QT_TRANSLATE_NOOP("ColorName", "strong orange yellow"), Srgb{240, 161, 33}},
    {69, QT_TRANSLATE_NOOP("ColorName", "deep orange yellow"), Srgb{208, 133, 17}},
    {70, QT_TRANSLATE_NOOP("ColorName", "light orange yellow"), Srgb{252, 194, 124}},
    {71, QT_TRANSLATE_NOOP("ColorName", "moderate orange yellow"), Srgb{231, 167, 93}},
    {72, QT_TRANSLATE_NOOP("ColorName", "dark orange yellow"), Srgb{195, 134, 57}},
    {73, QT_TRANSLATE_NOOP("ColorName", "pale orange yellow"), Srgb{238, 198, 166}},
    {74, QT_TRANSLATE_NOOP("ColorName", "strong yellowish brown"), Srgb{158, 103, 29}},
    {75, QT_TRANSLATE_NOOP("ColorName", "deep yellowish brown"), Srgb{103, 63, 11}},
    {76, QT_TRANSLATE_NOOP("ColorName", "light yellowish brown"), Srgb{196, 154, 116}},
    {77, QT_TRANSLATE_NOOP("ColorName", "moderate yellowish brown"), Srgb{136, 102, 72}},
    {78, QT_TRANSLATE_NOOP("ColorName", "dark yellowish brown"), Srgb{80, 52, 26}},
    {79, QT_TRANSLATE_NOOP("ColorName", "light grayish yellowish brown"), Srgb{180, 155, 141}},
    {80, QT_TRANSLATE_NOOP("ColorName", "grayish yellowish brown"), Srgb{126, 105, 93}},
    {81, QT_TRANSLATE_NOOP("ColorName", "dark grayish yellowish brown"), Srgb{77, 61, 51}},
    {82, QT_TRANSLATE_NOOP("ColorName", "vivid yellow"), Srgb{241, 191, 21}},
    {83, QT_TRANSLATE_NOOP("ColorName", "brilliant yellow"), Srgb{247, 206, 80}},
    {84, QT_TRANSLATE_NOOP("ColorName", "strong yellow"), Srgb{217, 174, 47}},
    {85, QT_TRANSLATE_NOOP("ColorName", "deep yellow"), Srgb{184, 143, 22}},
    {86, QT_TRANSLATE_NOOP("ColorName", "light yellow"), Srgb{244, 210, 132}},
    {87, QT_TRANSLATE_NOOP("ColorName", "moderate yellow"), Srgb{210, 175, 99}},
    {88, QT_TRANSLATE_NOOP("ColorName", "dark yellow"), Srgb{176, 143, 66}},
    {89, QT_TRANSLATE_NOOP("ColorName", "pale yellow"), Srgb{239, 215, 178}},
    {90, QT_TRANSLATE_NOOP("ColorName", "grayish yellow"), Srgb{200, 177, 139}},
    {91, QT_TRANSLATE_NOOP("ColorName", "dark grayish yellow"), Srgb{169, 144, 102}},
    {92, QT_TRANSLATE_NOOP("ColorName", "yellowish white"), Srgb{238, 223, 218}},
    {93, QT_TRANSLATE_NOOP("ColorName", "yellowish gray"), Srgb{198, 185, 177}},
    {94, QT_TRANSLATE_NOOP("ColorName", "light olive brown"), Srgb{153, 119, 54}},
    {95, QT_TRANSLATE_NOOP("ColorName", "moderate olive brown"), Srgb{112, 84, 32}},
    {96, QT_TRANSLATE_NOOP("ColorName", "dark olive brown"), Srgb{63, 44, 16}},
    {97, QT_TRANSLATE_NOOP("ColorName", "vivid greenish yellow"), Srgb{235, 221, 33}},
    {98, QT_TRANSLATE_NOOP("ColorName", "brilliant greenish yellow"), Srgb{233, 220, 85}},
    {99, QT_TRANSLATE_NOOP("ColorName", "strong greenish yellow"), Srgb{196, 184, 39}},
    {100, QT_TRANSLATE_NOOP("ColorName", "deep greenish yellow"), Srgb{162, 152, 18}},
    {101, QT_TRANSLATE_NOOP("ColorName", "light greenish yellow"), Srgb{233, 221, 138}},
    {102, QT_TRANSLATE_NOOP("ColorName", "moderate greenish yellow"), Srgb{192, 181, 94}},
    {103, QT_TRANSLATE_NOOP("ColorName", "dark greenish yellow"), Srgb{158, 149, 60}},
    {104, QT_TRANSLATE_NOOP("ColorName", "pale greenish yellow"), Srgb{230, 220, 171}},
    {105, QT_TRANSLATE_NOOP("ColorName", "grayish greenish yellow"), Srgb{190, 181, 132}},
    {106, QT_TRANSLATE_NOOP("ColorName", "light olive"), Srgb{139, 125, 46}},
    {107, QT_TRANSLATE_NOOP("ColorName", "moderate olive"), Srgb{100, 89, 26}},
    {108, QT_TRANSLATE_NOOP("ColorName", "dark olive"), Srgb{53, 46, 10}},
    {109, QT_TRANSLATE_NOOP("ColorName", "light grayish olive"), Srgb{142, 133, 111}},
    {110, QT_TRANSLATE_NOOP("ColorName", "grayish olive"), Srgb{93, 85, 63}},
    {111, QT_TRANSLATE_NOOP("ColorName", "dark grayish olive"), Srgb{53, 48, 28}},
    {112, QT_TRANSLATE_NOOP("ColorName", "light olive gray"), Srgb{143, 135, 127}},
    {113, QT_TRANSLATE_NOOP("ColorName", "olive gray"), Srgb{88, 81, 74}},
    {114, QT_TRANSLATE_NOOP("ColorName", "olive black"), Srgb{35, 33, 28}},
    {115, QT_TRANSLATE_NOOP("ColorName", "vivid yellow green"), Srgb{167, 220, 38}},
    {116, QT_TRANSLATE_NOOP("ColorName", "brilliant yellow green"), Srgb{195, 223, 105}},
    {117, QT_TRANSLATE_NOOP("ColorName", "strong yellow green"), Srgb{130, 161, 43}},
    {118, QT_TRANSLATE_NOOP("ColorName", "deep yellow green"), Srgb{72, 108, 14}},
    {119, QT_TRANSLATE_NOOP("ColorName", "light yellow green"), Srgb{206, 219, 159}},
    {120, QT_TRANSLATE_NOOP("ColorName", "moderate yellow green"), Srgb{139, 154, 95}},
    {121, QT_TRANSLATE_NOOP("ColorName", "pale yellow green"), Srgb{215, 215, 193}},
    {122, QT_TRANSLATE_NOOP("ColorName", "grayish yellow green"), Srgb{151, 154, 133}},
    {123, QT_TRANSLATE_NOOP("ColorName", "strong olive green"), Srgb{44, 85, 6}},
    {124, QT_TRANSLATE_NOOP("ColorName", "deep olive green"), std::nullopt},
    {125, QT_TRANSLATE_NOOP("ColorName", "moderate olive green"), Srgb{73, 91, 34}},
    {126, QT_TRANSLATE_NOOP("ColorName", "dark olive green"), Srgb{32, 52, 11}},
    {127, QT_TRANSLATE_NOOP("ColorName", "grayish olive green"), Srgb{84, 89, 71}},
    {128, QT_TRANSLATE_NOOP("ColorName", "dark grayish olive green"), Srgb{47, 51, 38}},
    {129, QT_TRANSLATE_NOOP("ColorName", "vivid yellowish green"), Srgb{63, 215, 64}},
    {130, QT_TRANSLATE_NOOP("ColorName", "brilliant yellowish green"), Srgb{135, 217, 137}},
    {131, QT_TRANSLATE_NOOP("ColorName", "strong yellowish green"), Srgb{57, 150, 74}},
    {132, QT_TRANSLATE_NOOP("ColorName", "deep yellowish green"), Srgb{23, 106, 30}},
    {133, QT_TRANSLATE_NOOP("ColorName", "very deep yellowish green"), Srgb{5, 66, 8}},
    {134, QT_TRANSLATE_NOOP("ColorName", "very light yellowish green"), Srgb{197, 237, 196}},
    {135, QT_TRANSLATE_NOOP("ColorName", "light yellowish green"), Srgb{156, 198, 156}},
    {136, QT_TRANSLATE_NOOP("ColorName", "moderate yellowish green"), Srgb{102, 144, 105}},
    {137, QT_TRANSLATE_NOOP("ColorName", "dark yellowish green"), Srgb{47, 93, 58}},
    {138, QT_TRANSLATE_NOOP("ColorName", "very dark yellowish green"), Srgb{16, 54, 26}},
    {139, QT_TRANSLATE_NOOP("ColorName", "vivid green"), Srgb{35, 234, 165}},
    {140, QT_TRANSLATE_NOOP("ColorName", "brilliant green"), Srgb{73, 208, 163}},
    {141, QT_TRANSLATE_NOOP("ColorName", "strong green"), Srgb{21, 138, 102}},
    {142, QT_TRANSLATE_NOOP("ColorName", "deep green"), std::nullopt},
    {143, QT_TRANSLATE_NOOP("ColorName", "very light green"), Srgb{166, 226, 202}},
    {144, QT_TRANSLATE_NOOP("ColorName", "light green"), Srgb{111, 172, 149}},
    {145, QT_TRANSLATE_NOOP("ColorName", "moderate green"), Srgb{51, 119, 98}},
    {146, QT_TRANSLATE_NOOP("ColorName", "dark green"), Srgb{22, 78, 61}},
    {147, QT_TRANSLATE_NOOP("ColorName", "very dark green"), Srgb{12, 46, 36}},
    {148, QT_TRANSLATE_NOOP("ColorName", "very pale green"), Srgb{199, 217, 214}},
    {149, QT_TRANSLATE_NOOP("ColorName", "pale green"), Srgb{148, 166, 163}},
    {150, QT_TRANSLATE_NOOP("ColorName", "grayish green"), Srgb{97, 113, 110}},
    {151, QT_TRANSLATE_NOOP("ColorName", "dark grayish green"), Srgb{57, 71, 70}},
    {152, QT_TRANSLATE_NOOP("ColorName", "blackish green"), Srgb{31, 42, 42}},
    {153, QT_TRANSLATE_NOOP("ColorName", "greenish white"), Srgb{224, 226, 229}},
    {154, QT_TRANSLATE_NOOP("ColorName", "light greenish gray"), Srgb{186, 190, 193}},
    {155, QT_TRANSLATE_NOOP("ColorName", "greenish gray"), Srgb{132, 136, 136}},
    {156, QT_TRANSLATE_NOOP("ColorName", "dark greenish gray"), Srgb{84, 88, 88}},
    {157, QT_TRANSLATE_NOOP("ColorName", "greenish black"), Srgb{33, 38, 38}},
    {158, QT_TRANSLATE_NOOP("ColorName", "vivid bluish green"), Srgb{19, 252, 213}},
    {159, QT_TRANSLATE_NOOP("ColorName", "brilliant bluish green"), Srgb{53, 215, 206}},
    {160, QT_TRANSLATE_NOOP("ColorName", "strong bluish green"), Srgb{13, 143, 130}},
    {161, QT_TRANSLATE_NOOP("ColorName", "deep bluish green"), std::nullopt},
    {162, QT_TRANSLATE_NOOP("ColorName", "very light bluish green"), Srgb{152, 225, 224}},
    {163, QT_TRANSLATE_NOOP("ColorName", "light bluish green"), Srgb{95, 171, 171}},
    {164, QT_TRANSLATE_NOOP("ColorName", "moderate bluish green"), Srgb{41, 122, 123}},
    {165, QT_TRANSLATE_NOOP("ColorName", "dark bluish green"), Srgb{21, 75, 77}},
    {166, QT_TRANSLATE_NOOP("ColorName", "very dark bluish green"), Srgb{10, 45, 46}},
    {167, QT_TRANSLATE_NOOP("ColorName", "vivid greenish blue"), std::nullopt},
    {168, QT_TRANSLATE_NOOP("ColorName", "brilliant greenish blue"), Srgb{45, 188, 226}},
    {169, QT_TRANSLATE_NOOP("ColorName", "strong greenish blue"), Srgb{19, 133, 175}},
    {170, QT_TRANSLATE_NOOP("ColorName", "deep greenish blue"), std::nullopt},
    {171, QT_TRANSLATE_NOOP("ColorName", "very light greenish blue"), Srgb{148, 214, 239}},
    {172, QT_TRANSLATE_NOOP("ColorName", "light greenish blue"), Srgb{101, 168, 195}},
    {173, QT_TRANSLATE_NOOP("ColorName", "moderate greenish blue"), Srgb{42, 118, 145}},
    {174, QT_TRANSLATE_NOOP("ColorName", "dark greenish blue"), Srgb{19, 74, 96}},
    {175, QT_TRANSLATE_NOOP("ColorName", "very dark greenish blue"), Srgb{11, 44, 59}},
    {176, QT_TRANSLATE_NOOP("ColorName", "vivid blue"), Srgb{27, 92, 215}},
    {177, QT_TRANSLATE_NOOP("ColorName", "brilliant blue"), Srgb{65, 157, 237}},
    {178, QT_TRANSLATE_NOOP("ColorName", "strong blue"), Srgb{39, 108, 189}},
    {179, QT_TRANSLATE_NOOP("ColorName", "deep blue"), Srgb{17, 48, 116}},
    {180, QT_TRANSLATE_NOOP("ColorName", "very light blue"), Srgb{153, 198, 249}},
    {181, QT_TRANSLATE_NOOP("ColorName", "light blue"), Srgb{115, 164, 220}},
    {182, QT_TRANSLATE_NOOP("ColorName", "moderate blue"), Srgb{52, 104, 158}},
    {183, QT_TRANSLATE_NOOP("ColorName", "dark blue"), Srgb{23, 52, 89}},
    {184, QT_TRANSLATE_NOOP("ColorName", "very pale blue"), Srgb{194, 210, 236}},
    {185, QT_TRANSLATE_NOOP("ColorName", "pale blue"), Srgb{145, 162, 187}},
    {186, QT_TRANSLATE_NOOP("ColorName", "grayish blue"), Srgb{84, 104, 127}},
    {187, QT_TRANSLATE_NOOP("ColorName", "dark grayish blue"), Srgb{50, 63, 78}},
    {188, QT_TRANSLATE_NOOP("ColorName", "blackish blue"), Srgb{30, 37, 49}},
    {189, QT_TRANSLATE_NOOP("ColorName", "bluish white"), Srgb{225, 225, 241}},
    {190, QT_TRANSLATE_NOOP("ColorName", "light bluish gray"), Srgb{183, 184, 198}},
    {191, QT_TRANSLATE_NOOP("ColorName", "bluish gray"), Srgb{131, 135, 147}},
    {192, QT_TRANSLATE_NOOP("ColorName", "dark bluish gray"), Srgb{80, 84, 95}},
    {193, QT_TRANSLATE_NOOP("ColorName", "bluish black"), Srgb{36, 39, 46}},
    {194, QT_TRANSLATE_NOOP("ColorName", "vivid purplish blue"), Srgb{68, 54, 209}},
    {195, QT_TRANSLATE_NOOP("ColorName", "brilliant purplish blue"), Srgb{128, 136, 226}},
    {196, QT_TRANSLATE_NOOP("ColorName", "strong purplish blue"), Srgb{83, 89, 181}},
    {197, QT_TRANSLATE_NOOP("ColorName", "deep purplish blue"), Srgb{42, 40, 111}},
    {198, QT_TRANSLATE_NOOP("ColorName", "very light purplish blue"), Srgb{183, 192, 248}},
    {199, QT_TRANSLATE_NOOP("ColorName", "light purplish blue"), Srgb{137, 145, 203}},
    {200, QT_TRANSLATE_NOOP("ColorName", "moderate purplish blue"), Srgb{77, 78, 135}},
    {201, QT_TRANSLATE_NOOP("ColorName", "dark purplish blue"), Srgb{34, 34, 72}},
    {202, QT_TRANSLATE_NOOP("ColorName", "very pale purplish blue"), Srgb{197, 201, 240}},
    {203, QT_TRANSLATE_NOOP("ColorName", "pale purplish blue"), Srgb{142, 146, 183}},
    {204, QT_TRANSLATE_NOOP("ColorName", "grayish purplish blue"), Srgb{73, 77, 113}},
    {205, QT_TRANSLATE_NOOP("ColorName", "vivid violet"), Srgb{121, 49, 211}},
    {206, QT_TRANSLATE_NOOP("ColorName", "brilliant violet"), Srgb{152, 127, 220}},
    {207, QT_TRANSLATE_NOOP("ColorName", "strong violet"), Srgb{97, 65, 156}},
    {208, QT_TRANSLATE_NOOP("ColorName", "deep violet"), Srgb{60, 22, 104}},
    {209, QT_TRANSLATE_NOOP("ColorName", "very light violet"), Srgb{201, 186, 248}},
    {210, QT_TRANSLATE_NOOP("ColorName", "light violet"), Srgb{155, 140, 202}},
    {211, QT_TRANSLATE_NOOP("ColorName", "moderate violet"), Srgb{92, 73, 133}},
    {212, QT_TRANSLATE_NOOP("ColorName", "dark violet"), Srgb{52, 37, 77}},
    {213, QT_TRANSLATE_NOOP("ColorName", "very pale violet"), Srgb{208, 198, 239}},
    {214, QT_TRANSLATE_NOOP("ColorName", "pale violet"), Srgb{154, 144, 181}},
    {215, QT_TRANSLATE_NOOP("ColorName", "grayish violet"), Srgb{88, 78, 114}},
    {216, QT_TRANSLATE_NOOP("ColorName", "vivid purple"), Srgb{185, 53, 213}},
    {217, QT_TRANSLATE_NOOP("ColorName", "brilliant purple"), Srgb{206, 140, 227}},
    {218, QT_TRANSLATE_NOOP("ColorName", "strong purple"), Srgb{147, 82, 168}},
    {219, QT_TRANSLATE_NOOP("ColorName", "deep purple"), Srgb{101, 34, 119}},
    {220, QT_TRANSLATE_NOOP("ColorName", "very deep purple"), Srgb{70, 10, 85}},
    {221, QT_TRANSLATE_NOOP("ColorName", "very light purple"), Srgb{228, 185, 243}},
    {222, QT_TRANSLATE_NOOP("ColorName", "light purple"), Srgb{188, 147, 204}},
    {223, QT_TRANSLATE_NOOP("ColorName", "moderate purple"), Srgb{135, 94, 150}},
    {224, QT_TRANSLATE_NOOP("ColorName", "dark purple"), Srgb{86, 55, 98}},
    {225, QT_TRANSLATE_NOOP("ColorName", "very dark purple"), Srgb{55, 27, 65}},
    {226, QT_TRANSLATE_NOOP("ColorName", "very pale purple"), Srgb{224, 203, 235}},
    {227, QT_TRANSLATE_NOOP("ColorName", "pale purple"), Srgb{173, 151, 179}},
    {228, QT_TRANSLATE_NOOP("ColorName", "grayish purple"), Srgb{123, 102, 126}},
    {229, QT_TRANSLATE_NOOP("ColorName", "dark grayish purple"), Srgb{81, 63, 81}},
    {230, QT_TRANSLATE_NOOP("ColorName", "blackish purple"), Srgb{47, 34, 49}},
    {231, QT_TRANSLATE_NOOP("ColorName", "purplish white"), Srgb{235, 223, 239}},
    {232, QT_TRANSLATE_NOOP("ColorName", "light purplish gray"), Srgb{195, 183, 198}},
    {233, QT_TRANSLATE_NOOP("ColorName", "purplish gray"), Srgb{143, 132, 144}},
    {234, QT_TRANSLATE_NOOP("ColorName", "dark purplish gray"), Srgb{92, 82, 94}},
    {235, QT_TRANSLATE_NOOP("ColorName", "purplish black"), Srgb{43, 38, 48}},
    {236, QT_TRANSLATE_NOOP("ColorName", "vivid reddish purple"), Srgb{212, 41, 185}},
    {237, QT_TRANSLATE_NOOP("ColorName", "strong reddish purple"), Srgb{167, 73, 148}},
    {238, QT_TRANSLATE_NOOP("ColorName", "deep reddish purple"), Srgb{118, 26, 106}},
    {239, QT_TRANSLATE_NOOP("ColorName", "very deep reddish purple"), Srgb{79, 9, 74}},
    {240, QT_TRANSLATE_NOOP("ColorName", "light reddish purple"), Srgb{189, 128, 174}},
    {241, QT_TRANSLATE_NOOP("ColorName", "moderate reddish purple"), Srgb{150, 88, 136}},
    {242, QT_TRANSLATE_NOOP("ColorName", "dark reddish purple"), Srgb{95, 52, 88}},
    {243, QT_TRANSLATE_NOOP("ColorName", "very dark reddish purple"), Srgb{63, 24, 60}},
    {244, QT_TRANSLATE_NOOP("ColorName", "pale reddish purple"), Srgb{173, 137, 165}},
    {245, QT_TRANSLATE_NOOP("ColorName", "grayish reddish purple"), Srgb{134, 98, 126}},
    {246, QT_TRANSLATE_NOOP("ColorName", "brilliant purplish pink"), Srgb{252, 161, 231}},
    {247, QT_TRANSLATE_NOOP("ColorName", "strong purplish pink"), Srgb{244, 131, 205}},
    {248, QT_TRANSLATE_NOOP("ColorName", "deep purplish pink"), Srgb{223, 106, 172}},
    {249, QT_TRANSLATE_NOOP("ColorName", "light purplish pink"), Srgb{245, 178, 219}},
    {250, QT_TRANSLATE_NOOP("ColorName", "moderate purplish pink"), Srgb{222, 152, 191}},
    {251, QT_TRANSLATE_NOOP("ColorName", "dark purplish pink"), Srgb{198, 125, 157}},
    {252, QT_TRANSLATE_NOOP("ColorName", "pale purplish pink"), Srgb{235, 200, 223}},
    {253, QT_TRANSLATE_NOOP("ColorName", "grayish purplish pink"), Srgb{199, 163, 185}},
    {254, QT_TRANSLATE_NOOP("ColorName", "vivid purplish red"), Srgb{221, 35, 136}},
    {255, QT_TRANSLATE_NOOP("ColorName", "strong purplish red"), Srgb{184, 55, 115}},
    {256, QT_TRANSLATE_NOOP("ColorName", "deep purplish red"), Srgb{136, 16, 85}},
    {257, QT_TRANSLATE_NOOP("ColorName", "very deep purplish red"), Srgb{84, 6, 60}},
    {258, QT_TRANSLATE_NOOP("ColorName", "moderate purplish red"), Srgb{171, 75, 116}},
    {259, QT_TRANSLATE_NOOP("ColorName", "dark purplish red"), Srgb{110, 41, 76}},
    {260, QT_TRANSLATE_NOOP("ColorName", "very dark purplish red"), Srgb{67, 20, 50}},
    {261, QT_TRANSLATE_NOOP("ColorName", "light grayish purplish red"), Srgb{178, 135, 155}},
    {262, QT_TRANSLATE_NOOP("ColorName", "grayish purplish red"), Srgb{148, 92, 115}},
    {263, QT_TRANSLATE_NOOP("ColorName", "white"), Srgb{231, 225, 233}},
    {264, QT_TRANSLATE_NOOP("ColorName", "light gray"), Srgb{189, 183, 191}},
    {265, QT_TRANSLATE_NOOP("ColorName", "medium gray"), Srgb{138, 132, 137}},
    {266, QT_TRANSLATE_NOOP("ColorName", "dark gray"), Srgb{88, 84, 88}},
    {267, QT_TRANSLATE_NOOP("ColorName", "black"), Srgb{43, 41, 43}},
};

constexpr bool numberedInOrder()
{
    for (int i = 0; i < CategoryCount; ++i)
        if (Categories[i].number != i + 1)
            return false;
    return true;
}
static_assert(numberedInOrder(), "a category's number is its place in the table");

constexpr int FirstNeutral = 263; // white, light gray, medium gray, dark gray, black

// Below this OKLab chroma a color shows no hue: it is named from the neutrals alone, so a grey
// never gets a hue word. The tinted greys' centroids (bluish, reddish, purplish, brownish) lie
// at 0.016 to 0.025; only the greenish greys' lie lower, within the neutrals' own faint cast.
constexpr float NeutralChroma = 0.015f;

struct Lab
{
    float l, a, b;
};

float linear(int component)
{
    static const auto table = [] {
        std::array<float, 256> values{};
        for (int i = 0; i < 256; ++i) {
            const double c = i / 255.0;
            values[i] = float(c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4));
        }
        return values;
    }();
    return table[component];
}

// Björn Ottosson's OKLab (2020), from linear sRGB.
Lab oklab(QRgb rgb)
{
    const float r = linear(qRed(rgb));
    const float g = linear(qGreen(rgb));
    const float b = linear(qBlue(rgb));
    const float l = std::cbrt(0.4122214708f * r + 0.5363325363f * g + 0.0514459929f * b);
    const float m = std::cbrt(0.2119034982f * r + 0.6806995451f * g + 0.1073969566f * b);
    const float s = std::cbrt(0.0883024619f * r + 0.2817188376f * g + 0.6299787005f * b);
    return {0.2104542553f * l + 0.7936177850f * m - 0.0040720468f * s,
            1.9779984951f * l - 2.4285922050f * m + 0.4505937099f * s,
            0.0259040371f * l + 0.7827717662f * m - 0.8086757660f * s};
}

// The centroids in OKLab, computed once: naming a color is then one conversion and a scan.
struct Centroids
{
    int count = 0;
    std::array<int, CategoryCount> number{};
    std::array<float, CategoryCount> l{}, a{}, b{};
};

const Centroids &centroids()
{
    static const Centroids all = [] {
        Centroids c;
        for (const Category &category : Categories) {
            if (!category.centroid)
                continue;
            const Srgb s = *category.centroid;
            const Lab lab = oklab(qRgb(s.red, s.green, s.blue));
            c.number[c.count] = category.number;
            c.l[c.count] = lab.l;
            c.a[c.count] = lab.a;
            c.b[c.count] = lab.b;
            ++c.count;
        }
        return c;
    }();
    return all;
}

} // namespace

int categoryOf(QRgb rgb)
{
    const Centroids &c = centroids();
    const Lab lab = oklab(rgb);
    const bool neutral = lab.a * lab.a + lab.b * lab.b < NeutralChroma * NeutralChroma;
    // The neutrals come last in the table; a color without chroma is compared with them alone,
    // by lightness: their centroids share the faint cast of Illuminant C.
    const int first = neutral ? c.count - (CategoryCount - FirstNeutral + 1) : 0;
    const float a = neutral ? 0.0f : lab.a;
    const float b = neutral ? 0.0f : lab.b;
    const float weight = neutral ? 0.0f : 1.0f;
    int best = first;
    float bestDistance = std::numeric_limits<float>::max();
    for (int i = first; i < c.count; ++i) {
        const float dl = lab.l - c.l[i];
        const float da = weight * (a - c.a[i]);
        const float db = weight * (b - c.b[i]);
        const float distance = dl * dl + da * da + db * db;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return c.number[best];
}

const char *sourceName(int category)
{
    Q_ASSERT(category >= 1 && category <= CategoryCount);
    return Categories[category - 1].name;
}

QString name(int category)
{
    return QCoreApplication::translate("ColorName", sourceName(category));
}

QString capitalized(const QString &name)
{
    if (name.isEmpty())
        return name;
    return name.first(1).toUpper() + name.sliced(1);
}

} // namespace color_naming
