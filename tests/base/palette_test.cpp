#include "base/palette.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <set>
#include <string>

namespace pelorix {
namespace {

using R = Color::Role;

// Relative luminance and contrast ratio as WCAG 2 defines them.
double luminance(std::uint32_t rgb) {
    const auto channel = [rgb](int shift) {
        const double c = ((rgb >> shift) & 0xFF) / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(16) + 0.7152 * channel(8) + 0.0722 * channel(0);
}

double contrast(std::uint32_t a, std::uint32_t b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(Palette, ContrastRatioMatchesTheKnownFigures) {
    EXPECT_NEAR(contrast(0x000000, 0xFFFFFF), 21.0, 1e-9);
    EXPECT_NEAR(contrast(0x777777, 0xFFFFFF), 4.48, 0.01);
    EXPECT_NEAR(contrast(0xFF0000, 0xFFFFFF), 4.0, 0.01);
}

// Every text the program shows, on what it stands on, in both looks.
TEST(Palette, EveryTextIsReadableOnItsBackgroundInBothShades) {
    struct Reading {
        R ink;
        R on;
    };
    const Reading readings[] = {
        // Labels on a window.
        {R::Text, R::Window},
        {R::Warning, R::Window},
        {R::Loss, R::Window},
        {R::UnusualMark, R::Window},
        {R::RequiredMark, R::Window},
        {R::Title, R::Window},
        {R::Note, R::Window},
        {R::LinkHover, R::Window},
        {R::LinkVisited, R::Window},
        {R::QuietText, R::Window},
        // A field's figure, plain, still missing, too high, or filled in by the window.
        {R::Text, R::Paper},
        {R::Text, R::FieldMissing},
        {R::Text, R::FieldTooHigh},
        {R::ReadOnlyFigure, R::Paper},
        // Results in the grids.
        {R::Gain, R::Paper},
        {R::Loss, R::Paper},
        {R::Warning, R::Paper},
        // Captions in the pictures, in the inks of their lines.
        {R::Gain, R::PicturePaper},
        {R::Loss, R::PicturePaper},
        {R::EntryLine, R::PicturePaper},
        {R::GuideLine, R::PicturePaper},
        {R::Curve, R::PicturePaper},
    };
    for (const Shade shade : {Shade::Light, Shade::Dark})
        for (const Reading& r : readings) {
            const double ratio =
                contrast(rgbOf(Color::of(r.ink), shade), rgbOf(Color::of(r.on), shade));
            EXPECT_GE(ratio, 4.5) << Color::of(r.ink).name() << " on " << Color::of(r.on).name()
                                  << (shade == Shade::Dark ? " (dark)" : " (light)");
        }
}

std::string hex(std::uint32_t rgb) {
    char buf[8];
    std::snprintf(buf, sizeof buf, "#%06X", static_cast<unsigned>(rgb));
    return buf;
}

// The light look is the program's look as the trader knows it: each role painted in the colour
// scenarios name it by, but for the words (the desktop's own and the risk's) and the inks that
// were too pale to read.
TEST(Palette, TheLightShadeIsTheColourEachRoleIsKnownBy) {
    const std::set<R> madeReadable{R::UnusualMark, R::RequiredMark, R::Note, R::LinkVisited};
    for (const Swatch& s : palette(Shade::Light)) {
        const std::string name = Color::of(s.role).name();
        if (name.front() != '#' || madeReadable.count(s.role)) continue;
        EXPECT_EQ(hex(s.rgb), name);
    }
    EXPECT_EQ(palette(Shade::Light)[static_cast<std::size_t>(R::Paper)].rgb, 0xFFFFFFu);
    EXPECT_EQ(palette(Shade::Light)[static_cast<std::size_t>(R::FieldTooHigh)].rgb, 0xFF0000u);
}

// A dark look that only dims some roles would leave dark ink on dark surfaces.
TEST(Palette, TheDarkShadeTurnsTheSurfacesDarkAndTheInksLight) {
    for (const R surface : {R::Paper, R::Window, R::PicturePaper, R::FieldMissing})
        EXPECT_LT(luminance(rgbOf(Color::of(surface), Shade::Dark)), 0.1)
            << Color::of(surface).name();
    for (const R ink : {R::Text, R::Gain, R::Loss, R::Warning, R::EntryLine})
        EXPECT_GT(luminance(rgbOf(Color::of(ink), Shade::Dark)), 0.3) << Color::of(ink).name();
}

} // namespace
} // namespace pelorix
