// modelwork/editing/wall_openings.cpp, namespace mw
#include "modelwork/editing/wall_openings.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdio>

#include "modelwork/editing/node_edits.h"

namespace mw {

namespace {

// Reals share the record's integer words as bit patterns, so they go in and out by bit_cast; an
// ordinary conversion would turn 0.6 into 0.
float real_word(const MemberModelRecord& r, int k) { return std::bit_cast<float>(r.words[k]); }
void set_real_word(MemberModelRecord& r, int k, float v) { r.words[k] = std::bit_cast<std::int32_t>(v); }

// Null for a number below 1, above the node count or past the array, so an unset corner (0) can go
// straight to distance, which then gives 0.
const NodeRecord* node_of(const ModelStore& s, int n)
{
    return n >= 1 && n <= s.counts.n_node && n <= int(s.node_array.size()) ? &s.node(n) : nullptr;
}

float distance(const NodeRecord* a, const NodeRecord* b)
{
    if (a == nullptr || b == nullptr) return 0.0f;
    const double dx = double(b->x) - a->x, dy = double(b->y) - a->y, dz = double(b->z) - a->z;
    return float(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// The member-model number is 1-based; one outside the table, 0 included, means the wall has no
// record yet, and the callers branch on the null.
const MemberModelRecord* record_of(const ModelStore& s, const MemberRecord& m)
{
    const int k = m.member_model;
    return k >= 1 && k <= s.counts.n_member_model && k <= int(s.member_model_array.size())
               ? &s.member_model_array[std::size_t(k - 1)]
               : nullptr;
}

std::string opening_message(const char* pattern, int k)
{
    char text[128];
    std::snprintf(text, sizeof text, pattern, k);
    return text;
}

// The checks of every opening against the clear size (the size the
// perimeter ratio is taken from). Openings are checked from the last.
bool openings_fit(const WallOpeningForm& f, std::string& message)
{
    // The count runs down and each failing opening overwrites the message, so the text left names
    // the lowest-numbered one: with 1 and 3 wrong, 3 is written first and 1 replaces it.
    bool ok = true;
    for (int k = f.n_openings; k >= 1; --k) {
        const float* o = f.opening[k - 1];
        if (o[2] <= 0 || o[3] <= 0) {
            message = opening_message(" エラー：開口部NO.%dのデータが設定されていません。", k), ok = false;
        } else if (o[0] < 0 || o[0] + o[2] > f.clear_width) {
            // Touching the far edge is allowed: x = 4000 with l = 2000 just fits a clear width of
            // 6000.
            message = opening_message(" エラー：開口部NO.%dは壁幅を超えています。", k), ok = false;
        } else if (o[1] < 0 || o[1] + o[3] > f.clear_height) {
            message = opening_message(" エラー：開口部NO.%dは壁高さを超えています。", k), ok = false;
        }
    }
    return ok;
}

const char* const RATIO_TOO_LARGE =
    " 壁開口周比率が0.4を上回っています。\n 他の解析モデル（腰壁、垂れ壁、袖壁モデル）を選択してください。";

}  // namespace

void wall_node_distances(const ModelStore& s, WallOpeningForm& f)
{
    const NodeRecord* i = node_of(s, f.corner[0]);
    f.wall_width = distance(i, node_of(s, f.corner[1]));
    f.wall_height = distance(i, node_of(s, f.corner[2]));
}

WallOpeningForm load_wall_opening_form(const ModelStore& s, int m, const EditSettings& settings)
{
    WallOpeningForm f;
    if (m < 1 || m > s.counts.n_member || m > int(s.member_array.size())) return f;
    const MemberRecord& w = s.member(m);
    f.wall = m;
    std::copy(w.wall_corner, w.wall_corner + 4, f.corner);
    // The ratios live in the member itself, the rest in the record: word 1 the count, 2 the base
    // node, 7 and 8 the clear size, 9 to 24 the four openings row by row. For k = 6, word 15 is
    // opening[1][2], the second opening's width.
    if (const MemberModelRecord* r = record_of(s, w)) {
        f.r0 = w.value12, f.r1 = w.value13;
        f.n_openings = std::clamp(r->words[1], 0, 4);
        f.base_node = r->words[2];
        f.clear_width = real_word(*r, 7), f.clear_height = real_word(*r, 8);
        for (int k = 0; k < 16; ++k) f.opening[k / 4][k % 4] = real_word(*r, 9 + k);
    } else {
        f.base_node = w.wall_corner[0];
        f.n_openings = std::clamp(settings.n_openings, 0, 4);
        f.clear_width = settings.clear_width, f.clear_height = settings.clear_height;
        std::copy(&settings.openings[0][0], &settings.openings[0][0] + 16, &f.opening[0][0]);
    }
    // Needs the corners copied above. The distances stored in words 5 and 6 are not read back, so
    // moved nodes show at once.
    wall_node_distances(s, f);
    return f;
}

bool calculate_wall_openings(const ModelStore& s, WallOpeningForm& f, std::string& message)
{
    wall_node_distances(s, f);
    f.n_openings = std::clamp(f.n_openings, 0, 4);
    if (f.clear_width <= 0 || f.clear_height <= 0) {
        message = " エラー：壁の内法寸法が設定されていません。";
        f.valid = 0;
        return false;
    }
    if (!openings_fit(f, message)) {
        f.valid = 0;
        return false;
    }
    if (f.ratio_method != 1) {
        // The envelope starts inside out at the clear size, which bounds every opening that passed
        // the check. Clear 6000 x 3000 with openings (1000, 1000, 500, 1000) and (2000, 500, 500,
        // 1000) gives x 1000 to 2500, z 500 to 2000, area 2.25e6 and r0 = sqrt(0.125) = 0.354. The
        // wall between the openings counts as opened.
        float x0 = f.clear_width, x1 = 0, z0 = f.clear_height, z1 = 0;
        for (int k = 0; k < f.n_openings; ++k) {
            const float* o = f.opening[k];
            x0 = std::min(x0, o[0]), x1 = std::max(x1, o[0] + o[2]);
            z0 = std::min(z0, o[1]), z1 = std::max(z1, o[1] + o[3]);
        }
        const float area = f.n_openings > 0 ? (z1 - z0) * (x1 - x0) : 0.0f;
        f.r0 = std::sqrt(area / (f.clear_height * f.clear_width));
        const float wall_area = f.wall_height * f.wall_width;
        f.r1 = wall_area > 0 ? std::sqrt(area / wall_area) : 0.0f;
    }
    // Written as a negated <= so that a NaN ratio is refused too; exactly 0.4 passes.
    if (!(f.r0 <= MAX_OPENING_RATIO)) {
        message = RATIO_TOO_LARGE;
        f.valid = 0;
        return false;
    }
    f.valid = 1;
    return true;
}

bool accept_wall_openings(const ModelStore& s, WallOpeningForm& f, std::string& message)
{
    if (f.valid == 0 && f.ratio_method != 1) {
        message = " エラー：終了する前に計算ボタンを押してください";
        return false;
    }
    // OK words its two checks of missing values without the final stop.
    if (f.clear_width <= 0 || f.clear_height <= 0) {
        message = " エラー：壁の内法寸法が設定されていません";
        return false;
    }
    // This loop returns at its first hit, so it names the highest-numbered opening without a size,
    // while openings_fit ends on the lowest.
    for (int k = std::clamp(f.n_openings, 0, 4); k >= 1; --k)
        if (f.opening[k - 1][2] <= 0 || f.opening[k - 1][3] <= 0) {
            message = opening_message(" エラー：開口部NO.%dのデータが設定されていません", k);
            return false;
        }
    // The values may have changed since the calculation: check them again,
    // a typed ratio included.
    if (!calculate_wall_openings(s, f, message)) return false;
    // store_wall_openings writes all sixteen values whatever the count, so rectangles left over
    // above n must be zero here. The count was already clamped to 0..4 by the calculation.
    for (int k = f.n_openings; k < 4; ++k) std::fill(f.opening[k], f.opening[k] + 4, 0.0f);
    if (f.n_openings == 0) {
        f.r0 = f.r1 = 0;
        f.clear_width = f.clear_height = f.wall_width = f.wall_height = 0;
    }
    return true;
}

void OPENING_CORNER_POINTS(const int& n, const float (&opening)[4][4], float corners[48], const float& cx,
                           const float& cy)
{
    if (n <= 0) return;
    std::fill(corners, corners + 48, 0.0f);
    for (int k = 0; k < std::min(n, 4); ++k) {
        const float x = opening[k][0], z = opening[k][1], l = opening[k][2], h = opening[k][3];
        const float a = x, b = x + l;
        // Plan offsets run along (cx, cy) and z stays vertical. With direction (0.6, 0.8), x =
        // 1000, z = 500, l = 2000, h = 1000 the lower corners are (600, 800, 500) and (1800, 2400,
        // 500), the upper ones the same at z = 1500.
        const float block[12] = {cx * a, cy * a, z, cx * b, cy * b, z, cx * a, cy * a, z + h, cx * b, cy * b, z + h};
        std::copy(block, block + 12, corners + 12 * k);
    }
}

int store_wall_openings(ModelStore& s, int m, const WallOpeningForm& f)
{
    if (m < 1 || m > s.counts.n_member || m > int(s.member_array.size())) return 1;
    MemberRecord& w = s.member(m);
    if (w.kind != 7) return 1;
    MemberModelRecord* r = const_cast<MemberModelRecord*>(record_of(s, w));
    if (r == nullptr) {
        // A wall with neither record nor openings needs none, so no record is made for it.
        if (f.n_openings == 0) return 0;
        if (model_array_full(s, KIND_MEMBER_MODELS, 1) != 0 && grow_model_array(s, KIND_MEMBER_MODELS, 1) == 0)
            return 1;
        // Checked against the real array size before the count is raised, so a refusal leaves both
        // the count and the member's link as they were.
        if (s.counts.n_member_model >= int(s.member_model_array.size())) return 1;
        s.counts.n_member_model += 1;
        w.member_model = s.counts.n_member_model;
        r = &s.member_model_array[std::size_t(w.member_model - 1)];
        *r = MemberModelRecord{};
        // The direction is set only when the record is made and reused by later stores. It stays
        // (0, 0) if either corner node is missing.
        float dir[2] = {};
        const NodeRecord* a = node_of(s, w.wall_corner[0]);
        const NodeRecord* b = node_of(s, w.wall_corner[1]);
        if (a != nullptr && b != nullptr) MEMBER_PLAN_DIRECTION(*a, *b, dir);
        set_real_word(*r, 3, dir[0]), set_real_word(*r, 4, dir[1]);
    }
    // The record stays attached to the wall with count 0. Words 5 to 72 are zeroed, but the base
    // node and direction in words 2 to 4 are kept, so openings added later can use that direction.
    if (f.n_openings == 0) {
        w.value12 = w.value13 = 0;
        r->words[1] = 0;
        std::fill(r->words + 5, r->words + 73, 0);
        return 0;
    }
    w.value12 = f.r0, w.value13 = f.r1;
    r->words[1] = f.n_openings;
    r->words[2] = f.base_node;
    set_real_word(*r, 5, f.wall_width), set_real_word(*r, 6, f.wall_height);
    set_real_word(*r, 7, f.clear_width), set_real_word(*r, 8, f.clear_height);
    for (int k = 0; k < 16; ++k) set_real_word(*r, 9 + k, f.opening[k / 4][k % 4]);
    float corners[48] = {};
    OPENING_CORNER_POINTS(f.n_openings, f.opening, corners, real_word(*r, 3), real_word(*r, 4));
    // Opening k (0-based) fills words 25 + 12k to 36 + 12k, the last one ending at word 72.
    for (int k = 0; k < 48; ++k) set_real_word(*r, 25 + k, corners[k]);
    return 0;
}

}  // namespace mw
