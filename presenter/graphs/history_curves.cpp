// presenter/graphs/history_curves.cpp, namespace dynview
#include "presenter/graphs/history_curves.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "display/display_case.h"
#include "platform/recio/recio.h"

namespace dynview {
namespace {

// Turns loaded result arrays and the energy file into flat buffers of curve points, and reports
// the largest magnitudes so that a graph can scale them. The energy functions lay six curves back
// to back at a stride of the clamped point count, while the member builders give each of four
// curves a fixed quarter of the buffer. Those builders share one path: clear the buffer, take the
// usable step count from points_of, fetch values through fval or deformation, then measure with
// largest. Results leave through the reference arguments, and scaling comes last so that the
// reported maxima are the unscaled ones.
constexpr int ENERGY_UNIT = 20;

float largest(std::span<const float> v)
{
    // Starting at 0 makes an empty span give 0. A NaN value is passed over, since std::max keeps
    // its first argument when the comparison fails.
    float m = 0.0f;
    for (float x : v) m = std::max(m, std::fabs(x));
    return m;
}

// The divisor is passed in rather than measured here, so that several curves can share one, as
// kind 10 of MEMBER_LOOP_CURVES needs.
void normalise(std::span<float> v, float m)
{
    // A curve of zeros has maximum 0; its reciprocal would be infinite and turn the zeros into
    // NaN.
    if (m == 0.0f) return;
    const float r = 1.0f / m;
    for (float& x : v) x *= r;
}

}  // namespace

void NODE_WAVE_CURVE(std::span<float> curve, std::span<const float> history, const int& n, const int& node_count,
                     const int& node, const int& component, float& maximum)
{
    maximum = 0.0f;
    // The sign of n is tested before the conversion to an unsigned type, where -1 would become a
    // huge count and pass as the whole curve.
    const std::size_t points = n > 0 ? std::min<std::size_t>(n, curve.size()) : 0;
    std::fill(curve.begin(), curve.begin() + static_cast<std::ptrdiff_t>(points), 0.0f);
    // The curve is already cleared at this point, so a node or component out of range leaves zeros
    // and a maximum of 0.
    if (node < 1 || node > node_count || component < 1 || component > 3) return;
    const std::size_t per_step = static_cast<std::size_t>(node_count) * 3;
    // With 4 nodes, node 2 and component 3 give offset 3 + 2 = 5 in a step of 12 values, so step 2
    // reads history[29].
    const std::size_t at = static_cast<std::size_t>(node - 1) * 3 + static_cast<std::size_t>(component - 1);
    for (std::size_t i = 0; i < points; ++i) {
        const std::size_t k = i * per_step + at;
        curve[i] = k < history.size() ? history[k] : 0.0f;
    }
    // Measured before the scaling, so the caller gets the true magnitude while the curve itself
    // ends up within -1 to 1.
    maximum = largest(curve.first(points));
    normalise(curve.first(points), maximum);
}

void READ_ENERGY_HISTORY(const dyn::disp::DisplayCase& c, std::span<float> curves, const int& n, int& status,
                         float& maximum, int* records)
{
    // Failure is the preset result; the returns before the file is open leave it so, and leave the
    // curves as the caller passed them.
    status = -1;
    maximum = 0.0f;
    if (records) *records = 0;
    if (c.input_flag(ENERGY_KIND) != 1) return;
    const std::string path = c.path(ENERGY_KIND);
    if (path.empty()) return;
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    if (!recio::try_open(ENERGY_UNIT, path, o).ok()) return;
    status = 0;
    // This count is also the stride between the six curves, so it has to be the same wherever the
    // buffer is read back.
    const std::size_t points = n > 0 ? std::min<std::size_t>(n, curves.size() / 6) : 0;
    // Clears the whole buffer, including what lies past the six curves when n is smaller than the
    // room.
    std::fill(curves.begin(), curves.end(), 0.0f);
    for (std::size_t j = 0; j < points; ++j) {
        float lead = 0.0f;
        std::array<float, 6> e{};
        // The values go into locals first, so a record that fails adds nothing to the curves. The
        // break still passes through the close below, which frees the unit for the next read.
        if (!recio::try_read(ENERGY_UNIT, "*", lead, e).ok()) break;
        for (std::size_t k = 0; k < 6; ++k) {
            // With 100 points, the third energy (k = 2) of the sixth record (j = 5) lands at
            // curves[205].
            curves[k * points + j] = e[k];
            maximum = std::max(maximum, std::fabs(e[k]));
        }
        if (records) *records = static_cast<int>(j + 1);
    }
    (void)recio::try_close(ENERGY_UNIT);
}

void ENERGY_MAX(std::span<const float> curves, const int& n, float& maximum, std::span<const int> shown)
{
    maximum = 0.0f;
    // Same formula as in READ_ENERGY_HISTORY: n and the buffer size must match those of the read,
    // or the stride would cut across curves.
    const std::size_t points = n > 0 ? std::min<std::size_t>(n, curves.size() / 6) : 0;
    for (std::size_t k = 0; k < 6 && k < shown.size(); ++k)
        if (shown[k] != 0) maximum = std::max(maximum, largest(curves.subspan(k * points, points)));
}

HistoryKind history_kind(int type)
{
    // Type 4 gives kind 6 and type 8 gives kind 10. Types 20 and 30 reuse kinds 4 and 5 with
    // spring_form 1, which makes MEMBER_LOOP_CURVES read F6 or F5 undivided.
    if (type >= 1 && type <= 8) return {type + 2, 0};
    if (type == 20) return {4, 1};
    if (type == 30) return {5, 1};
    return {2, 0};
}

int history_slot(int layout, int position)
{
    // Rows are layouts 1 to 5, columns are positions 0 to 3.
    static const int table[5][4] = {{1, 1, 2, 1}, {1, 2, 3, 1}, {3, 1, 4, 1}, {2, 3, 4, 1}, {5, 5, 5, 5}};
    if (layout < 1 || layout > 5 || position < 0 || position > 3) return 1;
    const int slot = table[layout - 1][position];
    // Layout 3 at position 2 finds 4 and returns 3; the 5s of layout 5 pass through unchanged.
    return (layout == 3 || layout == 4) && slot == 4 ? 3 : slot;
}

namespace {

// Value j (0..4) of F(k) (1..7) for member m in step i; 0 outside the array.
float fval(const MemberHistoryData& d, int k, std::size_t i, int j)
{
    const std::span<const float> f = d.f[k - 1];
    // With 10 members, member 3, step 2 and j = 1 this is (20 + 2) * 5 + 1 = 111. The member must
    // be at least 1, which points_of ensures by giving the builders no steps otherwise.
    const std::size_t at = (i * static_cast<std::size_t>(d.member_count) + static_cast<std::size_t>(d.member - 1)) * 5 +
                           static_cast<std::size_t>(j);
    return at < f.size() ? f[at] : 0.0f;
}

float divided(float v, float y, bool nondimensional)
{
    return nondimensional && y != 0.0f ? v / y : v;
}

// The deformation of the member along its local axis k (1..3) in step i:
// the j end's displacement minus the i end's, projected on the axis.
float deformation(const MemberHistoryData& d, std::size_t i, int k)
{
    // An end node outside the model or an incomplete direction matrix gives no deformation rather
    // than an index outside the arrays.
    if (d.end_i < 1 || d.end_j < 1 || d.end_i > d.node_count || d.end_j > d.node_count || d.direction.size() < 9)
        return 0.0f;
    const std::size_t base = i * static_cast<std::size_t>(d.node_count) * 3;
    float s = 0.0f;
    for (int c = 0; c < 3; ++c) {
        const std::size_t a = base + static_cast<std::size_t>(d.end_j - 1) * 3 + static_cast<std::size_t>(c);
        const std::size_t b = base + static_cast<std::size_t>(d.end_i - 1) * 3 + static_cast<std::size_t>(c);
        const float uj = a < d.displacement.size() ? d.displacement[a] : 0.0f;
        const float ui = b < d.displacement.size() ? d.displacement[b] : 0.0f;
        // The components of one axis lie three apart: axis 2 uses direction[1], [4] and [7].
        s += (uj - ui) * d.direction[static_cast<std::size_t>(k - 1 + 3 * c)];
    }
    return s;
}

// The points a builder fills: the loaded steps, at most the curves' room.
// Each curve keeps its whole room (a quarter of the buffer) whatever is
// loaded, as the graph reads them; the points past the loaded ones stay 0.
std::size_t points_of(std::span<float> curves, const MemberHistoryData& d)
{
    // With a buffer of 400 values, 50 loaded steps give 50 points and 150 give 100. A member
    // number out of range gives 0, so the builders' loops do not run.
    return d.loaded > 0 && d.member >= 1 && d.member <= d.member_count ? std::min<std::size_t>(d.loaded, curves.size() / 4)
                                                                       : 0;
}

}  // namespace

void MEMBER_STRESS_CURVES(std::span<float> curves, const int& kind, const MemberHistoryData& d, HistoryMaxima& out)
{
    out = HistoryMaxima{};
    std::fill(curves.begin(), curves.end(), 0.0f);
    const std::size_t n = points_of(curves, d);
    const std::size_t N = curves.size() / 4;   // each curve's room: the window's points
    const bool fixed = d.m_type == 13 || d.m_type == 33;
    // The slot is forced into 1 to 5 and made zero-based, as fval's j runs from 0 to 4.
    const int s = std::clamp(d.slot, 1, 5) - 1;
    // The first yield value switches the division for all three forces; divided then still skips a
    // second or third one that is 0.
    const bool nd = d.nondimensional && d.yield[0] > 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        // The fixed types read value 3 of F1 here and values 1, 2 and 2 of F1, F2 and F3 below,
        // whatever the slot.
        curves[i] = fixed ? fval(d, 1, i, 2) : fval(d, 4, i, s);
        const float nx = fixed ? fval(d, 1, i, 0) : fval(d, 1, i, s);
        const float my = fixed ? fval(d, 2, i, 1) : fval(d, 2, i, s);
        const float mz = fixed ? fval(d, 3, i, 1) : fval(d, 3, i, s);
        curves[N + i] = divided(nx, d.yield[0], nd);
        curves[2 * N + i] = divided(my, d.yield[1], nd);
        curves[3 * N + i] = divided(mz, d.yield[2], nd);
    }
    const float c0 = largest(curves.subspan(0, n)), c1 = largest(curves.subspan(N, n));
    const float c2 = largest(curves.subspan(2 * N, n)), c3 = largest(curves.subspan(3 * N, n));
    out.curve_max[0] = c1;
    out.curve_max[1] = c2;
    out.curve_max[2] = c3;
    out.curve_max[3] = c0;
    out.second_max = std::max(c2, c3);
    // Kinds other than 3 leave this at 0 and carry only the second maximum.
    out.max_value = kind == 3 ? std::max(c1, c2) : 0.0f;
}

