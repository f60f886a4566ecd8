// modelwork/app/logic/grid_zones.cpp, namespace mw::app
#include "modelwork/app/logic/grid_zones.h"

namespace mw::app {

namespace {
constexpr int ZONES = 10;
constexpr int LINE_BASE[4] = {0, 190, 690, 1190};
constexpr int LINES_PER_AXIS = 500;
}  // namespace

bool GetSubWindowParams(const GridZoneTable& t, int zone, int axis, ZoneAxis& out)
{
    if (axis < 1 || axis > 3 || zone < 0 || zone >= ZONES) return false;
    // Each axis takes two runs of ten zones, hence the step of 20. Zone 2 of axis 3 gives i = 3
    // and a = 40: tag at 53, first line at 113, span at 183.
    const int i = zone + 1, a = 20 * (axis - 1);
    out.tag = t.real(i + 10 + a);
    out.reference = t.real(i + 20 + a);
    out.first = t.words[std::size_t(i + 70 + a)];
    out.last = t.words[std::size_t(i + 80 + a)];
    out.offset = t.real(i + 130 + a);
    out.span = t.real(i + 140 + a);
    return true;
}

void GetDisplayedLine(const GridZoneTable& t, int axis, int line, int& zone, int& kind)
{
    zone = 0;
    if (axis >= 1 && axis <= 3) {
        const int j = line == 0 ? 1 : line;
        if (j >= 1 && j < LINES_PER_AXIS) zone = t.words[std::size_t(LINE_BASE[axis] + j)];
    }
    // The zone read from the table may itself lie outside 0-9; it is still handed back as read,
    // with kind 0.
    kind = zone >= 0 && zone < ZONES ? t.words[std::size_t(zone + 1)] : 0;
}

}  // namespace mw::app
