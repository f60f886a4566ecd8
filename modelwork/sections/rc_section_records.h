// modelwork/sections/rc_section_records.h, namespace mw
// What the RC section dialog leaves for the element registration on OK:
// the element's values and, for a model with special sections, the fibre
// section header and its four parameter records (cover concrete, main
// bars, secondary bars, hoops and core concrete) that the creation dialog
// registers and GENERATE_SPECIAL_SECTIONS turns into fibres (type 5 for a
// rectangle, 7 for a circle). Units kN and cm, compression negative.
#pragma once

#include <array>
#include <string>

#include "modelwork/sections/rc_section_values.h"
#include "modelwork/store/model_store.h"

namespace mw {

// The bars of one grade: Young's modulus, second stiffness, yield strength
// and shear modulus (kN/cm2).
struct RcBarGrade {
    float e = 0, e2 = 0, fy = 0, g = 0;
};

// The concrete of the section's grade: its shear modulus, the modular
// ratio of its bars, its fibre divisions (z over the depth, y across; a
// circle takes a third of each as sectors and rings), its unconfined curve
// and the value its records carry with it.
struct RcConcreteGrade {
    float fc = 0, g = 0;
    int modular_ratio = 0;
    float div_z = 0, div_y = 0;
    ConcreteModelParams unconfined;
    float extra = 0;
};

// The concrete the fibres take: 0 confined core with unconfined cover, 1
// confined throughout, 2 unconfined throughout.
enum RcConcreteMode { RC_CONFINED_CORE = 0, RC_CONFINED = 1, RC_UNCONFINED = 2 };

struct RcStagingInput {
    int model = 0;                       // the element's M_TYPE
    bool circle = false;
    bool column = false;                 // label letter "C", else "G"
    std::string label;                   // without its letter, up to 7 characters
    float b = 0, d = 0;                  // width and depth, or the radius of a circle
    std::array<float, 4> cover{};        // top, bottom, left, right; a circle its one cover in [0]
    // Bars per face (top, bottom, left, right). A circle holds its layer-1
    // main, secondary and layer-2 main counts in main1[0], [1], [2].
    std::array<int, 4> main1{}, secondary1{}, main2{};
    float main_area = 0, secondary_area = 0, hoop_area = 0;   // one bar
    int shear_type = 0;                  // 0..3
    float pitch = 0;
    RcBarGrade main, secondary;
    RcConcreteGrade concrete;
    RcConcreteMode mode = RC_UNCONFINED;
    ConcreteModelParams confined;        // the core's set
    bool user_set = false;               // the sets come from the hysteresis dialog: the carried value is 0
    bool shear_wall = false;
    float iy_factor = 0;
    int section_count = 0;               // sections registered or staged before this one
    int param_count = 0;                 // parameter records before this one
    int part_count = 0;                  // fibre parts registered before this one
};

struct RcStaging {
    ElementRecord element;               // name, description, shape, refs, e03..e13
    bool has_section = false;            // the model has special sections
    FiberSectionRecord header;
    SectionParamRecord params[6];        // RC 4, SRC 6
    int bars = 0, concrete_fibres = 0;   // N_b, N_c
};

// The bar count N_b: a rectangle's layer-1 bars less the four corners
// counted twice, plus the second layers' bars beyond their two ends; a
// circle's three counts.
int rc_bar_count(const RcStagingInput& in);

// rc_section_staging: the element's label ("G"/"C" and the label), name
// ("□-%gX%g" of B, D; "○-%g" of r), shape code (4 rectangle, 5 circle,
// the forms the element labels read), and for the beam types 1, 11, 12, 21, 22, 31, 32 the section
// values of rc_section_values (a circle's depth its diameter) with its
// special-section numbers -(section_count + 1) (two for 11, 21, 31, three
// for 12, 22, 32); the other types keep e03..e13 at 0. The header and
// records follow when section_type_class(model) is not 0.
RcStaging rc_section_staging(const RcStagingInput& in);

// The encased steel of a steel reinforced concrete section and how the
// creation dialog divides it: a pipe into u1 fibres; a box's or an H's
// plates by u1 (flanges) and u2 (webs), the second H of patterns 3..7 by
// y1 and y2, its size's hysteresis number `rule` carried by the header;
// its place (ex, ey the offsets of the x- and y-direction sections, cx,
// cy their covers); the steel grade.
struct SrcStagingSteel {
    SrcSteel steel;                      // shape 0 pipe, 1 box, 2 H; dimensions in cm
    int u1 = 12, u2 = 4, y1 = 4, y2 = 4;
    float rule = 1;
    float ex = 0, cx = 12.5f, ey = 0, cy = 12.5f;
    RcBarGrade grade;                    // E, second stiffness, yield strength, G
    std::string name;                    // the size's name, the element's name
};

// src_section_staging: the element's values by src_section_values (the
// larger face's bar moment, the steel's strength and plastic moments by
// shape and pattern) and, for a model with special sections, the header
// of type 6 and its six records (cover concrete, main bars, secondary
// bars, hoops and core, steel, the steel's place), the H's plates as the
// fibre generation reads them (flange width, depth, flange thickness, web
// thickness). The name is the size's, the shape code 1 pipe, 2 box, 3 H.
RcStaging src_section_staging(const RcStagingInput& in, const SrcStagingSteel& steel);

// The steel fibres of the encased steel: a pipe's u1; a box's 2 (u1 + u2)
// + 4; an H's u2 + 2 u1 + 2, with the second H of pattern 3 2 y1 + y2 + 2
// more, of patterns 4..7 y2 + y1 + 1 more.
int src_steel_fibre_count(const SrcStagingSteel& s);

}  // namespace mw
