// modelwork/store/struct_csv.h, namespace mw
// The Struct_Data CSV file: the bare frame of a model (nodes with their grid
// position, members with element, group and member code) exchanged with
// other programs. Export writes the whole model; import holds the file's
// structure apart from the model, checks it, and joins it in: its nodes
// become new nodes, merge onto the nearest node of the model, or (one of
// them, the main connection node) land on a given node of the model and
// carry the whole structure with them.
//
// File: line 1 the node count and the member count; a line per node
// (number, x, y, z, connection code, storey, Y line, X line); a line per
// member (number, i, j, element, group, Y-line part, X-line part, last
// digit, storey part, MemberKind, rotation angle). Connection code 0 a new
// node, -1 merged onto the nearest node, n > 0 the main connection node,
// standing on model node n.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int CSV_UNIT = 20;

struct ExtNodeRecord {
    std::int32_t code = 0;        // connection code
    std::int32_t mapped = 0;      // read mark while reading, then its number in the model
    std::int32_t storey = 0, y_line = 0, x_line = 0;
};
struct ExtMemberRecord {
    std::int32_t i_node = 0, j_node = 0, element = 0, group = 0;
    std::int32_t y_line = 0, x_line = 0, last_digit = 0, storey = 0, kind = 0;
    std::int32_t read = 0;
    std::int32_t model_i = 0, model_j = 0;
};

// JoinOffsets, in the order of the join's settings: storey of the nodes,
// their Y line ("X通り番号"), their X line ("Y通り番号"), storey part of the
// members, their Y-line part ("X方向フレーム番号"), their X-line part
// ("Y方向フレーム番号"), their group.
using JoinOffsets = std::array<int, 7>;

// The external structure while it is held.
struct ExternalStructure {
    int n_ext_node = 0, n_ext_member = 0;
    std::vector<std::array<float, 3>> coords, moved;   // [node - 1]
    std::vector<ExtNodeRecord> nodes;
    std::vector<ExtMemberRecord> members;
    std::vector<float> angles;
    bool loaded = false;
    JoinOffsets offsets{};
    int main_node = 0;            // the main connection node remembered by the proposal
};

// The message of each READ_STRUCT_CSV status (1..13; "" for 0 and 12), CP932.
const char* struct_csv_message(int status);

// SCAN_STRUCT_CSV: the two counts of line 1. status 0; 1 the file cannot be
// opened or its counts read, or a count is negative; 2 a count is 0.
void SCAN_STRUCT_CSV(const std::string& path, int& n_ext_node, int& n_ext_member, int& status);

// READ_STRUCT_CSV: reads and checks the whole file into `x` (sized for the
// counts). status 0 read and held; 1 not opened; 2 a line unreadable; 3 a
// node number outside the count; 4 a node given twice; 5 a node missing;
// 6 a member number outside; 7 a member twice; 8 a member missing; 9 a
// member end outside the nodes; 10 an element below 1; 11 a group below 1;
// 13 more than one main connection node. Any status but 0 holds nothing.
void READ_STRUCT_CSV(const std::string& path, ExternalStructure& x, int& status);

// MAP_EXTERNAL_NODES. Mode 99 proposes: main_number the main connection
// node's code (0 without one), merge_count the nodes merged. Mode 0 maps
// with the main_number the user left: mode 1 (nothing mapped) when it lies
// outside 0..n_node; 0 otherwise, the structure moved onto model node
// main_number (unmoved for 0), merged nodes on their nearest model node,
// new nodes numbered after the model's.
void MAP_EXTERNAL_NODES(ExternalStructure& x, int& mode, const ModelStore& s, int& main_number, int& merge_count);

// JOIN_EXTERNAL_STRUCTURE: appends the new nodes and every member, with the
// offsets, growing the arrays as needed. A member whose kind lies outside
// 1..12 (a plain number where it came from) gets a plain number: its own. status 0 joined; 1 refused, the
// model unchanged: a member names a node that has no place in the model
// (the main connection node left unmapped), or the arrays cannot grow.
void JOIN_EXTERNAL_STRUCTURE(const ExternalStructure& x, ModelStore& s, int& status);

// SET_JOIN_REFERENCE. Mode 0 reports the reference point: count of main
// connection nodes, the current (and new) external node and model node.
// Mode 1 first frees the current external node (code -1 when the current
// model node given is negative, else 0). Both then set the new external
// node's code to the new model node: mode 0, or 2 when either lies outside
// its range, and then mode 1 frees nothing either.
void SET_JOIN_REFERENCE(int& mode, ExternalStructure& x, int& count, int& current_model, int& current_ext,
                        int& new_model, int& new_ext, const int& n_node);

// WRITE_STRUCT_CSV: the model's file, replaced whole. status 0; 1 it could
// not be written (the old file stays).
void WRITE_STRUCT_CSV(const std::string& path, int& status, const ModelStore& s);

}  // namespace mw
