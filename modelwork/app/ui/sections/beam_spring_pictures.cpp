// modelwork/app/ui/sections/beam_spring_pictures.cpp, namespace mw::secdlg
#include "modelwork/app/ui/sections/beam_spring_pictures.h"

#include <algorithm>
#include <array>
#include <string>

namespace mw::secdlg {

namespace {

// Writes the yield-moment formula for a picture number as a column of text lines on a white
// ground. An unknown number leaves the area blank.
constexpr ui::Colour NOTE = ui::rgb(0, 0, 160);

ui::Font font(int height)
{
    ui::Font f;
    f.height = height;
    f.face = "ＭＳ　ゴシック";
    return f;
}

}  // namespace

void draw_beam_formula(appkit::Canvas& c, int picture, int width, int height)
{
    c.fill(0, 0, width, height, ui::WHITE);
    std::array<const char*, 5> lines{};
    switch (picture) {
    case 2023:
        lines = {"My = 0.9 × at × σy × d", "  d：圧縮縁から引張鉄筋重心まで", "  σy：主筋の降伏点強度の1.1倍", "Mc = My / 3",
                 nullptr};
        break;
    case 2021:
        lines = {"My = 0.9 × (at + as) × σy' × d", "  as：協力幅内のスラブ筋", "  σy'：スラブ筋の降伏点強度の1.1倍",
                 "Mc = My / 3", nullptr};
        break;
    case 2024:
        lines = {"My = (d − a / 2) × at' × σy", "  a = at' × σy / (0.85 Fc × b)", "  at'：壁横筋を含む引張鉄筋",
                 "  d：圧縮縁から引張鉄筋群の重心まで", "Mc = My / 3"};
        break;
    default: return;
    }
    // The font follows the height within 10..16 and each line advances by one and a half times it.
    // At height 120, h is 16 and the lines start at 6, 30, 54, 78 and 102, so five lines just fit.
    const int h = std::clamp(height / 6, 10, 16);
    int y = 6;
    for (const char* line : lines) {
        if (!line) break;
        c.text(6, y, line, font(h), NOTE, ui::WHITE, false);
        y += h + h / 2;
    }
}

}  // namespace mw::secdlg
