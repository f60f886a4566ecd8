// shearmodel/core/card_grid.h, namespace sm
// The geometry of the converted frame from the card file: spans and story
// heights (SHA3), the grid point coordinates they give, the local offsets of
// grid points (SHA4 across a line, SHA5 growing with height, SHA6 raising a
// level's area), and the column axial forces by story (AXF1). Cards that
// name no axis line or level, or give more spans than the grid has, are
// refused with their line (CardError) before anything is written.
#pragma once

#include <array>
#include <vector>

#include "shearmodel/core/card_model.h"

namespace sm {

// GridPoints: x, y, z of every grid point (j Y-group line, i X-group line,
// k level, 1-based), indexed as Placements::point.
struct GridPoints {
    int ix = 0, iy = 0, iz = 0;
    std::vector<std::array<float, 3>> xyz;
    std::array<float, 3>& at(int j, int i, int k)
    {
        return xyz[static_cast<std::size_t>(((k - 1) * ix + (i - 1)) * iy + (j - 1))];
    }
    const std::array<float, 3>& at(int j, int i, int k) const
    {
        return xyz[static_cast<std::size_t>(((k - 1) * ix + (i - 1)) * iy + (j - 1))];
    }
};

// READ_GRID_CARDS  Spans sx (iy - 1, between the Y-group lines), sy (ix - 1)
// and story heights sz (iz - 1) from the first SHA3 card, the coordinates
// (level `basement` + 1 at z 0; 0 without a basement), then SHA4, SHA5 and
// SHA6 in that order. On false the outputs are left as they were.
bool READ_GRID_CARDS(GridPoints& grid, std::vector<float>& sx, std::vector<float>& sy, std::vector<float>& sz,
                     const NameList& cx, const NameList& cy, const NameList& cz, const int& basement,
                     const CardStore& store, CardError& error);

// READ_AXF1_CARDS  The column axial forces by story (an array of ix iy
// (iz - 1), indexed as Placements::point): given per crossing at the first
// level of field 2; afterwards each story with a column keeps its own
// share, the force of the story above taken off.
bool READ_AXF1_CARDS(std::vector<float>& forces, const Placements& p, const NameList& cx, const NameList& cy,
                     const NameList& cz, const CardStore& store, CardError& error);

// READ_IKD_STORY_VALUES  The per-story values of the model's `r` stories
// from level `s` (the lowest level of the model) up: first the card file's
// story heights `heights` (story s - 1 + n for model story n), then the Z
// group of the first SHA3 card of the second file's store `ikd` (values or
// n*v, the building's stories from the first up), each replacing the
// model story it belongs to. false: a value that is not a number; `values`
// is then left as it was.
bool READ_IKD_STORY_VALUES(std::vector<float>& values, const std::vector<float>& heights, const int& r,
                           const int& s, const CardStore& ikd, CardError& error);

}  // namespace sm
