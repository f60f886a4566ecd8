// dynsolve/core/activecontrol/control_tables.h, namespace dyn
// The records and per-controller tables of active and semi-active vibration
// control. The driver's preliminary calculation reads the counts, allocates
// the tables once from them, and the controller set-up, the limit and
// semi-active readers and the brace set-up fill them; every time step reads
// them (and writes the work fields named below); the driver's finish
// releases them. All tables are 1-based, first index fastest, controller c
// last, sized by the maxima of ActiveControlCounts.
#pragma once

#include <array>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/num/array.h"

namespace dyn {

// Largest sizes the control code accepts from a controller data file: the
// per-actuator scratch of the semi-active law, the control-order row and
// the window layer's rows hold 100 values; a control output record holds
// 152 values; the window layer's limit list 200 slots.
inline constexpr int32_t ACT_MAX_PER_CONTROLLER = 100;
inline constexpr int32_t ACT_MAX_OUTPUT_VALUES = 152;
inline constexpr int32_t ACT_MAX_LIMIT_SLOTS = 200;

// Three-index 1-based table over one vector: (i, j, k) with i fastest.
template <class T>
struct Table3 {
    std::vector<T> v;
    std::size_t n1 = 0, n2 = 0, n3 = 0;
    void allocate(std::size_t a, std::size_t b, std::size_t c)
    {
        n1 = a; n2 = b; n3 = c;
        v.assign(a * b * c, T{});
    }
    T& operator()(std::size_t i, std::size_t j, std::size_t k)
    {
        assert(i >= 1 && i <= n1 && j >= 1 && j <= n2 && k >= 1 && k <= n3);
        return v[(i - 1) + n1 * ((j - 1) + n2 * (k - 1))];
    }
    const T& operator()(std::size_t i, std::size_t j, std::size_t k) const
    {
        assert(i >= 1 && i <= n1 && j >= 1 && j <= n2 && k >= 1 && k <= n3);
        return v[(i - 1) + n1 * ((j - 1) + n2 * (k - 1))];
    }
};

// Two-index 1-based table over one vector: (i, j) with i fastest.
template <class T>
struct Table2 {
    std::vector<T> v;
    std::size_t n1 = 0, n2 = 0;
    void allocate(std::size_t a, std::size_t b)
    {
        n1 = a; n2 = b;
        v.assign(a * b, T{});
    }
    T& operator()(std::size_t i, std::size_t j)
    {
        assert(i >= 1 && i <= n1 && j >= 1 && j <= n2);
        return v[(i - 1) + n1 * (j - 1)];
    }
    const T& operator()(std::size_t i, std::size_t j) const
    {
        assert(i >= 1 && i <= n1 && j >= 1 && j <= n2);
        return v[(i - 1) + n1 * (j - 1)];
    }
};

// ActiveControlCounts: read by READ_ACT_COUNTS from the last two records
// of the controller data file; maxsame and max_group are set from the
// brace set-up, the two delay fields by READ_CONTROL_LIMITS. Kept between
// runs (a fresh process starts at zero).
struct ActiveControlCounts {
    int32_t NC = 0;
    int32_t nrdim = 0, nsens = 0, nact = 0, fifth = 0, nstate = 0;
    int32_t maxsame = 1;
    int32_t continuous_delay = 0;
    int32_t max_delay_steps = 0;
    int32_t max_group = 1;
    void reset() { *this = ActiveControlCounts{}; }
};

// ControllerRecord: one per controller, from the header of its block.
struct ControllerRecord {
    int32_t kind = 0;         // 1 AMD, 2 semi-active isolation, 3 active brace, 4 coupled
    int32_t method = 0;       // kind 3: brace method; others: semi-active law number
    int32_t law = 0;          // 1 LQ, 2 H-infinity (echoed only)
    int32_t model_type = 0;   // 1 modal, 2 virtual-mass-point reduced-order model
    int32_t observer = 0;     // echoed only
    int32_t L = 0;            // adopted modes
    int32_t n_s = 0, n_m = 0, n_q = 0, n_n = 0;
    int32_t delay_type = 0;   // 0 none, 1 continuous, 2 step
    double delay_time = 0.0;  // [s], echoed
    int32_t delay_steps = 0;  // N
    int32_t delay_slot = 0;   // advanced by the control-force step
    int32_t max_group = 0;    // active braces
};

// The tables of one analysis. Work fields written during the steps:
// the delay slots, SensorDisp/SensorVel, DelayBuffer, ControlForce,
// SemiActiveState, the non-linear column of StateGain and the switch of
// SemiActiveNodes.
struct ActiveControlTables {
    Array1<ControllerRecord> controllers;
    Table3<int32_t> SensorMap;          // (3, nsens, NC): node, disp unknown, vel unknown
    Table3<int32_t> ActuatorMap;        // (8, nact, NC): I, ux uy uz, J, ux uy uz
    Table2<int32_t> AdoptedModes;       // (nrdim, NC)
    Table3<double> ReducedMatrix;       // (nrdim, nsens, NC)
    Table3<double> ActuatorDirection;   // (3, nact, NC)
    Table3<double> StateGain;           // (nact, nstate, NC)
    Table3<double> DispGain;            // (nact, nsens, NC)
    Table3<double> VelGain;             // (nact, nsens, NC)
    Table3<int32_t> SensorDef;          // (3, nsens, NC): node, direction, information code
    Table3<int32_t> ActuatorDef;        // (3, nact, NC): i node, j node, unused code
    Table2<double> ActuatorValue;       // (nact, NC)
    Table2<int32_t> ActuatorCode;       // (nact, NC)
    Table3<int32_t> BraceGroups;        // (5, nact, NC)
    Table2<int32_t> SemiActiveSetting;  // (4, NC)
    Table3<double> SemiActiveParams;    // (2, 4, NC)
    Table3<int32_t> SemiActiveNodes;    // (5, nact, NC)
    std::array<int32_t, 10> ControlKindPresent{};
    Table2<double> ForceLimit;          // (nact, NC), 0 = no limit
    Table2<double> ControlForce;        // (nact, NC)
    std::vector<double> PowerLossTime;  // NC, 0 = never
    std::vector<int32_t> SemiActiveType;   // NC: control type number T
    Table3<double> SemiActiveState;     // (10, nact, NC)
    Table3<int32_t> BraceLayerList;     // (nact, maxsame, NC)
    Table3<double> BraceTransferCoef;   // (nact, maxsame, NC)
    Table2<double> SensorDisp, SensorVel;  // (nsens, NC)
    Table3<double> DelayBuffer;         // (nact, NC, slots)

    // Allocates every table but the brace lists and the delay ring, zeroed,
    // from the counts (each dimension at least 1).
    void allocate(const ActiveControlCounts& n);
    void allocate_brace_lists(const ActiveControlCounts& n);
    // At least max(largest delay steps, 1) slots, plus 2.
    void allocate_delay(const ActiveControlCounts& n);
    void reset() { *this = ActiveControlTables{}; }
};

extern ActiveControlCounts ACT_COUNTS;
extern ActiveControlTables ACT;

}  // namespace dyn
