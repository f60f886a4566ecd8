/*
 * Loads a case's start-up control data, mass values and dynamic loads by two routes. Control-data
 * files go through READ_KIND_LIST_FILE, which asks the case session for a kind and fills one-based
 * arrays; the view readers then pick fixed slots out of these and write their outputs after the
 * read has succeeded. Mass and load files are read record by record on one shared recio unit,
 * opened and closed within the same call. Perspective data, mass flags and the coordinate centre
 * are handed on to the display library. No state is kept here between calls.
 */
#include "presenter/shell/control_readers.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "casehub/dcalcl.h"
#include "display/display_case.h"
#include "display/mass_flags.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dynview {

namespace {

// READ_MASS_VALUES and READ_DYNAMIC_LOAD_CASE share this unit, so each closes it before returning
// and the two must not be nested.
constexpr int MASS_LOAD_UNIT = 20;

// The generic read with every failure folded into "not read".
bool read_list(const DynCase& c, std::string_view kind, ControlIntegers& i, ControlReals& r)
{
    // Drops the difference between a missing, switched-off and malformed file; callers that need
    // it use READ_KIND_LIST_FILE directly.
    int status = 0;
    READ_KIND_LIST_FILE(c, status, kind, i, r);
    return status == 0;
}

// Value k, or 0 when the file holds fewer: with i[0] = 17, slot 17 is returned and slot 18 gives
// 0. The test is against the file's count, so k itself must stay within the array.
std::int32_t int_at(const ControlIntegers& i, std::size_t k)
{
    return static_cast<std::int32_t>(k) <= i[0] ? i[k] : 0;
}

}  // namespace

void READ_KIND_LIST_FILE(const DynCase& c, int& status, std::string_view kind, ControlIntegers& integers,
                         ControlReals& reals)
{
    const int k = casehub::FileKindTable.find(kind, 1, 60);
    if (k == 0) {
        status = -1;
        return;
    }
    // The read goes into local arrays that are copied out on success, which is what keeps the
    // caller's arrays untouched on every failure.
    ControlIntegers i{};
    ControlReals r{};
    // Slot 0 carries the capacity in and the file's count out. The real array uses the same half
    // added as a count does, so it goes in as 100.5.
    i[0] = static_cast<std::int32_t>(CONTROL_CAPACITY);
    r[0] = static_cast<float>(CONTROL_CAPACITY) + 0.5f;
    const casehub::ControlRead read = c.session.read_control(k, i, r);
    switch (read.status) {
    case casehub::ControlStatus::read:
        status = 0;
        integers = i;
        reals = r;
        return;
    case casehub::ControlStatus::no_entry: status = -2; return;
    case casehub::ControlStatus::not_permitted: status = -3; return;
    case casehub::ControlStatus::not_opened:
    case casehub::ControlStatus::malformed: status = -1; return;
    }
    status = -1;
}

void READ_DCONTL_VIEW(const DynCase& c, int& status, std::int32_t& initial_switch, float& initial_max,
                      float& first_step_time, LoadTimeFunctions& loads)
{
    ControlIntegers i{};
    ControlReals r{};
    status = 1;
    if (!read_list(c, "dcontl", i, r)) return;
    status = 0;
    initial_switch = i[1];
    initial_max = r[1];
    first_step_time = r[2];
    // Each load fills three rows that lie three apart. For load = 1, rows 1, 4 and 7 take reals
    // 23-32, reals 33-42 and integers 12-21. The highest slots touched are real 62 and integer 31,
    // both within CONTROL_CAPACITY.
    for (std::size_t load = 0; load < 3; ++load)
        for (std::size_t v = 0; v < 10; ++v) {
            loads[load][v] = r[3 + 20 * load + v];
            loads[3 + load][v] = r[13 + 20 * load + v];
            loads[6 + load][v] = static_cast<float>(i[2 + 10 * load + v]);
        }
}

