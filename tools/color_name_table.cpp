// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

// Writes the table the program names colors with, from the color survey's answers
// (data/color-naming/c3_data.json) and the program's vocabulary (src/color/color_vocabulary.h):
//   color_name_table DATA HEADER
//
// The survey's model bins CIELAB in steps of 5 and counts, for each bin, how many answers
// named its colors with each term. For every bin:
// 1. The family (the hue word) with the most answers gives the color's hue.
// 2. Within the family, the name whose answers are most specific to the bin gives the
//    rest: the largest count / sqrt(the name's answers over all bins), the geometric mean of
//    how often people used the name here and how much of its use falls here. The plain word
//    wins where it is both common and typical; "dark blue" where people said it for these
//    colors more than for others.
// 3. Black, a gray or white takes the tint of the family with the second most answers where
//    that family is a hue with an "-ish" word and has at least half the neutral's answers.
// Cells of the grid that no bin covers take the name of the nearest bin. The build stops,
// naming the entry, where the vocabulary and the data disagree: a term the survey lacks, a
// name that no color gets, a tint with no name.
#include "color/cielab.h"
#include "color/color_vocabulary.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTextStream>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <iterator>
#include <string>
#include <vector>

namespace {

[[noreturn]] void fail(const std::string &message)
{
    std::fprintf(stderr, "color_name_table: %s\n", message.c_str());
    std::exit(1);
}

std::string familyOf(const std::string &name)
{
    const std::string word = name.substr(name.rfind(' ') + 1);
    for (const auto &alias : color_vocabulary::FamilyAliases)
        if (word == alias.word)
            return alias.family;
    return word;
}

template <typename List> int indexIn(const List &list, const std::string &item)
{
    const auto found = std::find(std::begin(list), std::end(list), item);
    return found == std::end(list) ? -1 : int(found - std::begin(list));
}

struct Survey
{
    std::vector<std::string> terms;
    std::vector<std::array<int, 3>> bins;    // L, a, b
    std::vector<std::vector<double>> counts; // [bin][term]
};

Survey readSurvey(const char *path)
{
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly))
        fail(std::string("cannot read ") + path);
    QJsonParseError error{};
    const QJsonObject root = QJsonDocument::fromJson(file.readAll(), &error).object();
    if (error.error != QJsonParseError::NoError)
        fail(std::string(path) + ": " + error.errorString().toStdString());
    Survey survey;
    for (const QJsonValue term : root.value(u"terms").toArray())
        survey.terms.push_back(term.toString().toStdString());
    const QJsonArray color = root.value(u"color").toArray();
    for (qsizetype i = 0; i + 2 < color.size(); i += 3)
        survey.bins.push_back({color[i].toInt(), color[i + 1].toInt(), color[i + 2].toInt()});
    const auto termCount = qsizetype(survey.terms.size());
    survey.counts.assign(survey.bins.size(), std::vector<double>(survey.terms.size()));
    const QJsonArray sparse = root.value(u"T").toArray();
    for (qsizetype i = 0; i + 1 < sparse.size(); i += 2) {
        const qsizetype index = sparse[i].toInteger();
        if (termCount == 0 || index < 0 || index / termCount >= qsizetype(survey.bins.size()))
            fail("a count outside the bins");
        survey.counts[index / termCount][index % termCount] += sparse[i + 1].toDouble();
    }
    if (survey.terms.empty() || survey.bins.empty())
        fail(std::string(path) + " holds no terms or no bins");
    return survey;
}