void SPRING_LOOP_CURVES(std::span<float> curves, const MemberHistoryData& d, HistoryMaxima& out)
{
    out = HistoryMaxima{};
    std::fill(curves.begin(), curves.end(), 0.0f);
    const std::size_t n = points_of(curves, d);
    const std::size_t N = curves.size() / 4;   // each curve's room: the window's points
    for (std::size_t i = 0; i < n; ++i) {
        curves[N + i] = fval(d, 1, i, 0);
        // Curves 0 and 2 are the same series, and curve 3 keeps the zeros of the fill, so its
        // maximum is 0.
        curves[i] = curves[2 * N + i] = fval(d, 1, i, 2);
    }
    for (std::size_t k = 0; k < 4; ++k) out.curve_max[k] = largest(curves.subspan(k * N, n));
    out.max_value = out.curve_max[1];
    out.second_max = out.curve_max[2];
}

void MEMBER_LOOP_CURVES(std::span<float> curves, const int& kind, const int& spring_form,
                        const MemberHistoryData& d, HistoryMaxima& out)
{
    out = HistoryMaxima{};
    std::fill(curves.begin(), curves.end(), 0.0f);
    const std::size_t n = points_of(curves, d);
    const std::size_t N = curves.size() / 4;   // each curve's room: the window's points
    // Unlike the stress curves, the flag alone decides here; divided leaves a value as it is where
    // its own yield value is 0.
    const bool nd = d.nondimensional;
    const bool axial_types = d.m_type == 3 || d.m_type == 4 || d.m_type == 13 || d.m_type == 33;
    // A direction outside 1 to 3 falls back to axis 1, which keeps the index into the direction
    // matrix valid.
    const int device = d.device_direction >= 1 && d.device_direction <= 3 ? d.device_direction : 1;
    for (std::size_t i = 0; i < n; ++i) {
        float& c0 = curves[i];
        float& c1 = curves[N + i];
        float& c2 = curves[2 * N + i];
        float& c3 = curves[3 * N + i];
        switch (kind) {
        case 4:
            c1 = spring_form ? fval(d, 6, i, 0) : divided(fval(d, 2, i, 0), d.yield[1], nd);
            c2 = deformation(d, i, 2);
            break;
        case 5:
            c1 = spring_form ? fval(d, 5, i, 0) : divided(fval(d, 3, i, 0), d.yield[2], nd);
            c2 = deformation(d, i, 3);
            break;
        case 7:
            c1 = axial_types ? divided(fval(d, 1, i, 0), d.yield[0], nd)
                             : divided(1000.0f * fval(d, 4, i, 0), d.yield[0], nd);
            c2 = fval(d, 1, i, 2);
            break;
        case 8:
            c1 = divided(1000.0f * fval(d, 4, i, 0), d.yield[0], nd);
            c2 = 1000.0f * fval(d, 4, i, 1);
            break;
        case 9:
            c0 = fval(d, 3, i, 1);
            c1 = fval(d, 1, i, 1);
            c2 = 1000.0f * fval(d, 4, i, 1);
            c3 = 1000.0f * fval(d, 4, i, 0);
            break;
        case 10:
            c0 = fval(d, 1, i, 1);
            c1 = fval(d, 2, i, 1);
            c2 = deformation(d, i, device);
            c3 = 1000.0f * fval(d, 4, i, 0);
            break;
        // A kind not handled above leaves the four curves at 0, and so the maxima too.
        default: break;
        }
    }
    // Taken before the normalising below, so curve_max holds unscaled values for every kind.
    for (std::size_t k = 0; k < 4; ++k) out.curve_max[k] = largest(curves.subspan(k * N, n));
    if (kind == 9) {
        out.max_value = out.curve_max[3];
        out.second_max = out.curve_max[0];
        for (std::size_t k = 0; k < 4; ++k) normalise(curves.subspan(k * N, n), out.curve_max[k]);
    } else if (kind == 10) {
        out.max_value = out.curve_max[3];
        out.second_max = std::max({out.curve_max[0], out.curve_max[1], out.curve_max[2]});
        // One common divisor keeps the three curves in proportion: maxima of 2, 5 and 10 become
        // peaks of 0.2, 0.5 and 1.
        for (std::size_t k = 0; k < 3; ++k) normalise(curves.subspan(k * N, n), out.second_max);
        normalise(curves.subspan(3 * N, n), out.max_value);
    } else {
        out.max_value = out.curve_max[1];
        out.second_max = out.curve_max[2];
    }
}

}  // namespace dynview
