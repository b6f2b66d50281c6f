#include "base/palette.h"

namespace pelorix {

namespace {

using R = Color::Role;

// A field missing its value is painted in the desktop's own highlight; the one here is Fusion's,
// which the contrast of the field's text is checked against.
// clang-format off
constexpr Palette kLight{{
    {R::Paper, 0xFFFFFF},
    {R::FieldMissing, 0x308CC6},
    {R::FieldTooHigh, 0xFF0000},
    {R::Window, 0xEFEFEF},
    {R::Text, 0x000000},
    {R::Warning, 0xC62828},
    {R::Gain, 0x2E7D32},
    {R::Loss, 0xC62828},
    {R::UnusualMark, 0xD00000},
    {R::RequiredMark, 0xD00000},
    {R::Title, 0x000080},
    {R::Note, 0x595959},
    {R::LinkHover, 0xC7134A},
    {R::LinkVisited, 0x6B6B6B},
    {R::QuietText, 0x616161},
    {R::ReadOnlyFigure, 0x333333},
    {R::PicturePaper, 0xFFFFFF},
    {R::PictureFrame, 0xBDBDBD},
    {R::EntryLine, 0x212121},
    {R::GuideLine, 0x757575},
    {R::ZeroLine, 0x9E9E9E},
    {R::Curve, 0x1565C0},
    {R::FanOuter, 0x90CAF9},
    {R::FanInner, 0x42A5F5},
    {R::LossZone, 0xFFCDD2},
    {R::ProfitZone, 0xC8E6C9},
}};
// clang-format on

// clang-format off
constexpr Palette kDark{{
    {R::Paper, 0x1E1E1E},
    {R::FieldMissing, 0x1D4F7A},
    {R::FieldTooHigh, 0x9A1C1C},
    {R::Window, 0x2A2A2A},
    {R::Text, 0xE8E8E8},
    {R::Warning, 0xFF8A80},
    {R::Gain, 0x81C784},
    {R::Loss, 0xFF8A80},
    {R::UnusualMark, 0xFF6B6B},
    {R::RequiredMark, 0xFF6B6B},
    {R::Title, 0x9FA8DA},
    {R::Note, 0xB0B0B0},
    {R::LinkHover, 0xFF80AB},
    {R::LinkVisited, 0x999999},
    {R::QuietText, 0xBDBDBD},
    {R::ReadOnlyFigure, 0xE0E0E0},
    {R::PicturePaper, 0x1E1E1E},
    {R::PictureFrame, 0x5A5A5A},
    {R::EntryLine, 0xEEEEEE},
    {R::GuideLine, 0xA6A6A6},
    {R::ZeroLine, 0x6E6E6E},
    {R::Curve, 0x64B5F6},
    {R::FanOuter, 0x2B5C8A},
    {R::FanInner, 0x3F88C5},
    {R::LossZone, 0x4A2327},
    {R::ProfitZone, 0x1F3D22},
}};
// clang-format on

// Each table lists every role once, in the order of the roles, so that a role is its index.
constexpr bool inRoleOrder(const Palette& p) {
    for (std::size_t i = 0; i < p.size(); ++i)
        if (static_cast<std::size_t>(p[i].role) != i) return false;
    return true;
}
static_assert(inRoleOrder(kLight) && inRoleOrder(kDark));

} // namespace

const Palette& palette(Shade shade) {
    return shade == Shade::Dark ? kDark : kLight;
}

std::uint32_t rgbOf(Color colour, Shade shade) {
    return palette(shade)[static_cast<std::size_t>(colour.role)].rgb;
}

} // namespace pelorix
