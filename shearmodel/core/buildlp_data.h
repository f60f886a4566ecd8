// shearmodel/core/buildlp_data.h, namespace sm
// Everything the link conversion takes from a card file, read in one fixed
// order of card steps: names, model levels, grid, materials, sections,
// placements, supports, axial forces and the RC parameters. The first pass
// and the conversion driver read the cards through the same steps, so that
// they agree on what a card file holds; the driver traces each step.
#pragma once

#include <array>
#include <functional>
#include <vector>

#include "shearmodel/core/card_grid.h"
#include "shearmodel/core/card_model.h"
#include "shearmodel/core/card_reader.h"

namespace sm {

// The work arrays of one conversion. Their indices (grid lines, levels,
// section and placement numbers) count from 1, as the cards number them;
// a vector holds entry n at n - 1.
struct CardData {
    CardCounts counts;
    NameList cx, cy, cz;
    std::array<int, 2> eld2{};
    int lowest = 1, highest = 0;          // the levels of the model
    GridPoints grid;
    std::vector<float> sx, sy, sz;        // X spans, Y spans, story heights
    ConcreteTable concrete;
    BarGrades bars{};
    Mat3Grades mat3{3, 3, 3, 3, 3};
    std::array<float, 2> mat4{1.1f, 1.1f};
    std::vector<GirderSection> gm;
    std::vector<ColumnSection> cm;
    std::vector<BraceSection> bm;
    Placements placements;
    std::vector<float> axialForces;       // per (j, i, story), as Placements::point
    RcParams rcqc;
};

// DIVISION_COUNT_REFUSAL  The message refusing settings whose girder
// divisions or fibre counts are below 1 (they would leave grid points
// without nodes and sections without fibres), nullptr when all are fine.
const char* DIVISION_COUNT_REFUSAL(const LinkSettings& settings);

// The label of each card step, as the check file records it.
using CardStepTrace = std::function<void(const char* label)>;

// READ_CARD_DATA  The card steps after SHA1 (whose counts `data.counts`
// already holds, ix, iy, iz > 1): SHA2, ELD2, SHA3-SHA6, MAT1-MAT4, the
// girder, column and brace sections, PLM1-PLM3 with the pins, ROLL, FIX1,
// AXF1 and RCQC, each step's label handed to `trace` (when given) before
// it runs, also for a step skipped for want of cards. false: a card
// refused (`error` names its line); `data` then holds what the steps
// before it read and must not be used.
bool READ_CARD_DATA(CardData& data, const CardStore& store, const LinkSettings& settings, CardError& error,
                    const CardStepTrace& trace = {});

}  // namespace sm