// sRGB (8-bit, rounded) of a CIELAB point, if it lies in the sRGB gamut.
bool toSrgb(const std::array<int, 3> &lab, int rgb[3])
{
    const double fy = (lab[0] + 16) / 116.0;
    const double fx = fy + lab[1] / 500.0;
    const double fz = fy - lab[2] / 200.0;
    const auto inverse = [](double t) {
        return t * t * t > 216.0 / 24389.0 ? t * t * t : (116.0 * t - 16.0) / (24389.0 / 27.0);
    };
    const double x = inverse(fx) * 0.95047, y = inverse(fy), z = inverse(fz) * 1.08883;
    const double linear[3] = {3.2404542 * x - 1.5371385 * y - 0.4985314 * z,
                              -0.9692660 * x + 1.8760108 * y + 0.0415560 * z,
                              0.0556434 * x - 0.2040259 * y + 1.0572252 * z};
    for (int i = 0; i < 3; ++i) {
        const double c = linear[i];
        if (c < -1e-4 || c > 1 + 1e-4)
            return false;
        const double v = c <= 0.0031308 ? 12.92 * c : 1.055 * std::pow(c, 1 / 2.4) - 0.055;
        rgb[i] = std::clamp(int(std::lround(v * 255)), 0, 255);
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: color_name_table DATA HEADER\n");
        return 2;
    }
    const Survey survey = readSurvey(argv[1]);
    const int binCount = int(survey.bins.size());

    // The names, in the vocabulary's order; a term's answers count for its name.
    std::vector<std::string> names;
    std::vector<int> nameOfTerm(survey.terms.size(), -1);
    for (const auto &entry : color_vocabulary::SurveyTerms) {
        const int term = indexIn(survey.terms, entry.term);
        if (term < 0)
            fail(std::string("the survey has no term \"") + entry.term + "\"");
        if (indexIn(names, entry.name) < 0)
            names.emplace_back(entry.name);
        nameOfTerm[term] = indexIn(names, entry.name);
    }
    for (const auto &tint : color_vocabulary::Tints)
        if (indexIn(names, tint.name) < 0)
            names.emplace_back(tint.name);
    const int nameCount = int(names.size());
    if (nameCount > 255)
        fail("more names than a byte holds");

    std::vector<std::string> families;
    std::vector<int> familyOfName;
    for (const std::string &name : names) {
        if (indexIn(families, familyOf(name)) < 0)
            families.push_back(familyOf(name));
        familyOfName.push_back(indexIn(families, familyOf(name)));
    }
    for (const char *word : color_vocabulary::TintedFamilies)
        if (indexIn(families, word) < 0)
            fail(std::string("no name ends in \"") + word + "\"");

    std::vector<std::vector<double>> counts(binCount, std::vector<double>(nameCount));
    std::vector<double> totals(nameCount);
    for (int bin = 0; bin < binCount; ++bin)
        for (size_t term = 0; term < survey.terms.size(); ++term)
            if (nameOfTerm[term] >= 0) {
                counts[bin][nameOfTerm[term]] += survey.counts[bin][term];
                totals[nameOfTerm[term]] += survey.counts[bin][term];
            }

    std::vector<int> nameOfBin(binCount);
    std::vector<double> specificity(binCount);
    for (int bin = 0; bin < binCount; ++bin) {
        std::vector<double> answers(families.size());
        for (int name = 0; name < nameCount; ++name)
            answers[familyOfName[name]] += counts[bin][name];
        const int hue = int(std::max_element(answers.begin(), answers.end()) - answers.begin());
        int best = -1;
        for (int name = 0; name < nameCount; ++name) {
            if (familyOfName[name] != hue || totals[name] == 0)
                continue;
            const double score = counts[bin][name] / std::sqrt(totals[name]);
            if (best < 0 || score > specificity[bin]) {
                best = name;
                specificity[bin] = score;
            }
        }
        int second = -1;
        for (int other = 0; other < int(families.size()); ++other)
            if (other != hue && (second < 0 || answers[other] > answers[second]))
                second = other;
        if (indexIn(color_vocabulary::NeutralFamilies, families[hue]) >= 0 && second >= 0 &&
            indexIn(color_vocabulary::TintedFamilies, families[second]) >= 0 &&
            2 * answers[second] >= answers[hue]) {
            best = -1;
            for (const auto &entry : color_vocabulary::Tints)
                if (families[second] == entry.hue && families[hue] == entry.neutral)
                    best = indexIn(names, entry.name);
            if (best < 0)
                fail("no name for " + families[hue] + " tinted " + families[second]);
            specificity[bin] = answers[second] / answers[hue];
        }
        nameOfBin[bin] = best;
    }

    // The grid the bins lie on.
    std::array<int, 3> low = survey.bins[0], high = survey.bins[0];
    for (const auto &bin : survey.bins)
        for (int i = 0; i < 3; ++i) {
            low[i] = std::min(low[i], bin[i]);
            high[i] = std::max(high[i], bin[i]);
        }
    constexpr int Step = 5;
    std::array<int, 3> steps{};
    for (int i = 0; i < 3; ++i)
        steps[i] = (high[i] - low[i]) / Step + 1;
    const auto cellOf = [&](const std::array<int, 3> &lab) {
        for (int i = 0; i < 3; ++i)
            if ((lab[i] - low[i]) % Step != 0)
                fail("a bin off the grid of 5");
        return ((lab[0] - low[0]) / Step * steps[1] + (lab[1] - low[1]) / Step) * steps[2] +
               (lab[2] - low[2]) / Step;
    };
    const auto runtimeCellOf = [&](const cielab::Lab &lab) {
        return (cielab::gridIndex(lab.l, float(low[0]), Step, steps[0]) * steps[1] +
                cielab::gridIndex(lab.a, float(low[1]), Step, steps[1])) *
                   steps[2] +
               cielab::gridIndex(lab.b, float(low[2]), Step, steps[2]);
    };

    // Every cell takes the name of its bin, or of the nearest bin in grid steps.
    const int cellCount = steps[0] * steps[1] * steps[2];
    std::vector<int> cells(cellCount, -1);
    std::deque<int> reached;
    for (int bin = 0; bin < binCount; ++bin) {
        cells[cellOf(survey.bins[bin])] = nameOfBin[bin];
        reached.push_back(cellOf(survey.bins[bin]));
    }
    while (!reached.empty()) {
        const int cell = reached.front();
        reached.pop_front();
        const int coordinates[3] = {cell / (steps[1] * steps[2]), cell / steps[2] % steps[1],
                                    cell % steps[2]};
        const int strides[3] = {steps[1] * steps[2], steps[2], 1};
        for (int axis = 0; axis < 3; ++axis)
            for (const int direction : {-1, 1}) {
                const int next = coordinates[axis] + direction;
                if (next < 0 || next >= steps[axis])
                    continue;
                const int neighbour = cell + direction * strides[axis];
                if (cells[neighbour] < 0) {
                    cells[neighbour] = cells[cell];
                    reached.push_back(neighbour);
                }
            }
    }

    // For each name a color that gets it: the sRGB color nearest to the center of the bin
    // where the name is most specific among the bins that keep it.
    std::vector<std::array<int, 3>> typical(nameCount, {-1, -1, -1});
    std::vector<double> typicalScore(nameCount, -1);
    for (int bin = 0; bin < binCount; ++bin) {
        const int name = nameOfBin[bin];
        int rgb[3];
        if (specificity[bin] <= typicalScore[name] || !toSrgb(survey.bins[bin], rgb) ||
            cells[runtimeCellOf(cielab::fromSrgb(rgb[0], rgb[1], rgb[2]))] != name)
            continue;
        typical[name] = {rgb[0], rgb[1], rgb[2]};
        typicalScore[name] = specificity[bin];
    }
    // A name whose bins all lie at the gamut's edge takes a color of its cells.
    for (int red = 0; red < 256; red += 3)
        for (int green = 0; green < 256; green += 3)
            for (int blue = 0; blue < 256; blue += 3) {
                const int name = cells[runtimeCellOf(cielab::fromSrgb(red, green, blue))];
                if (typical[name][0] < 0)
                    typical[name] = {red, green, blue};
            }
    std::string unused;
    for (int name = 0; name < nameCount; ++name)
        if (typical[name][0] < 0)
            unused += (unused.empty() ? "\"" : ", \"") + names[name] + '"';
    if (!unused.empty())
        fail("no color is named " + unused + ": take them out of the vocabulary");

    QFile header(QString::fromLocal8Bit(argv[2]));
    if (!header.open(QIODevice::WriteOnly | QIODevice::Truncate))
        fail(std::string("cannot write ") + argv[2]);
    QTextStream out(&header);
    out << "// Made by tools/color_name_table from data/color-naming/c3_data.json and\n"
           "// src/color/color_vocabulary.h; do not edit.\n#pragma once\n\n"
           "namespace color_name_table {\n\n"
           "// The names in English, as the vocabulary spells them.\n"
           "inline constexpr const char *Names[] = {";
    for (const std::string &name : names)
        out << "\n    \"" << QString::fromStdString(name) << "\",";
    out << "\n};\ninline constexpr int NameCount = " << nameCount << ";\n\n"
        << "// The CIELAB grid: L, a and b from their first value in steps of " << Step << ".\n"
        << "inline constexpr float Step = " << Step << ";\n"
        << "inline constexpr float First[3] = {" << low[0] << ", " << low[1] << ", " << low[2]
        << "};\ninline constexpr int Steps[3] = {" << steps[0] << ", " << steps[1] << ", "
        << steps[2] << "};\n\n"
        << "// The name of each cell, b fastest.\n"
        << "inline constexpr unsigned char Cells[" << cellCount << "] = {";
    for (int cell = 0; cell < cellCount; ++cell)
        out << (cell % 24 == 0 ? "\n   " : "") << ' ' << cells[cell] << ',';
    out << "\n};\n\n// A color each name is given, in sRGB.\n"
        << "inline constexpr unsigned char TypicalColors[][3] = {";
    for (int name = 0; name < nameCount; ++name)
        out << "\n    {" << typical[name][0] << ", " << typical[name][1] << ", " << typical[name][2]
            << "}, // " << QString::fromStdString(names[name]);
    out << "\n};\n\n} // namespace color_name_table\n";
    return out.status() == QTextStream::Ok && header.flush() ? 0 : 1;
}
