// modelwork/members/rc_page.h, namespace mw
// The RC section page of an arbitrary-type RC beam or column: the checks
// of its apply, the element's values from the section library's RC
// section values (bars transformed by the modular ratio, the smaller
// face's yield moment), the concrete sets and the fibre block (one header,
// four parameter records: the whole section's concrete, the main bars, the
// secondary bars, the hoops and the core concrete). Rectangles and circles;
// the reference rows arrive as the cells the page looked up. Units kN, cm.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/members/spandrel_walls.h"
#include "modelwork/sections/rc_section_values.h"
#include "modelwork/store/model_store.h"

namespace mw {

// The reference rows the page reads.
struct RcPageTables {
    // Bar tables by bar kind: 0 deformed ("鉄筋　異形鉄筋"), 1 plain ("鉄筋　丸鋼");
    // row 0 the heading, column 2 the designation, column 3 one bar's area.
    std::array<std::vector<std::vector<std::string>>, 2> bars;
    // The concrete row: 5 G, 6 Fc, 7..10 AK_1..AK_4, 11..15 Q_1..Q_5, 16 the
    // extra value, 19 the modular ratio, 20, 21 the divisions.
    std::vector<std::string> concrete;
    // The rebar grade rows of the main, secondary and shear bars: 1 name,
    // 2 E, 3 G, 7 second stiffness, 8 yield strength, 9 bar kind (1
    // deformed, 2 plain).
    std::array<std::vector<std::string>, 3> rebar;
    int rectangle_code = 0, circle_code = 0;   // column 1 of "形状" rows 4 and 6
    int tee_code = 0;                          // and row 7
    // The rebar grade table (row 0 the heading): the slab bars' grade is one of its rows.
    std::vector<std::vector<std::string>> rebar_grades;
};

// The bar table a grade's bar kind names: 0 deformed, 1 plain; all three
// lists use the deformed table when any kind is neither.
std::array<int, 3> rc_bar_tables_of(const RcPageTables& t);

inline constexpr int kRcCircle = 0, kRcTee = 1, kRcRectangle = 2;

// A concrete set as the fibre records hold it.
struct RcConcreteSet {
    float ak1 = 0, ak2 = 0, ak3 = 0, ak4 = 0, q1 = 0, q2 = 0, q3 = 0, q4 = 0, q5 = 0, extra = 0;
};

struct RcPageInput {
    int section_no = 0, section_kind = 0;       // kinds 1, 2, 20
    int shape = kRcRectangle;                   // kRcCircle (b the radius), kRcTee or kRcRectangle
    float b = 0, d = 0;
    // A T section: the slab on the web, ts thick and W wide beside it on the
    // slab side (0 right, 1 left, 2 both), its bars of grade row
    // slab_grade (0-based) and diameter row slab_bar at pitch slab_pitch.
    float ts = 0, slab_width = 0, slab_pitch = 0;
    int slab_side = 2, slab_grade = -1, slab_bar = -1;
    // Bar grid rows: 1段目(主筋), 1段目(副筋), 2段目(主筋) per face top,
    // bottom, left, right; a circle uses main1[0], secondary1[0], main2[0].
    std::array<int, 4> main1{}, secondary1{}, main2{};
    std::array<float, 4> cover{6, 6, 6, 6};     // to the bars' centroid
    int main_choice = -1, secondary_choice = -1, shear_choice = -1;   // list rows, -1 none
    int shear_type = 1;                         // 0..3
    float pitch = 10;                           // of the hoops
    int concrete_mode = 2;                      // 0 confined and unconfined, 1 confined, 2 unconfined
    // Once the hysteresis dialog has set the concrete sets, they are used
    // as they stand: the confined one is not recomputed and the unconfined
    // one replaces the table's.
    bool user_set = false;
    RcConcreteSet user_confined, user_unconfined;
    bool zero_shear_area = false;
    int fibre_part_count = 0;                   // the fibre parts registered before
    // A beam's spandrel and hanging walls (kind 0 none), as "壁設定" set them.
    SpandrelWallData walls;
};

// The bar grid's checks face by face, each message at most once, joined in
// one text (empty when the grid passes). `shear_choice` is checked only
// when `require_shear` (the SRC page asks for its hoops here).
std::string rc_bar_grid_message(const std::array<int, 4>& main1, const std::array<int, 4>& secondary1,
                                const std::array<int, 4>& main2, const std::array<float, 4>& cover, int main_choice,
                                int secondary_choice, bool require_shear = false, int shear_choice = 0);

// One bar's area of list row `choice` of the main (0), secondary (1) or
// shear (2) bar list; 0 without a choice.
double rc_bar_area(const RcPageTables& t, int which, int choice);
// The concrete row's number in column `col`, 0 for a missing or non-number cell.
double rc_cell(const std::vector<std::string>& row, int col);

// The unconfined set of the concrete row (AK_1..AK_4 7..10, Q_1..Q_5
// 11..15, the extra value 16).
RcConcreteSet rc_table_set(const RcPageTables& t);

// The confined set of the core through the section library's confined
// concrete: the message when the hoops are missing or the model refuses.
struct RcConfinement {
    bool circle = false;
    float b = 0;
    std::array<float, 4> cover{};
    int shear_type = 0, shear_choice = -1;
    float pitch = 0;
};
std::string rc_confined_set(const RcConfinement& c, const RcPageTables& t, RcConcreteSet& out);
// The same with the curve's peak strain and its strain at 20 % of the
// strength, as the hysteresis dialog shows them.
std::string rc_confined_params(const RcConfinement& c, const RcPageTables& t, ConcreteModelParams& out);

// Values 12..22 of a concrete record: AK_3, Q_1, Q_2, AK_1, AK_4, AK_2, Q_5, extra, Q_3, Q_4, G.
void put_concrete_set(SectionParamRecord& r, const RcConcreteSet& s, float g);

struct RcPageResult {
    std::array<float, 13> values{};             // e01..e13 as the page sets e03..e13
    std::string description;                    // 名称
    int kei = 0;
    std::array<float, 6> analogy{};             // E·e03, E·e05, E·e06, e11, e12, e13
    RcConcreteSet table, confined;
    int concrete_fibres = 0, bars = 0;
    FiberSectionRecord header;
    std::array<SectionParamRecord, 4> parts{};
    bool has_records = false;                   // kinds 2, 20
    float beam_width = 0, beam_depth = 0;
};

// The apply: input checks (width or radius, depth, the bar grid of a
// rectangle), the section values, the confined set when the concrete
// mode uses it, the fibre block for kinds 2 and 20. Returns the first
// failed check's message (the bar grid's joined in one), empty on
// success; `out` is set only on success.
std::string rc_page_apply(const RcPageInput& in, const RcPageTables& t, RcPageResult& out);

// The effective slab width beside a T beam of span l and clear length a:
// a frame member (0.5 - 0.6 a / l) a when 0.5 l > a, else 0.1 l; a simple
// beam (0.5 - 0.3 a / l) a when l > a, else 0.2 l. 0 for l <= 0.
double rc_effective_slab_width(bool frame, double span, double clear);

}  // namespace mw
