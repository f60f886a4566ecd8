// shearmodel/core/buildlp_data.cpp: the card steps of the link conversion.
#include "shearmodel/core/buildlp_data.h"

#include <algorithm>

namespace sm {

// Returns null when every count is at least 1, otherwise a literal that the caller must not free.
// A 0 is refused and a 1 passes. BUILDLP_CONVERT asks this before it reads the SHA1 card.
const char* DIVISION_COUNT_REFUSAL(const LinkSettings& s)
{
    auto below_one = [](int n) { return n < 1; };
    if (s.beamDivX < 1 || s.beamDivY < 1 || std::any_of(s.fibreCounts.begin(), s.fibreCounts.end(), below_one) ||
        std::any_of(s.tubeCounts.begin(), s.tubeCounts.end(), below_one))
        return "分割数は1以上です";
    return nullptr;
}

// Needs d.counts filled by READ_SHA1_CARD beforehand. The first step that fails ends the run with
// false, and d then keeps what the earlier steps stored.
bool READ_CARD_DATA(CardData& d, const CardStore& store, const LinkSettings& s, CardError& error,
                    const CardStepTrace& trace)
{
    // Called before its step, so after a failure the last label traced names the step that failed.
    // An empty trace is allowed.
    auto step = [&](const char* label) {
        if (trace) trace(label);
    };
    const CardCounts& c = d.counts;
    step("P1_check_SHA2");
    if (!READ_SHA2_CARD(d.cx, d.cy, d.cz, c.ix, c.iy, c.iz, store, error)) return false;
    step("P1_check_ELD2");
    if (!READ_ELD2_CARD(d.eld2, d.lowest, d.highest, d.cz, c.iz, s.basement, s.penthouse, store, error))
        return false;
    step("P1_check_SHA");
    if (!READ_GRID_CARDS(d.grid, d.sx, d.sy, d.sz, d.cx, d.cy, d.cz, d.eld2[0], store, error)) return false;
    step("P1_check_MAT1");
    INIT_CONCRETE_TABLE(d.concrete, c.iz);
    if (!READ_MAT1_CARD(d.concrete, d.cz, c.iz, store, error)) return false;
    step("P1_check_MAT2");
    if (!READ_MAT2_CARD(d.bars, store, error)) return false;
    step("P1_check_MAT3");
    // Has no result to test, so it cannot end the run; the girder, column and brace sections below
    // all take d.mat3.
    READ_MAT3_CARD(d.mat3, store);
    step("P1_check_MAT4");
    if (!READ_MAT4_CARD(d.mat4, store, error)) return false;
    step("P1_check_GM");
    if (!READ_GIRDER_SECTIONS(d.gm, d.cx, d.cy, d.cz, d.mat3, store, error)) return false;
    step("P1_check_CM");
    if (!READ_COLUMN_SECTIONS(d.cm, d.cz, d.mat3, store, error)) return false;
    step("P1_check_BM");
    // With no brace cards counted the reader is skipped, but the label is still traced.
    if (c.ibm > 0 && !READ_BRACE_SECTIONS(d.bm, d.mat3, store, error)) return false;
    // Must come before the placement, support and axial force steps, which all work on
    // d.placements.
    d.placements.allocate(c.ix, c.iy, c.iz);
    step("P1_check_PLM1");
    if (!READ_GIRDER_PLACEMENT(d.placements, d.gm, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_PLM2");
    if (!READ_COLUMN_PLACEMENT(d.placements, d.cm, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_PLM3");
    if (c.ibm > 0 && !READ_BRACE_PLACEMENT(d.placements, d.bm, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_BUND");
    // Supports are read in two passes, 1 for iroll and 2 for ifix, so the same label appears twice
    // in the trace even when both counts are 0.
    if (c.iroll > 0 && !READ_SUPPORT_CARDS(d.placements, 1, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_BUND");
    if (c.ifix > 0 && !READ_SUPPORT_CARDS(d.placements, 2, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_AXF1");
    if (!READ_AXF1_CARDS(d.axialForces, d.placements, d.cx, d.cy, d.cz, store, error)) return false;
    step("P1_check_RCQC");
    return READ_RCQC_CARD(d.rcqc, store, error);
}

}  // namespace sm
