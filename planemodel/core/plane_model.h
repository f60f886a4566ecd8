// planemodel/core/plane_model.h, namespace pm
// The model of a case as the plane-frame editor holds it: the builder's
// model tables (builderkit/core/builder_model.h: nodes, elements, members,
// masses and loads, with room for additions), and beside them what only the
// editor keeps: node states and restraint classes, the spring model table,
// the fibre sections with their rows and owners, the structure file's
// title lines and the basic information. Loaded from the case's model
// files at start-up, compacted and written back by Save.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/fibre_file.h"
#include "builderkit/core/input_data.h"

namespace pm {

inline constexpr int ROOM = 100;        // entries added to every table at load
inline constexpr int ROW_ROOM = 500;    // fibre rows added at load
inline constexpr int MAX_TITLE_LINES = 20;
inline constexpr int TITLE_WIDTH = 60;

using sm::FibreHead;   // word 0 the row count
using sm::FibreRow;    // word 0 the material code

struct PlaneModel {
    sm::BuilderModel m;                     // counts and tables; nodeXyzFile the coordinates
    std::vector<int32_t> nodeState;         // -1 deleted
    std::vector<int32_t> restraintClass;    // 0..5, for the supports drawn
    std::vector<sm::SpringModelRecord> springs;
    int nSprings = 0;
    std::vector<FibreHead> fibreHeads;
    std::vector<FibreRow> fibreRows;
    std::vector<std::array<int32_t, 2>> rowOwner;   // (section, row in section), 1-based
    int nSections = 0, nRows = 0;
    std::vector<std::string> titleLines;    // at most 20, 60 bytes each
    int maxGroup = 0;
    sm::ShearModelInput info;               // the basic information
    bool loaded = false;                    // a structure file was read
};

// The fingerprint of what Save writes of the editor's model (the builder's
// model, node states, springs, fibre sections and rows, title lines, basic
// information): the model holds edits its files do not while it differs
// from the one taken when the model was loaded or last saved.
std::uint64_t plane_model_fingerprint(const PlaneModel& pm);

// The restraint class of six boundary words: 1 all fixed; 5 a rotation
// fixed or the vertical free; 4 X free; 3 Y free; 2 otherwise.
int restraint_class(const std::array<int32_t, 6>& w);

// GrowPlaneModel: every group of tables (nodes, elements, members) whose
// count has reached its capacity gets room for ROOM more, zero-filled, so
// that an addition at index count stays inside the tables.
void grow_plane_model(PlaneModel& pm);

// The tables for counts plus room, zero-filled, counts kept.
void allocate_plane_model(PlaneModel& pm, int nodes, int elements, int members, int springs, int sections,
                          int rows);

struct LoadReport {
    // One line per file that could not be read as a whole, naming it; its
    // data is then left out (a structure file so read leaves the model
    // empty). Files the case does not list or that do not exist are not
    // reported: a new case has none.
    std::vector<std::string> problems;
};

// The model files of the case: structure, spring models, fibre sections,
// information, masses, the three load files. Reads never create or delete
// a file.
void load_plane_model(const casehub::Session& session, PlaneModel& pm, LoadReport& report);

}  // namespace pm
