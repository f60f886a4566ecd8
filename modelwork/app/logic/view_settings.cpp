// modelwork/app/logic/view_settings.cpp, namespace mw::app
#include "modelwork/app/logic/view_settings.h"

#include <algorithm>

#include "modelwork/app/logic/commands.h"

namespace mw::app {

int window_type_of_kind(int view_kind) { return view_kind + 1; }

namespace {

// The plane moves: the plane mode they set, the count they wrap over and
// the step (+1, -1, 0 to the first, 2 to the last).
struct Move {
    int command, plane_mode, step;
};
constexpr Move MOVES[] = {
    {ID_STOREY_UP, 1, 1},  {ID_STOREY_DOWN, 1, -1}, {ID_STOREY_LOWEST, 1, 0}, {ID_STOREY_TOP, 1, 2},
    {ID_Y_NEXT, 2, 1},     {ID_Y_PREVIOUS, 2, -1},  {ID_Y_FIRST, 2, 0},       {ID_Y_LAST, 2, 2},
    {ID_X_NEXT, 3, 1},     {ID_X_PREVIOUS, 3, -1},  {ID_X_FIRST, 3, 0},       {ID_X_LAST, 3, 2},
};

int plane_count(int plane_mode, const ModelCounts& c)
{
    return plane_mode == 1 ? c.n_level : plane_mode == 2 ? c.n_y_line : c.n_x_line;
}

int stepped(int index, int step, int count)
{
    switch (step) {
    case 1: return index + 1 > count ? 1 : index + 1;
    case -1: return index - 1 <= 0 ? count : index - 1;
    case 0: return 1;
    default: return count;
    }
}

// The group numbers (member word 3) of the model: the largest, and the next
// one above or below `from` (0 when there is none).
int largest_group(const ModelStore& s)
{
    int m = 0;
    for (int k = 1; k <= s.counts.n_member; ++k) m = std::max(m, s.member(k).group);
    return m;
}
int next_group(const ModelStore& s, int from, bool up)
{
    int best = 0;
    for (int k = 1; k <= s.counts.n_member; ++k) {
        const int g = s.member(k).group;
        if (up && g > from && (best == 0 || g < best)) best = g;
        if (!up && g < from && g > best) best = g;
    }
    return best;
}

}  // namespace

DisplayOutcome move_plane(ViewSettings& v, int command, const ModelCounts& c)
{
    for (const Move& m : MOVES) {
        if (m.command != command) continue;
        v.PlaneIndex = stepped(v.PlaneIndex, m.step, plane_count(m.plane_mode, c));
        v.PlaneMode = m.plane_mode;
        return {true, m.plane_mode + 1, nullptr};
    }
    return {};
}

bool publish_linked_plane(DisplaySettings& d, const ViewSettings& v)
{
    if (d.LinkedDisplay != 1) {
        d.LinkedPlaneMode = d.LinkedViewKind = d.LinkedPlaneIndex = 0;
        return false;
    }
    d.LinkedPlaneMode = v.PlaneMode;
    d.LinkedViewKind = v.ViewKind;
    d.LinkedPlaneIndex = v.PlaneIndex;
    return true;
}

int nearer_further_command(const ViewSettings& v, int command)
{
    const bool nearer = command == ID_PLANE_NEARER;
    switch (v.ViewKind) {
    case 1: return nearer ? ID_STOREY_UP : ID_STOREY_DOWN;
    case 2: return nearer ? ID_Y_NEXT : ID_Y_PREVIOUS;
    case 3: return nearer ? ID_X_NEXT : ID_X_PREVIOUS;
    default: return 0;
    }
}

bool step_linked_plane(DisplaySettings& d, int command, const ModelCounts& c)
{
    if (d.LinkedDisplay != 1 || d.LinkedPlaneMode < 1 || d.LinkedPlaneMode > 3) return false;
    d.LinkedPlaneIndex =
        stepped(d.LinkedPlaneIndex, command == ID_PLANE_NEARER ? 1 : -1, plane_count(d.LinkedPlaneMode, c));
    return true;
}

const char* toggle_linked_display(DisplaySettings& d)
{
    d.LinkedDisplay = d.LinkedDisplay == 1 ? 0 : 1;
    return d.LinkedDisplay == 1 ? " ウインドウの連動を開始します。" : " ウインドウの連動を中止します。";
}

const char* choose_numbering(DisplaySettings& d, int mode, const ModelStore& s)
{
    d.NumberingMode = mode;
    d.SelectedNumber = 0;
    if (mode == 1) {
        d.MaxSelectableNumber = largest_group(s);
        if (d.MaxSelectableNumber == 0) return " !! グループ情報がセットされていません。";
    } else if (mode == 2) {
        d.MaxSelectableNumber = s.counts.n_element;
        if (d.MaxSelectableNumber == 0) return " !! 部材要素データがセットされていません。";
    }
    return nullptr;
}

DisplayOutcome step_number(DisplaySettings& d, const ViewSettings& v, int command, const ModelStore& s)
{
    if (v.ViewKind < 1 || v.ViewKind > 3) return {};
    const bool up = command == ID_NUMBER_UP;
    if (d.NumberingMode == 0)
        return {false, 0,
                up ? " !! グループもしくは要素選択になっていません。" : "  !! グループもしくは要素選択になっていません。"};
    if (d.NumberingMode == 1) {
        const int g = next_group(s, d.SelectedNumber, up);
        if (g == 0)
            return {false, 0, up ? " !! 既に最大グループ番号に達しています。" : " !! 既に最小グループ番号に達しています。"};
        d.SelectedNumber = g;
    } else {
        const int n = d.SelectedNumber + (up ? 1 : -1);
        if (up && n > d.MaxSelectableNumber) return {false, 0, " !! 既に最大要素番号に達しています。"};
        if (!up && n < 0) return {false, 0, " !! 既に最小要素番号に達しています。"};
        d.SelectedNumber = n;
    }
    return {true, window_type_of_kind(v.ViewKind), nullptr};
}

bool switch_label(ViewSettings& v, int command)
{
    switch (command) {
    case ID_NODE_NUMBERS: v.ShowNodeNumbers = v.ShowNodeNumbers ? 0 : 1; return true;
    case ID_MEMBER_NUMBERS: v.ShowMemberNumbers = v.ShowMemberNumbers == 1 ? 0 : 1; return true;
    case ID_ELEMENT_LABELS: v.ElementLabelMode = (v.ElementLabelMode + 1) % 3; return true;
    case ID_GRID_LINES: v.GridLineDisplay = (v.GridLineDisplay + 1) % (v.ViewKind == 0 ? 3 : 2); return true;
    case ID_FIGURES: v.ShowFigures = v.ShowFigures ? 0 : 1; return true;
    case ID_GRID_NODES: v.ShowGridNodes = v.ShowGridNodes ? 0 : 1; return true;
    case ID_NODE_SYMBOLS: v.ShowNodeSymbols = v.ShowNodeSymbols ? 0 : 1; return true;
    default: return false;
    }
}

void apply_background(DisplaySettings& d, ModelCounts& c, int scheme, int width_choice)
{
    d.BackgroundScheme = scheme;
    d.LineWidthChoice = width_choice;
    static constexpr int widths[4][2] = {{2, 2}, {1, 2}, {3, 2}, {2, 4}};
    const int k = std::clamp(width_choice, 0, 3);
    c.MemberLineWidth = widths[k][0];
    c.SymbolLineWidth = widths[k][1];
}

const char* background_cancelled_text() { return " !! 処理をキャンセルします"; }

void toggle_solid_or_oblique(ViewSettings& v, int window_type)
{
    if (window_type == 1) {
        v.solid_display_on = v.solid_display_on ? 0 : 1;
        return;
    }
    v.ObliqueOn = v.ObliqueOn ? 0 : 1;
    v.ObliqueFactor = v.ObliqueOn ? v.ObliqueFactorDefault : 0.0f;
    if (v.ObliqueOn) v.ObliqueTurn = 1;
}

bool toggle_rotation(ViewSettings& v)
{
    if (v.RotationRunning) {
        v.RotationRunning = 0;
        return false;
    }
    v.RotationRunning = 1;
    for (int k = 0; k < 3; ++k) v.RotationStep[std::size_t(k)] = 0.01f * v.ViewAngles[std::size_t(k)];
    return true;
}

void rotation_tick(ViewSettings& v)
{
    constexpr float TWO_PI_SINGLE = 6.283185f;
    for (int k = 0; k < 3; ++k) {
        float& a = v.ViewAngles[std::size_t(k)];
        a += v.RotationStep[std::size_t(k)];
        if (a > TWO_PI_SINGLE || a < -TWO_PI_SINGLE) a = 0.0f;
    }
}

void rebuild_number_flags(ViewSettings& v, const ModelStore& s)
{
    const int kind = v.items.display_kind;
    if (kind != 1 && kind != 2) return;
    int m = 0;
    for (int k = 1; k <= s.counts.n_member; ++k)
        m = std::max(m, kind == 1 ? s.member(k).group : s.member(k).element);
    if (s.counts.n_member == 0 || m == 0) return;
    m = std::min(m, NUMBER_FLAG_COUNT);
    std::fill(v.NumberFlags.begin(), v.NumberFlags.begin() + m, 0);
    const std::array<int, 8>& numbers = kind == 1 ? v.items.groups : v.items.elements;
    int p = 1;
    for (int k = 0; k < 6; ++k) {
        const int entry = std::clamp(numbers[std::size_t(k)], -m, m);
        if (entry == 0) {
            p = 0;
        } else if (entry > 0) {
            v.NumberFlags[std::size_t(entry - 1)] = 1;
            p = entry;
        } else {
            for (int f = std::max(p, 1); f <= -entry; ++f) v.NumberFlags[std::size_t(f - 1)] = 1;
            p = -entry;
        }
    }
}

void perspective_defaults(ViewSettings& v, const ProgramState& p)
{
    v.ViewKind = 0;
    v.ViewTarget = p.perspective.view_target;
    v.PerspectiveScale = p.perspective.perspective_scale;
    v.RotationCentre = p.rotation_centre;
    v.ViewAngles = {};
}

void reset_view(ViewSettings& v, const ProgramState& p)
{
    v = ViewSettings{};
    v.LoadArrowScale = v.AxisArrowScale = p.perspective.arrow_scale;
    perspective_defaults(v, p);
}

}  // namespace mw::app
