// presenter/graphs/response_estimate.h, namespace dynview
// The estimate of maximum responses from the natural modes and a design
// response spectrum, and the equivalent static nodal loads written as the
// case's third static load file (dload3, kind 7) for a later static run.
//
// Ten rows, each a requested mode number (0 an empty row), its spectrum
// value S and, for the loads, a sign choice (0 not used, 1 +, 2 -). The
// mode shapes of the rows are kept in a ModeShapeBuffer: (requested + 1)
// slots of node_count x 3 floats; slot k (1-based) holds the translations
// x, y, z of every node for the k-th mode found (in ascending mode order),
// the last slot the loads. Single precision as the files hold it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

namespace dyn::disp {
struct DisplayCase;
}

namespace dynview {

inline constexpr int RESPONSE_ROWS = 10;
inline constexpr int OMEG_D_KIND = 43;
inline constexpr int MODE_D_KIND = 42;
inline constexpr int DLOAD3_KIND = 7;

// Per row: damping ratio x 100, natural period (s), |participation factor|
// of the chosen direction; 0 for rows whose mode was not found.
using ModalProperties = std::array<std::array<float, 3>, RESPONSE_ROWS>;
using RowInts = std::array<int, RESPONSE_ROWS>;
using RowReals = std::array<float, RESPONSE_ROWS>;
// Per point: node number (0 no point), degree of freedom 1 x, 2 y, 3 z.
using ResponsePoints = std::array<std::array<int, 2>, RESPONSE_ROWS>;

// READ_MODAL_PROPERTIES  Reads omeg_d: skips its first table, then for each
// row of the second (mode, frequency, period, damping, beta x, y, up-down)
// fills the first row that asks for that mode; a mode asked twice fills the
// first row only.
// direction  in   1 x, 2 y, 3 up-down.
// status     out  0 read; -1 the kind is not listed for input, does not
//                 open or is malformed (the rows read so far stay).
void READ_MODAL_PROPERTIES(const dyn::disp::DisplayCase& c, ModalProperties& properties, int& modes_in_file,
                           const RowInts& requested, const int& direction, int& status);

// READ_MODE_SHAPES  Reads mode_d block by block (a header line, then per
// node "(I5,3F10.5)": number and translations) for modes 1..modes_in_file,
// keeping the blocks that a pending row asks for in slots 1, 2, ... .
// slots   out  per row the 1-based slot of its shape; 0 when the row has
//              none (empty, asked twice, or above the modes in the file).
// status  out  0 read; 1 the kind is not listed for input, does not open,
//              or a block is short or malformed.
// buffer  out  at least (requested + 1) x node_count x 3 floats.
void READ_MODE_SHAPES(const dyn::disp::DisplayCase& c, std::span<float> buffer, const int& node_count,
                      const int& modes_in_file, const RowInts& requested, int& status, RowInts& slots);

// ESTIMATE_MAX_RESPONSE  For each point with node n in 1..node_count and
// degree of freedom d: the square root of the sum over the rows with a
// shape of (beta S phi(n, d))^2; 0 for other points. Damping and period
// take no part (they are shown so that S can be read off a spectrum).
void ESTIMATE_MAX_RESPONSE(std::span<const float> buffer, const int& node_count, const ModalProperties& properties,
                           const ResponsePoints& points, const RowInts& slots, const RowReals& spectrum,
                           RowReals& magnitudes);

// SPECTRUM_STATIC_LOADS  Into slot requested + 1: for each node of mass m
// and direction c, F = m coefficient sum(sign S beta phi(n, c)) over the
// rows with a shape and a sign; each term in single precision, the sum in
// double. Nothing when requested is 0 or there are no nodes.
void SPECTRUM_STATIC_LOADS(std::span<float> buffer, const int& node_count, const ModalProperties& properties,
                           const RowInts& slots, const RowReals& spectrum, const RowInts& signs,
                           const int& requested, const float& coefficient, std::span<const float> masses);

// WRITE_DLOAD3  mode 0: opens the load file on unit 20 when the case lists
// dload3 as an output (output_flag 1); status 0 opened, -1 not (nothing
// written). mode 1, after an open: the count of loaded nodes (any force
// not 0, NaN included) "(I6)", then per loaded node "(I6,6F12.3)": number,
// the three forces, three zeros; closes the file. A value too wide for its
// field is written as asterisks. status 0 written; -1 not opened before,
// or a write failed (the file is then left as it was before the open).
void WRITE_DLOAD3(const int& mode, const int& node_count, std::span<const float> buffer, int& status,
                  const int& requested, const std::string& path, const int& output_flag);

// The message of an "Out for Load" whose load file could not be opened
// after the user confirmed: the loads were not written.
const char* dload3_failure_text();

}  // namespace dynview