void READ_DCALCL_VIEW(const DynCase& c, int& status, std::int32_t& step_count, float& duration, float& dt,
                      std::array<std::int32_t, 3>& wave_use, std::array<float, 3>& wave_max,
                      float& angle, float& angle_cos, float& angle_sin)
{
    ControlIntegers i{};
    ControlReals r{};
    status = 1;
    if (!read_list(c, "dcalcl", i, r)) return;
    // Input flags of the three wave kinds in the order X, Y, Z, the order in which wave_use and
    // wave_max come back.
    const std::array<int, 3> listed{c.files.input_flag(dyn::disp::KIND_XEATHF),
                                    c.files.input_flag(dyn::disp::KIND_YEATHF),
                                    c.files.input_flag(dyn::disp::KIND_ZEATHF)};
    casehub::Dcalcl<float> d;
    // The fixed spans include slot 0, so they pass integers 1..7 and reals 1..12, the last being
    // the incidence angle. A refusal returns with status still 1 and before any output is
    // assigned.
    if (casehub::dcalcl_items<float>(std::span<const std::int32_t, 8>(i.data(), 8),
                                     std::span<const float, 13>(r.data(), 13), listed, d) !=
        casehub::DcalclFault::none)
        return;
    status = 0;
    step_count = d.steps;
    duration = d.t2;
    dt = d.dt;
    wave_use = d.ground;
    wave_max = d.factors;
    // The case manager takes the angle in degrees: the cosine and sine are of
    // the angle in radians, whatever the integration method.
    angle = d.an_kakudo;
    // Worked out in double and narrowed at the end. An angle of 90 gives a cosine of about 6e-17,
    // not exactly 0, so callers should not compare it with 0.
    const double radians = static_cast<double>(angle) * std::numbers::pi / 180.0;
    angle_cos = static_cast<float>(std::cos(radians));
    angle_sin = static_cast<float>(std::sin(radians));
}

void READ_DOUTCL_VIEW(const DynCase& c, int& status, std::int32_t& interval, std::int32_t& switch17,
                      std::int32_t& switch18, std::int32_t& switch19)
{
    ControlIntegers i{};
    ControlReals r{};
    status = 1;
    if (!read_list(c, "doutcl", i, r)) return;
    status = 0;
    interval = i[1] > 0 ? i[1] : 1;
    switch17 = int_at(i, 17);
    switch18 = int_at(i, 18);
    switch19 = int_at(i, 19);
}

void READ_PERSCL(const DynCase& c, std::array<std::int32_t, 3>& axis_flags, std::array<float, 3>& point1,
                 std::array<float, 3>& point2, float& scale, std::array<float, 4>& factors1,
                 std::array<float, 6>& factors2)
{
    // The display reader takes three separate ints. They start with the caller's flags, so a read
    // that leaves them alone hands the same values back.
    int ox = axis_flags[0], oy = axis_flags[1], oz = axis_flags[2];
    dyn::disp::READ_PERSCL(c.files, ox, oy, oz, point1, point2, scale, factors1, factors2);
    axis_flags = {ox, oy, oz};
}

void READ_DCALCL_DETAILS(const DynCase& c, DcalclDetails& d)
{
    // The result of the read is ignored on purpose: after a failure these arrays are still all
    // zero, and a present wave then gets acceleration 0.
    ControlIntegers i{};
    ControlReals r{};
    (void)read_list(c, "dcalcl", i, r);
    const auto present = [&](int kind) { return c.files.input_flag(kind) == 1 ? 1 : 0; };
    const auto name60 = [&](int kind) { return text::fixed(c.files.name(kind), 60); };
    const std::array<int, 7> flag_kinds = {5, 6, 7, 57, 58, 59, 1};
    for (std::size_t k = 0; k < 7; ++k) d.present[k] = present(flag_kinds[k]);
    d.values[0] = d.values[1] = d.values[2] = 0.0f;
    // Slot 3 + w happens to be right on all three sides: present[3..5] are the X, Y and up-down
    // waves, and their accelerations are reals 3..5.
    for (std::size_t w = 0; w < 3; ++w)
        if (d.present[3 + w] == 1) d.values[3 + w] = r[3 + w];
    // Not the order of flag_kinds: here the structure file (kind 1) comes fourth, there it comes
    // last. So names[3] is the structure while present[3] is the X wave, and one index must not be
    // used for both. Names of kinds that are not present are not written, which relies on the
    // blanks set by the constructor.
    const std::array<int, 7> name_kinds = {5, 6, 7, 1, 57, 58, 59};
    for (std::size_t k = 0; k < 7; ++k)
        if (present(name_kinds[k]) == 1) d.names[k] = name60(name_kinds[k]);
}

