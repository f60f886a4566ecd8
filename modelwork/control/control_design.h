// modelwork/control/control_design.h, namespace mw
// The active-control design: the sensors and actuators the model carries
// (node sensor words, actuator members), their storey numbering within a
// group of active braces, and the modal reduced-order model of the
// structure written as the controller design-data file (kind 74 "A_Rdim")
// that the controller design takes up. Its log is the case folder's
// "ACTOUTPUT" on unit 30, opened by CHECK_EIGEN_FILE.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_store.h"

namespace mw {

inline constexpr int KIND_A_RDIM = 74;
inline constexpr int ACTIVE_LOG_UNIT = 30;
// The dialog's tables hold 100 rows; more sensors or actuators are refused.
inline constexpr int CONTROL_TABLE_ROWS = 100;

struct SensorEntry {
    int node = 0;
    int direction = 0;   // 1 X, 2 Y, 3 Z
    int kind = 0;        // 1 displacement, 2 velocity, 3 both
};

struct ControllerEntry {
    int i_node = 0, j_node = 0;
    int direction = 0;   // 1 u, 2 v, 3 w (the member's local axes)
    int member = 0;      // 1-based
    int kind = 0;        // 0 undefined, 1 AMD, 2 semi-active isolation, 3 active brace, 4 connected
    int group = 0;       // 0 none
    int layer = 0;       // serial number within the group, 1 the highest
};

// The sensors and actuators of a model, with each actuator's angle about
// its member axis (degrees) and its member's composite code.
struct ControlPoints {
    std::vector<SensorEntry> sensors;
    std::vector<ControllerEntry> controllers;
    std::vector<float> angles;
    std::vector<int> member_codes;
};

// CHECK_EIGEN_FILE  result out 1 the kind is not readable in the case; 2 its
// file does not open; 0 otherwise, and for kind 43 ("omeg_d") the mode and
// node counts of its first record into first and second, and the log
// "ACTOUTPUT" is opened on unit 30 (written from its start), open until
// WRITE_REDUCED_ORDER_MODEL closes it. A first record that does not read
// counts as a file that does not open.
void CHECK_EIGEN_FILE(const ModelCase& c, const int& kind, int& result, int& first, int& second);

// BUILD_CONTROLLER_LISTS  The sensors (nodes 1 .. n_node, their x, y, z
// sensor words in that order, each word not 0 a sensor) and the actuators
// (members whose element is 0, group 99 and state not -1: ends words 0 and
// 1, direction word 7, controller kind word 6, group word 5, serial number
// word 10 + 0.1 truncated, angle word 14, code word 4).
// status out 0 read; 1 more than 100 sensors or actuators (the lists hold
// the first 100 of each, for the caller to refuse).
void BUILD_CONTROLLER_LISTS(const ModelStore& s, ControlPoints& points, int& status);

// STORE_CONTROL_SETUP  Writes the tables back: each sensor node's three
// words rebuilt from its rows (a direction without a row 0; the last row of
// a direction counts); each actuator's member words 0, 1, 5, 6, 7, 10
// (serial number as a real) and 14. Rows naming a node or member outside
// the store are passed over. false when any was.
bool STORE_CONTROL_SETUP(const ControlPoints& points, ModelStore& s);

// RENUMBER_BRACE_LAYERS  Serial numbers by storey within each group: group
// 0 gets 0; each group's rows, ordered by mid-height (z of the two ends),
// highest first, are numbered from 1, a row whose mid-height lies strictly
// between the previous row's i-end and j-end heights keeping the previous
// number. No group above 0: nothing changes. Ends outside the store count
// at height 0.
void RENUMBER_BRACE_LAYERS(std::vector<ControllerEntry>& controllers, const ModelStore& s);

// The controllers counted by group, index the group number 0 .. G.
struct GroupTable {
    int G = 0;                // the largest group number
    int K = 0;                // the largest same-layer count over groups 1 .. G
    std::vector<int> count;   // controllers of the group
    std::vector<int> lowest;  // its lowest layer (its largest layer number)
    std::vector<int> same;    // its controllers on that layer (0 for group 0)
};

// CONTROLLER_GROUP_TABLE  The group statistics and their listing lines:
// "最大グループ番号=" with G and the controller count (I4 each); with G
// above 0 an empty line, "グループごとの制御器数", the column heading, a line
// of four I12 per group (number, count, lowest layer, same-layer count) and
// "全グループにおける最下層の最大同層数" with K (I4). Entries of a negative group
// lie outside the table and are not counted (the caller refuses them).
GroupTable CONTROLLER_GROUP_TABLE(const std::vector<ControllerEntry>& controllers,
                                  std::vector<std::string>& listing);

// CONTROL_FORCE_DIRECTIONS  Each controller's global unit force direction
// (column i of R_mc, 3 x m): the member's rotation matrix A (`direction`,
// row by row, the member axis its first column) times the turn R about the
// member axis by the controller's angle (degrees), column u, v or w of A R.
// Its log lines: per controller R, A and A R, then every direction.
// `A`: nine floats a controller; directions 1 .. 3 (checked by the caller).
std::vector<double> CONTROL_FORCE_DIRECTIONS(const std::vector<const float*>& A, const std::vector<float>& angles,
                                             const std::vector<int>& directions, std::vector<std::string>& log);

// The tables of braces that act storey by storey within their group (the
// independent active brace), one entry a controller.
struct BraceTables {
    std::vector<int> order;             // position p: the controller number (1-based) p-th in the
                                        // order: group 0 in table order, then each group by layer
    std::vector<int> same;              // S: controllers of the group on the same layer (0: no group)
    std::vector<int> jcount;            // J: the group's lowest-layer controllers, 0 on that layer
    std::vector<std::vector<int>> jlist;   // their numbers, in table order
};

// BUILD_JEND_TABLES  status out 0 built; 1 a grouped controller's layer
// outside 1 .. its group's count (RENUMBER_BRACE_LAYERS first), tables empty
// and nothing logged. log out (appended): per group with controllers (group
// 0 first, when there are ungrouped ones, with count 0) "グループ番号=" g,
// "  最下層の同一層数=" and its lowest-layer controllers (I4 each); the S
// values under "  グループ別各層の同一層数" (100 a line); the controller
// numbers and the order on a line each; each controller's J and j-end list.
BraceTables BUILD_JEND_TABLES(const std::vector<ControllerEntry>& controllers, int& status,
                              std::vector<std::string>& log);

// INDEPENDENT_BRACE_INPUT_MATRIX  K_B (c x m): controller i with ends a, b,
// direction e_i, counts S and J: with S > 0 phi(b)·e_i / S, then with J = 0
// - phi(a)·e_i / S, else for each listed lowest-layer controller r
// - phi(t_r)·e_r / (J S); with S = 0 the same without S. The reference node
// t_r of a lowest-layer brace is its i end (the lower node, as members are
// entered). phi: 3N x c by columns; R_mc 3 x m. status out 0; 1 a node
// outside 1..N or tables that do not fit (K_B empty).
std::vector<double> INDEPENDENT_BRACE_INPUT_MATRIX(const std::vector<double>& phi, int c, int nodes,
                                                   const std::vector<ControllerEntry>& controllers,
                                                   const std::vector<double>& R_mc, const BraceTables& t,
                                                   int& status);

// What WRITE_REDUCED_ORDER_MODEL builds.
struct ReducedOrderRequest {
    int code = 11;        // 10 x reduction + 11 + method: 11-14 the modal (LQR) model
    int c = 0, s = 0, m = 0, q = 0, n = 0;
    int fifth = 0;        // the header's fifth value: q, or the chosen mode's position (codes 12, 22)
    int auxiliary = 0;    // 0/1 brace type, or 0-3 the control law (codes 12, 22)
    std::string name;     // at most 60 bytes count
    std::vector<int> modes;   // c adopted modes, ascending
};

// Result codes.
inline constexpr int ROM_WRITTEN = 0;
inline constexpr int ROM_MODE_FILE = 1;        // the eigen files do not give the modes
inline constexpr int ROM_NO_CONVERGENCE = 2;   // the virtual-node system was not found
inline constexpr int ROM_ZERO_AMPLITUDE = 3;   // a virtual node stands still in every mode (the message names it)
inline constexpr int ROM_OUTPUT_FILE = 10;     // the design-data file does not open or is not written
inline constexpr int ROM_REFUSED = -1;         // counts, tables or nodes that do not fit each other

// WRITE_REDUCED_ORDER_MODEL  The adopted modes normalised with the node
// masses (word 16 / 980); for the modal model (codes 11-14) the state
// equation's stiffness and damping terms -diag(ω²), -diag(2hω), the mass-
// weighted mode values at the sensors and the modal control-input matrix;
// for the virtual-node model (codes 21-24, s = c, the sensors its nodes) the
// lumped-mass system of MAKE_VIRTUAL_NODE_MODEL over the modes at those
// nodes; with the control-force directions, written in twelve blocks to the
// case's kind-74 file in one go, its note cleared in the case control file.
// result out ROM_WRITTEN, ROM_MODE_FILE, ROM_NO_CONVERGENCE,
// ROM_ZERO_AMPLITUDE, ROM_OUTPUT_FILE or ROM_REFUSED
// (s or m not the tables' sizes, c not the modes', q above n, a mode
// outside the file or not ascending, a node outside the eigen run's nodes,
// a member outside the store, a negative group or serial number, layers
// not numbered for the active brace, the virtual-node and other codes).
// Code 13 takes block 12's order and same-storey counts from
// BUILD_JEND_TABLES (logged before the heading), with auxiliary choice 1
// (the independent brace) its control-input matrix too.
// Nothing is written unless ROM_WRITTEN.
// message out on ROM_REFUSED, ROM_ZERO_AMPLITUDE and ROM_NO_CONVERGENCE:
// why, in the system's words.
void WRITE_REDUCED_ORDER_MODEL(ModelCase& c, const ModelStore& s, const ReducedOrderRequest& r,
                               const ControlPoints& points, int& result, std::string& message);

// The design-data records of a model built elsewhere (the twelve blocks in
// order), for the writer and its test. Matrices by columns.
struct ReducedOrderModel {
    std::vector<double> K_B;     // c x m
    std::vector<double> Kc, Cc;  // c x c
    std::vector<double> Phi_s;   // c x s
    std::vector<double> R_mc;    // 3 x m
    BraceTables braces;          // the independent brace's; empty: table order, no counts
};
std::vector<std::string> design_data_records(const ReducedOrderRequest& r, const ControlPoints& points,
                                             const ReducedOrderModel& model);
// The same blocks as the log shows them, each after an empty line: labels
// with their sizes (I4/I6), matrix rows of up to 100 values F12.4, integer
// rows I4 (sensors, controller ends and directions) or I12.
std::vector<std::string> design_data_echo(const ReducedOrderRequest& r, const ControlPoints& points,
                                          const ReducedOrderModel& model);

}  // namespace mw
