// modelwork/store/structure_data.h, namespace mw
// The structure file (kind 1 "struct") with its sensor file ("A_sens", kind
// 75) and actuator file ("A_actu", kind 76), read into the store at start-up
// and written back by the file output. The reader takes every value in free
// form, so any writer that keeps the order of the values is read; the
// writer keeps the field widths every solver's reader has been given.
//
// Structure file, in order: title count T, T title lines; the counts line
// (nodes, elements, members, restrained nodes, local systems, rotated
// members); node items (number, x, y, z, rigid-floor group); local-system
// items (node, three reals); restraint items (node, six fixity codes);
// element items (M_TYPE, thirteen reals, NM_TYPE, then by M_TYPE: 7 an
// integer and four reals in fixed columns; 11, 15, 21, 31 four reals and two
// section numbers; 12, 22, 32 four reals and three; 51..70 a count and that
// many section numbers); member items (number, i, j, element, elastic
// switch, group, code, stress switch, one integer, four reals); rotation
// items (member, angle in degrees).
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int KIND_STRUCT = 1;
inline constexpr int KIND_SENSORS = 75;
inline constexpr int KIND_ACTUATORS = 76;
inline constexpr int STRUCT_UNIT = 5;
inline constexpr int SIDE_UNIT = 15;

// What a reader reports: status 0 read; otherwise the code its header names
// and, for a refused file, a message with the file's path and the record.
struct ReadReport {
    int status = 0;
    std::string message;
};

// READ_STRUCT_COUNTS  Opens the structure file on unit 5 and reads the
// titles and the counts line into the store (a line of five counts gives no
// rotations). status 0: unit 5 stays open at the first node item. 1 or 2
// the open status of OPEN_PROJECT_FILE (no file to read), the counts (with
// the sensor and actuator counts) 0. 3 a file that is there but refused: a
// title or the counts line cannot be read, a count is negative, or the
// counts name more records than the file holds after them (counts 0, unit
// 5 closed, the message naming the file and the record).
void READ_STRUCT_COUNTS(const ModelCase& c, ModelStore& s, ReadReport& report);

// READ_STRUCT_DATA  Reads the rest of the open structure file, the sensor
// file and the actuator file into arrays allocated for the counts (mode 0),
// closes unit 5, sets member kinds and derives every member's clear lengths
// and rotation matrix.
// report.status  0 read;
//                3 the file ends early or holds a malformed value, or an
//                  item names a node, element or member outside the counts
//                  (a node item outside them is dropped, as an unknown node
//                  it would be): the store is emptied (counts 0) and the
//                  message names the file and its record.
// The sensor and actuator files are optional: one that is missing or
// unreadable is passed over; a sensor item that matches no node is dropped.
void READ_STRUCT_DATA(const ModelCase& c, ModelStore& s, ReadReport& report);

// The whole start-up load of the structure: counts, allocation, data. A
// case without a structure file gives an empty store and status 1 or 2.
void load_structure(const ModelCase& c, ModelStore& s, ReadReport& report);

// A member's clear lengths (its length less its element's two end lengths;
// the length itself without an element) and its direction matrix, from its
// end nodes and section rotation. A member whose ends lie outside the nodes
// is left as it is.
void member_geometry(ModelStore& s, int member);

// The freedoms a plane frame does not carry (u v w, rotation x y z): for
// plane_frame_flag 1 (the X-Z plane) v, rotation x and rotation z; for 2
// (the Y-Z plane) u, rotation y and rotation z; none for a spatial model.
std::array<bool, 6> out_of_plane_freedoms(int plane_frame_flag);

// The fixities a node goes to the solvers with: its own; a node of a plane
// frame that the user left free, restrained (-1) in the freedoms its plane
// does not carry, so that the frame has no out-of-plane modes. A support
// keeps the fixities it was given.
std::array<std::int32_t, 6> written_fixity(const NodeRecord& r, int plane_frame_flag);

// The inverse on reading a plane frame's structure file back: a node
// restrained exactly in its plane's out-of-plane freedoms is a free node of
// the frame again. Nothing for a spatial model.
void FREE_PLANE_FRAME_NODES(ModelStore& s);

// WRITE_STRUCTURE_DATA  Writes records 3 on (the counts line to the
// rotations) on `unit`, open on the structure file behind its titles. A
// plane frame's free nodes are written with written_fixity.
// Actuator members (element 0, group 99) are left out; member records and
// the rotation records that name them both carry the running number of the
// members written. Sets sensor_count and actuator_count. The store is not
// changed but for word 23 of the elements of types 11, 15, 21 and 31, which
// those types do not use.
void WRITE_STRUCTURE_DATA(const int& unit, ModelStore& s);

// The sensor file and the actuator file from the store (counts of the last
// WRITE_STRUCTURE_DATA). The actuator record's real value is the member's
// section rotation, where the start-up load keeps it.
void WRITE_SENSOR_DATA(const int& unit, const ModelStore& s);
void WRITE_ACTUATOR_DATA(const int& unit, const ModelStore& s);

}  // namespace mw