void MODE_FILE_NAMES(const DynCase& c, std::string& mode_name, std::string& omega_name,
                     std::array<std::int32_t, 2>& present)
{
    const std::array<int, 2> kinds = {42, 43};
    std::array<std::string*, 2> names = {&mode_name, &omega_name};
    for (std::size_t k = 0; k < 2; ++k) {
        present[k] = c.files.input_flag(kinds[k]) == 1 ? 1 : 0;
        *names[k] = present[k] == 1 ? text::fixed(c.files.name(kinds[k]), 60) : std::string(60, ' ');
    }
}

void READ_MASS_POSITIONS(const DynCase& c, const int& node_count, Vec1<std::int32_t> flags, int& status)
{
    dyn::disp::READ_MASS_NODE_FLAGS(c.files, node_count, flags, status);
}

void READ_MASS_VALUES(const DynCase& c, const int& node_count, Vec1<float> values, int& status)
{
    status = -1;
    int open = 0;
    OPEN_KIND_FILE(c, dyn::disp::KIND_MASS, MASS_LOAD_UNIT, open);
    if (open != 0) return;
    status = 0;
    // A negative node count is raised to 0 before the cast, since it would otherwise become a huge
    // unsigned number. The array size then caps it.
    const std::size_t nodes = std::min(values.size(), static_cast<std::size_t>(std::max(node_count, 0)));
    for (std::size_t j = 1; j <= nodes; ++j) values(j) = 0.0f;
    std::int32_t count = 0;
    recio::Result r = recio::try_read(MASS_LOAD_UNIT, "*", count);
    // Stops at the announced count or at the first failed read, whichever comes first. The status
    // stays 0 either way, so a file cut short still gives the values read up to there.
    for (std::int32_t k = 1; r.ok() && k <= count; ++k) {
        std::int32_t node = 0;
        float first = 0.0f, second = 0.0f;
        r = recio::try_read(MASS_LOAD_UNIT, "*", node, first, second);
        // With nodes = 5, a record for node 7 is read and dropped. If a node is listed twice, the
        // later record wins.
        if (r.ok() && node >= 1 && static_cast<std::size_t>(node) <= nodes) values(static_cast<std::size_t>(node)) = second;
    }
    (void)recio::try_close(MASS_LOAD_UNIT);
}

void READ_DYNAMIC_LOAD_CASE(const DynCase& c, const int& load, const int& node_count, Mat1<float> forces,
                            int& status, float& largest)
{
    status = -1;
    if (load < 1 || load > 3) return;
    int open = 0;
    // Load cases 1..3 are file kinds 5..7. The range test above keeps other numbers from opening a
    // file of an unrelated kind.
    OPEN_KIND_FILE(c, 4 + load, MASS_LOAD_UNIT, open);
    if (open != 0) return;
    status = 0;
    const std::size_t nodes = std::min(forces.cols(), static_cast<std::size_t>(std::max(node_count, 0)));
    for (std::size_t j = 1; j <= nodes; ++j)
        for (std::size_t k = 1; k <= 3; ++k) forces(k, j) = 0.0f;
    largest = 0.0f;
    std::int32_t count = 0;
    recio::Result r = recio::try_read(MASS_LOAD_UNIT, "*", count);
    for (std::int32_t i = 1; r.ok() && i <= count; ++i) {
        std::int32_t node = 0;
        // A record holds six values after the node number. All six are read, but the first three
        // are the forces that are stored and enter the maximum.
        std::array<float, 6> v{};
        r = recio::try_read(MASS_LOAD_UNIT, "*", node, v);
        // After a failed read this continue goes back to the loop condition, which sees r and ends
        // the loop.
        if (!r.ok() || node < 1 || static_cast<std::size_t>(node) > nodes) continue;
        for (std::size_t k = 1; k <= 3; ++k) {
            forces(k, static_cast<std::size_t>(node)) = v[k - 1];
            largest = std::max(largest, std::fabs(v[k - 1]));
        }
    }
    if (largest == 0.0f) largest = 1.0f;
    (void)recio::try_close(MASS_LOAD_UNIT);
}

void COORDINATE_MIDRANGE(const int& component, float& result, const int& node_count, Mat1<const float> node_coords)
{
    dyn::disp::NODE_COORD_CENTRE(component, result, node_count, node_coords);
}

}  // namespace dynview
