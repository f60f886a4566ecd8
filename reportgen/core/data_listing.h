// reportgen/core/data_listing.h, namespace rg
// The frame of the input-data listing: the listing file, the comment-line
// count of the structure file and the skipping of the structure file's
// record groups that the user did not ask to list. The structure file is
// read strictly forward, group by group, with the element entries walked by
// the structure model's own element-entry rule, so that the groups after
// the elements start where the solver's reader finds them.
//
// Status codes: 0 done; 1 an input record could not be read (for the open
// routines: the file is not opened); 2 a line could not be written.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "structure/casefiles/result_case.h"

namespace rg {

// The listing file's unit.
inline constexpr int LISTING_UNIT = 20;

// OPEN_DATA_LIST  mode 0: opens the listing at the first `length` bytes of
// `name` (the whole path, however long), created or emptied (status 0
// opened, 1 not); mode 1: closes it (status 0); any other mode does nothing
// (status 0).
void OPEN_DATA_LIST(const std::string& name, const int& length, const int& mode, int& status);

// READ_COMMENT_COUNT  One list-directed integer from the unit: status 0 read,
// the unit left open; 1 not read (no open unit, end of file or a value that
// is not an integer, or a negative count), the unit then closed.
void READ_COMMENT_COUNT(int& value, const int& unit, int& status);

// The counts line of the structure file: a text of up to 200 bytes whose
// six integers are nodes, elements, members, boundary nodes, nodes with
// local coordinate systems and rotated members; a "0" is put three places
// after its last character, so that a line of five counts gives no rotated
// members. False (counts untouched) when fewer than five counts read.
bool read_counts_line(const std::string& line, std::array<int32_t, 6>& counts);

// READ_STRUCT_SIZES  The six counts of the case's structure file (kind 1),
// opened on unit 5 and left open at its first node record.
// status  out  0 read; −1 the file is not listed for input or does not open;
//              1 its comment lines or counts line do not read (unit closed).
void READ_STRUCT_SIZES(const dyn::ResultCase& c, int& nodes, int& elements, int& members, int& boundary_nodes,
                       int& local_axis_nodes, int& rotated_members, int& status);

// The structure-file sections of the listing, each reading its group from
// `unit` (where the run has positioned it) and writing it to the listing.
// status  out  0 done, the structure file left open; 1 a record does not
//              read, or the structure file is not open; 2 a line cannot be
//              written, or the listing is not open. On 1 and 2 the structure
//              file is closed (LIST_COUNTS leaves it open); the lines written
//              before stay in the listing.
void LIST_COMMENTS(const int& count, const int& unit, int& status);
void LIST_COUNTS(const int& unit, int& status);
void LIST_NODE_COORDS(const int& count, const int& unit, int& status);
void LIST_LOCAL_COORD_NODES(const int& count, const int& unit, int& status);
void LIST_BOUNDARY_NODES(const int& count, const int& unit, int& status);
void LIST_MEMBERS(const int& count, const int& unit, int& status);
void LIST_MEMBER_ROTATION(const int& count, const int& unit, int& status);

// LIST_LOADS  Lists the nodal load file of load number 1..5 (S1, S2, D1,
// D2, D3) open on `unit`, and closes it in every outcome. status as above.
void LIST_LOADS(const int& load_number, const int& unit, int& status);

// LIST_LUMPED_MASSES  Lists the mass file open on `unit` (closed in every
// outcome), then the second-stage weights summed per floor level and in
// total: member by member, a column's or shear member's higher end (the i
// end at equal heights) on level s + 1 and its other end on s, a beam's two
// ends on s, any other member's ends on no level; each node with a weight
// above 0 once, by the first member reaching it, into the total and (when
// its level lies in 1..L) into its level. A node of the file outside
// 1..node_count is listed and summed nowhere.
// node_coords 3 per node, member_end_nodes 2 per member, member_kinds and
// member_stories per member (the report's decoding of the member codes).
// status  as above; 1 also when the model arrays are shorter than their
//         counts.
void LIST_LUMPED_MASSES(const int& unit, int& status, const int& node_count, const int& member_count,
                        const int& floor_level_count, std::span<const float> node_coords,
                        std::span<const int32_t> member_end_nodes, std::span<const int32_t> member_kinds,
                        std::span<const int32_t> member_stories);

// INPUT_FILES_PRESENT  Sets to 0 the flag of each input file the case
// lists for input, in the order struct, mass, fiberm, romodl, sload1,
// sload2, dload1, dload2, dload3 (the caller sets all nine to 1 first).
void INPUT_FILES_PRESENT(const dyn::ResultCase& c, std::array<int32_t, 9>& flags);

// SKIP_STRUCT_RECORDS  Skips one record group of the structure file:
//   0 the comment-line count; 1 count comment lines; 2 the counts line (by
//   read_counts_line); 3 count nodes; 4 count local coordinate systems; 5 count
//   boundary nodes; 6 count element entries, each with the continuation its
//   M_TYPE calls for; 7 count members; 8 count member rotations; any other
//   mode nothing. A count of 0 or less reads nothing (modes 1, 3 to 8).
// status  out  0 skipped; 1 the unit is not open, or a record is malformed
//              or missing (the file ends inside the group). The unit is
//              never closed here.
void SKIP_STRUCT_RECORDS(const int& count, const int& unit, const int& mode, int& status);

// One element entry of the structure file: its first record (M_TYPE, 13
// reals, the closing integer) and the continuation its M_TYPE calls for by
// the structure model's rule (dyn::element_continuation): `extra` holds the
// four reals of a spring or section continuation, `sections` its
// `section_count` (2 or 3) section numbers; an element list is read and
// dropped.
struct ElementEntry {
    int32_t m_type = 0;
    std::array<float, 13> values{};
    int32_t closing = 0;
    std::array<float, 4> extra{};
    std::array<int32_t, 3> sections{};
    int section_count = 0;
};

// Reads one element entry from `unit`: false when a record is malformed or
// missing (the unit is left as it is).
bool read_element_entry(int unit, ElementEntry& e);

}  // namespace rg
