// SPDX-FileCopyrightText: 2026 The Tovrin team
//
// SPDX-License-Identifier: MIT

#pragma once

#include <algorithm>
#include <array>
#include <cmath>

// CIELAB under D65 from 8-bit sRGB, the space in which the color survey's answers are binned
// (data/color-naming/). Header only: the build's table maker uses it too, so that a color
// falls into the same cell of the table at build time and at run time.
namespace cielab {

struct Lab
{
    float l, a, b;
};

inline float linear(int component)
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

inline float f(float t)
{
    return t > 216.0f / 24389.0f ? std::cbrt(t) : (24389.0f / 27.0f * t + 16.0f) / 116.0f;
}

inline Lab fromSrgb(int red, int green, int blue)
{
    const float r = linear(red);
    const float g = linear(green);
    const float b = linear(blue);
    const float x = f((0.4124564f * r + 0.3575761f * g + 0.1804375f * b) / 0.95047f);
    const float y = f(0.2126729f * r + 0.7151522f * g + 0.0721750f * b);
    const float z = f((0.0193339f * r + 0.1191920f * g + 0.9503041f * b) / 1.08883f);
    return {116.0f * y - 16.0f, 500.0f * (x - y), 200.0f * (y - z)};
}

// The nearest of `steps` grid points from `first` on, `step` apart, for a coordinate.
inline int gridIndex(float value, float first, float step, int steps)
{
    return std::clamp(int(std::lround((value - first) / step)), 0, steps - 1);
}

} // namespace cielab
