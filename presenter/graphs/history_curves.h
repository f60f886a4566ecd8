// presenter/graphs/history_curves.h, namespace dynview
// The curves of the time-history windows built from the loaded results and
// the energy file: a node's response wave, the energy balance, and the
// four curves of a member, spring, damper or Maxwell-device history.
// Single precision, arrays from 0; curve k of a history lies at
// curves[k n .. k n + n - 1].
#pragma once

#include <cstdint>
#include <span>

namespace dyn::disp {
struct DisplayCase;
}

namespace dynview {

// NODE_WAVE_CURVE  curve[i] = history[i][node - 1][component - 1], i < n,
// then divided by its largest magnitude (a curve of zeros stays zeros).
// history   in   [step][node][3]; steps it does not hold read 0.
// maximum   out  the largest magnitude (0 when n < 1).
// A node or component outside the model leaves the curve 0.
void NODE_WAVE_CURVE(std::span<float> curve, std::span<const float> history, const int& n, const int& node_count,
                     const int& node, const int& component, float& maximum);

// READ_ENERGY_HISTORY  Reads the energy file (kind engy_d, 49): per record
// a leading value (not kept) and six energies, record j into point j of
// curves 0..5, up to n records; points after the last record stay 0.
// status   out  0 read; -1 the kind is not listed for input or does not
//               open.
// maximum  out  the largest magnitude of the values read.
// records  out  when given: the records read (0 when the file is not read).
// A record that is not six numbers ends the read like the end of the file.
inline constexpr int ENERGY_KIND = 49;
void READ_ENERGY_HISTORY(const dyn::disp::DisplayCase& c, std::span<float> curves, const int& n, int& status,
                         float& maximum, int* records = nullptr);

// ENERGY_MAX  The largest magnitude over points 0..n-1 of the curves whose
// flag (shown[0..5]) is not 0; 0 when none is shown.
void ENERGY_MAX(std::span<const float> curves, const int& n, float& maximum, std::span<const int> shown);

// The kind of member history a history type asks for: 1..8 -> 3..10, 20 ->
// 4 and 30 -> 5 in the spring form, any other -> 2 (stress waves).
struct HistoryKind { int kind; int spring_form; };
HistoryKind history_kind(int history_type);

// The stress slot (1..5) of a position (0..3) on a member of layout code
// 1..5. The spring results hold sections 1 to 3 only (end i, centre, end j
// as the reader stores them at 1, 2, 3); the slot 4 that layouts 3 and 4
// name for a position is that reader's end j, slot 3. A layout outside
// 1..5 or a position outside 0..3 reads slot 1.
int history_slot(int layout, int position);

// What the member-history builders read for member m.
struct MemberHistoryData {
    int loaded = 0;        // loaded steps (points per curve)
    int member_count = 0;
    int member = 0;        // 1-based
    int slot = 1;          // 1..5
    int m_type = 0;
    int device_direction = 1;   // 1..3
    float yield[3] = {};        // Y1, Y2, Y3 of the slot
    bool nondimensional = false;
    // F1..F7, each [loaded step][member][5]; index 0 is F1.
    std::span<const float> f[7];
    // For the member deformations: node count, displacement [step][node][3],
    // the member's end nodes (1-based, i first) and direction matrix.
    int node_count = 0;
    std::span<const float> displacement;
    int end_i = 0, end_j = 0;
    std::span<const float> direction;   // 9 values: k, k+3, k+6 = X, Y, Z of axis k
};

// What a builder leaves: the four curves' maxima (of curves 1, 2, 3, 0 in
// that order for the stress waves, of curves 0..3 for the other kinds),
// the two scale maxima of the graph.
struct HistoryMaxima {
    float curve_max[4] = {};
    float max_value = 0.0f;
    float second_max = 0.0f;
};

// MEMBER_STRESS_CURVES (kinds 2, 3): plastic function, Nx, My, Mz at the
// slot (fixed positions for M_TYPE 13 and 33), the forces divided by Y1..Y3
// in the non-dimensional form when Y1 > 0.
void MEMBER_STRESS_CURVES(std::span<float> curves, const int& kind, const MemberHistoryData& d, HistoryMaxima& out);
// SPRING_LOOP_CURVES (kind 6): C1 = F1 value 1, C0 = C2 = F1 value 3.
void SPRING_LOOP_CURVES(std::span<float> curves, const MemberHistoryData& d, HistoryMaxima& out);
// MEMBER_LOOP_CURVES (kinds 4, 5, 7, 8, 9, 10): the loops' vertical (C1)
// and horizontal (C2) quantities and the device histories; kind 9 curves
// each normalised by their own maximum, kind 10 curves 0..2 by their common
// one and curve 3 by its own. A yield value of 0 is never divided by.
void MEMBER_LOOP_CURVES(std::span<float> curves, const int& kind, const int& spring_form,
                        const MemberHistoryData& d, HistoryMaxima& out);

}  // namespace dynview
