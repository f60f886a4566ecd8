// reportgen/core/report_model.h, namespace rg
// The reporter's model store: what the reports know of the case's model,
// read once at start-up. Thin set-ups over the owners' readers, so that the
// reporter reads the model as the other programs do: the structure file
// through the display model's reader (centring, initial imperfection and
// member axes included), the information file's head through casehub's
// reader, which the model builder reads it with.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "display/display_case.h"
#include "display/static_display_model.h"
#include "structure/casefiles/result_case.h"

namespace casehub {
struct Session;
}

namespace rg {

// The stories, floors and grid lines of the information file. Names are the
// labels with their blanks trimmed (at most 4 bytes); every table is sized
// to its count, index 0 the first.
struct ReportInfo {
    int n_story = 0;
    int model_kind = 0;          // the model option: 1 shear-type, 2 frame
    int n_xline = 0, n_yline = 0;   // X-direction and Y-direction frames, each at least 1
    int n_floor = 0;             // the levels: n_story + 1 when the file gives none
    std::vector<std::string> story_name, floor_name, xline_name, yline_name;
    std::vector<float> story_height;   // n_story heights [cm]
    std::vector<float> floor_level;    // n_story + 1: 0, then the running sums of the heights [cm]
};

// READ_INFO_FILE  The head of the information file (kind 19) on unit 29:
// record 1, the names of the stories, floors and both sets of grid lines
// and the story heights; the unit is closed afterwards. An X-frame line is
// the line an X-direction frame stands on, one of the builder's Y lines
// (record 1's first line count, the first set of line labels); a Y-frame
// line one of its X lines.
// status   out  0 read; 1 the kind is not in use; 2 the file does not open;
//               3 the head is short, malformed or gives a negative count
//               (`info` left empty, `message` says where).
void READ_INFO_FILE(const dyn::ResultCase& c, ReportInfo& info, int& status, std::string& message);

// The model: the display model as the presenters read it, with each
// member's report kind and story from its code (SPLIT_PACKED_NUMBER_REPORT).
// Per-member and per-node arrays are 1-based as the display model holds
// them; the spans below give them as the story routines take them.
inline constexpr int SCOM_MODEL_ENTRIES = 30;   // the arbitrary models 51..80

struct ReportModel {
    dyn::disp::StaticDisplayModel display;
    std::vector<std::int32_t> memb_kind, memb_story;   // per member, from index 0
    // Per arbitrary model 51..80 (index number − 51): its result-station
    // kind (1 when the model file does not define it) and the first of its
    // output items (0 then).
    std::array<std::int32_t, SCOM_MODEL_ENTRIES> scom_station_kind = [] {
        std::array<std::int32_t, SCOM_MODEL_ENTRIES> k{};
        k.fill(1);
        return k;
    }();
    std::array<std::int32_t, SCOM_MODEL_ENTRIES> scom_value{};

    int node_count() const { return display.node_count; }
    int member_count() const { return display.member_count; }
    int element_count() const { return display.element_count; }
    std::span<const std::int32_t> codes() const;          // member_count
    std::span<const std::int32_t> ends() const;           // 2 per member
    std::span<const float> coords() const;                // 3 per node
    std::span<const float> rotations() const;             // 9 per member, row by row
    std::span<const std::int32_t> member_element() const; // member_count
    std::span<const std::int32_t> element_class() const;  // 2 for M_TYPE 2..10, else 1
    std::span<const std::int32_t> point_kind() const;     // per element, 1..4
    std::span<const std::int32_t> m_type() const;         // per element
};

// display_case_of  The case of a loaded session as the display readers
// reach its files.
dyn::disp::DisplayCase display_case_of(const casehub::Session& s);

// READ_SCOM_M  The arbitrary models' tables from the model file (kind 65),
// read through the solvers' reader of it (dyn::READ_SCOM_M, on the case's
// file table loaded from the session): every station kind 1 and value 0
// first; then for each model the file defines, its station kind from the
// largest result position of its internal elements
// (dyn::STATION_KIND_OF_LARGEST_POSITION; no internal element: 1) and its
// first output item; with `sections`, that largest position as the
// model's section count there (0 first; the static member-force file holds
// that many records of each of the model's members). A case that does not
// list the file for input, a file that does not open or one the reader
// refuses leaves the defaults.
// status  out  0 read; 1 not listed, no case control file, or no open;
//              2 refused (the reader's log says why).
void READ_SCOM_M(const casehub::Session& s, std::array<std::int32_t, SCOM_MODEL_ENTRIES>& station_kind,
                 std::array<std::int32_t, SCOM_MODEL_ENTRIES>& value, int& status,
                 std::array<std::int32_t, SCOM_MODEL_ENTRIES>* sections = nullptr);

// READ_INITIAL_DATA  The counts of the structure file (READ_STRUCT_SIZES),
// the arbitrary models' tables (READ_SCOM_M, into the model), then the
// whole model through the display model's reader; an element of M_TYPE
// 51..70 takes its model's station kind, so that the member result files
// are read with as many stations as the solver wrote.
// origin_options   in  per axis X, Y, Z: 1 as read, any other value centred;
//                      the floor levels move with the nodes' vertical
//                      centring, so that heights and levels agree.
// init_imperfection, amp_imperfection  in  the initial-imperfection switch
//                      and its factor (the inidis file added when not 0).
// floor_level      in/out  the levels of `info`, shifted with the nodes.
// status           out  0 read; −1 the structure file is not in use or does
//                       not open; 1 its head does not read or a count is
//                       negative or beyond what a display model holds (the
//                       model left empty). Records the reader cannot use
//                       are skipped, as the presenters skip them.
void READ_INITIAL_DATA(const casehub::Session& s, const dyn::ResultCase& c, const std::array<int, 3>& origin_options,
                       const int& init_imperfection, const float& amp_imperfection, std::vector<float>& floor_level,
                       ReportModel& model, int& status);

}  // namespace rg
