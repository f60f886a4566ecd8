// modelwork/store/structure_data.cpp, namespace mw
#include "modelwork/store/structure_data.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

#include "modelwork/store/geometry.h"
#include "modelwork/store/record_read.h"
#include "platform/text/text.h"
#include "structure/model/member_code.h"

namespace mw {

namespace {

// Reads a model's structure file and its sensor and actuator side files into the store, and writes
// the three back. load_structure drives the reading: the counts come first and leave the unit
// open, the arrays are sized from them, and READ_STRUCT_DATA reads on from that position, adds the
// side files and derives the member geometry. Bad input is thrown as recio::Error and turned into
// a report status at the entry points. When writing, WRITE_STRUCTURE_DATA must run before the two
// side-file writers, because it sets the sensor and actuator counts they print.
constexpr float SENSOR_TOLERANCE = 0.0001f;

// Raises a value that could be read but breaks a rule as the same exception a failed read raises,
// with the unit's path and record. One catch in each reader then covers both.
[[noreturn]] void refuse(int unit, const std::string& expected)
{
    throw recio::Error(unit, recio::path_of(unit), recio::record_of(unit), expected);
}

// Store numbers are 1-based, and this must come before the number is used as an index. With a
// count of 0 every number is refused.
void check_number(int unit, int number, int count, const char* what)
{
    if (number < 1 || number > count)
        refuse(unit, std::string(what) + " from 1 to " + std::to_string(count) + ", not " + std::to_string(number));
}

// Leaves an empty model after a failed read. The counts of the tables that elements refer to, such
// as n_fiber_section and n_ro_model, are not touched.
void clear_counts(ModelCounts& c)
{
    c.n_node = c.n_element = c.n_member = c.n_boundary = c.n_local_system = c.n_rotation_axis = 0;
    c.sensor_count = c.actuator_count = 0;
    c.n_element_ref = 0;
}

// These three type tests are shared by read_elements and WRITE_STRUCTURE_DATA and choose the
// layout of an element's second record. Changing one changes reading and writing together, and
// with them which files can be read.
bool is_section_pair_type(int t) { return t == 11 || t == 15 || t == 21 || t == 31; }
bool is_section_triple_type(int t) { return t == 12 || t == 22 || t == 32; }
bool is_ref_list_type(int t) { return t >= 51 && t <= 70; }

void read_elements(ModelStore& s)
{
    ModelCounts& c = s.counts;
    std::int32_t running = 0;
    std::vector<std::int32_t> refs;
    for (int e = 1; e <= c.n_element; ++e) {
        ElementRecord& r = s.element(e);
        // Cleared first because each type fills only some of the entries: type 7 sets refs[4]
        // alone, and a type without a second record may set none.
        std::fill(std::begin(r.refs), std::end(r.refs), 0);
        read_fields(STRUCT_UNIT, "*", r.m_type, std::span<float>(r.section), r.nm_type);
        r.state = 0;
        const int t = r.m_type;
        if (t == 7) {
            read_fields(STRUCT_UNIT, "(I8,4E16.8)", r.refs[4], std::span<float>(r.end_values));
        } else if (is_section_pair_type(t)) {
            read_fields(STRUCT_UNIT, "*", std::span<float>(r.end_values), r.refs[0], r.refs[1]);
            r.refs[2] = 0;
        } else if (is_section_triple_type(t)) {
            read_fields(STRUCT_UNIT, "*", std::span<float>(r.end_values), r.refs[0], r.refs[1], r.refs[2]);
        } else if (is_ref_list_type(t)) {
            std::int32_t n = 0;
            read_fields(STRUCT_UNIT, "*", n);
            // The limit is checked before the number is used as a size, so a damaged count cannot
            // ask for a huge or negative buffer.
            if (n < 0 || n > 100) refuse(STRUCT_UNIT, "a section list of 0 to 100 numbers");
            // The count stands in the same record as the list, so the record is read again from
            // its start, now with n + 1 numbers: for n = 3 the buffer takes the count and three
            // section numbers, and the copy below skips the first. The writer puts eight numbers
            // to a record, so a longer list runs on over several.
            recio::backspace(STRUCT_UNIT);
            refs.assign(std::size_t(n) + 1, 0);
            read_fields(STRUCT_UNIT, "*", refs);
            const std::int64_t need = std::int64_t(running) + n;
            // Asks for the shortfall, not the whole length: with 98 entries used, 5 to add and a
            // capacity of 100, the request is for 3. The sum is formed in 64 bits so that it
            // cannot overflow.
            while (need > c.capacity[SLOT_ELEMENT_REF])
                if (!grow_model_array(s, KIND_ELEMENT_REFS, int(need - c.capacity[SLOT_ELEMENT_REF])))
                    refuse(STRUCT_UNIT, "a section list the store can hold");
            std::copy(refs.begin() + 1, refs.end(), s.element_ref_array.begin() + running);
            // The start is stored 1-based. With 5 entries in use and n = 3, refs[0] becomes 6,
            // refs[1] 3 and running 8; the section check and the writer both subtract 1 again.
            r.refs[0] = running + 1;
            r.refs[1] = n;
            running += n;
        } else if (t == 13 || t == 33) {
            r.refs[0] = t;
        }
        if (t == 2 && (r.nm_type == 11 || r.nm_type == 12)) {
            // The model number travels as a real in section[9], so it is rounded, not truncated:
            // 3.9999 gives 4. It is kept negated in refs[0], here -4, and a number within the
            // table adds 1 to that model's values[27].
            const int ro = static_cast<int>(std::lround(r.section[9]));
            r.refs[0] = -ro;
            if (ro >= 1 && ro <= c.n_ro_model) s.ro_model_array[std::size_t(ro - 1)].values[27] += 1.0f;
        }
        r.class_value = t >= 2 && t <= 10 ? 2.0f : 1.0f;
        // Counts how often each section is named. For the pair types refs[2] was set to 0, so the
        // third step finds nothing, and a section named twice by one element adds 2.
        if (t == 11 || t == 12 || t == 15 || t == 21 || t == 22)
            for (int k = 0; k < 3; ++k) {
                const int f = r.refs[k];
                if (f >= 1 && f <= c.n_fiber_section) s.fiber_section_array[std::size_t(f - 1)].values[41] += 1.0f;
            }
    }
    c.n_element_ref = running;
}

void read_sensors(const ModelCase& mc, ModelStore& s)
{
    ModelCounts& c = s.counts;
    // The codes are cleared before the file is opened, so a model without a sensor file does not
    // keep those of an earlier read.
    for (int n = 1; n <= c.n_node; ++n) std::fill(std::begin(s.node(n).sensor), std::end(s.node(n).sensor), 0);
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_SENSORS, SIDE_UNIT, status);
    if (status != 0) return;
    try {
        std::int32_t m = 0;
        read_fields(SIDE_UNIT, "*", m);
        int matched = 0;
        for (int k = 0; k < m; ++k) {
            std::int32_t number = 0, codes[3] = {};
            float xyz[3] = {};
            read_fields(SIDE_UNIT, "*", number, std::span<std::int32_t>(codes), std::span<float>(xyz));
            auto near = [&](const NodeRecord& n) {
                return std::fabs(n.x - xyz[0]) <= SENSOR_TOLERANCE && std::fabs(n.y - xyz[1]) <= SENSOR_TOLERANCE &&
                       std::fabs(n.z - xyz[2]) <= SENSOR_TOLERANCE;
            };
            NodeRecord* found = nullptr;
            // The number in the file counts only if that node also stands at the recorded
            // coordinates. Otherwise the first node within the tolerance in each coordinate is
            // taken, so a sensor follows its position when nodes have been renumbered. A sensor
            // that fits no node is dropped and not counted.
            if (number >= 1 && number <= c.n_node && near(s.node(number))) found = &s.node(number);
            for (int n = 1; !found && n <= c.n_node; ++n)
                if (near(s.node(n))) found = &s.node(n);
            if (!found) continue;
            std::copy(std::begin(codes), std::end(codes), found->sensor);
            ++matched;
        }
        if (m < 0) c.sensor_count = 0;
        else if (m > 0) c.sensor_count = matched;
    } catch (const recio::Error&) {
        // An unreadable sensor file leaves the model without sensors.
        for (int n = 1; n <= c.n_node; ++n) std::fill(std::begin(s.node(n).sensor), std::end(s.node(n).sensor), 0);
        c.sensor_count = 0;
    }
    recio::try_close(SIDE_UNIT);
}

void read_actuators(const ModelCase& mc, ModelStore& s)
{
    ModelCounts& c = s.counts;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_ACTUATORS, SIDE_UNIT, status);
    if (status != 0) return;
    // Collected apart from the store and appended only after the whole file has been read, so an
    // error in the last line adds no actuator at all.
    std::vector<MemberRecord> read;
    try {
        std::int32_t a = 0;
        read_fields(SIDE_UNIT, "*", a);
        // Bounds the loop and the memory it can use before any line is read.
        if (a < 0 || a > 100000) refuse(SIDE_UNIT, "an actuator count from 0 to 100000");
        for (int k = 0; k < a; ++k) {
            MemberRecord m;
            std::int32_t dropped = 0, dropped2[2] = {};
            float reals[4] = {};
            // The columns must match WRITE_ACTUATOR_DATA. The leading running number is dropped,
            // and so is the second copy of stress_output and word7 that follows the code.
            read_fields(SIDE_UNIT, "(3I8,F8.2,5I8,I12,2I8,4E16.8)", dropped, m.stress_output, m.word7, m.rotation,
                        m.i_node, m.j_node, m.element, m.elastic, m.group, m.code, std::span<std::int32_t>(dropped2),
                        std::span<float>(reals));
            m.rigid_zone[0] = reals[0];
            m.rigid_zone[1] = reals[1];
            m.value12 = reals[2];
            m.value13 = reals[3];
            // Element 0 is accepted because the writer puts 0 there for every actuator. Node
            // numbers must be real ones, since member_geometry and later code look the nodes up.
            if (m.i_node < 1 || m.i_node > c.n_node || m.j_node < 1 || m.j_node > c.n_node || m.element < 0 ||
                m.element > c.n_element)
                refuse(SIDE_UNIT, "an actuator between nodes of the model");
            read.push_back(m);
        }
    } catch (const recio::Error&) {
        // An unreadable actuator file leaves the model without actuators.
        read.clear();
    }
    recio::try_close(SIDE_UNIT);
    for (const MemberRecord& m : read) {
        if (model_array_full(s, KIND_MEMBERS, 1) && !grow_model_array(s, KIND_MEMBERS, 1)) break;
        // The count before the increment is the index of the next free slot: with 12 members the
        // actuator goes to index 12 and becomes member 13. Actuators thus follow the members of
        // the structure file.
        s.member_array[std::size_t(c.n_member)] = m;
        ++c.n_member;
    }
}

}  // namespace

void member_geometry(ModelStore& s, int member)
{
    const ModelCounts& c = s.counts;
    MemberRecord& m = s.member(member);
    // A member with an end outside the nodes is left as it is, because neither a length nor a
    // rotation can be formed for it.
    if (m.i_node < 1 || m.i_node > c.n_node || m.j_node < 1 || m.j_node > c.n_node) return;
    const NodeRecord& i = s.node(m.i_node);
    const NodeRecord& j = s.node(m.j_node);
    const float dx = j.x - i.x, dy = j.y - i.y, dz = j.z - i.z;
    const float length = std::sqrt(dx * dx + dy * dy + dz * dz);
    UPDATE_MEMBER_ROTATION(member, s.node_array, s.member_array);
    float clear = length;
    if (m.element >= 1 && m.element <= c.n_element) {
        const ElementRecord& e = s.element(m.element);
        // The first two end values of the element are taken off the length: 6.0 with 0.3 and 0.4
        // leaves 5.3. A member without an element keeps its full length.
        clear = length - e.end_values[0] - e.end_values[1];
    }
    m.clear_length[0] = m.clear_length[1] = clear;
}

// On success the unit stays open just behind the counts line, and the caller must go on with
// READ_STRUCT_DATA or close it. On failure the counts are 0 and the report holds the status of the
// open, or 3 for content that cannot be accepted.
void READ_STRUCT_COUNTS(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    ModelCounts& c = s.counts;
    int status = 0;
    OPEN_PROJECT_FILE(mc, KIND_STRUCT, STRUCT_UNIT, status);
    if (status != 0) {
        clear_counts(c);
        report.status = status;
        return;
    }
    try {
        std::int32_t t = 0;
        read_fields(STRUCT_UNIT, "*", t);
        if (t < 0 || t > MAX_TITLE_LINES) refuse(STRUCT_UNIT, "a title count from 0 to 8");
        s.structure_title.clear();
        for (int k = 0; k < t; ++k) {
            std::string line;
            const recio::Result r = recio::try_read_line(STRUCT_UNIT, line);
            if (!r.ok()) refuse(STRUCT_UNIT, "a title line");
            // Padded to the title width, never cut: a longer line the
            // file holds goes back to it whole when the model is written.
            s.structure_title.push_back(line.size() >= TITLE_WIDTH ? line : text::fixed(line, TITLE_WIDTH));
        }
        c.title_count = t;
        std::string line;
        if (!recio::try_read_line(STRUCT_UNIT, line).ok()) refuse(STRUCT_UNIT, "the counts line");
        line = text::fixed(line, 200);
        // A line of five counts reads a sixth, the rotations, as 0.
        std::size_t p = text::rtrim(line).size();
        // Blanks are trimmed and a 0 appended, so five counts get a sixth: "10 5 8 2 1" is read as
        // 10, 5, 8, 2, 1, 0. A line that already has six is unaffected, because only six values
        // are taken.
        line = line.substr(0, p) + "  0";
        std::int32_t v[6] = {};
        std::span<std::int32_t> counts(v);
        if (!recio::try_read_string(line, "*", counts).ok())
            refuse(STRUCT_UNIT, "six counts on the counts line");
        for (std::int32_t x : v)
            if (x < 0) refuse(STRUCT_UNIT, "counts of 0 or more");
        // Every node, local system, restraint, element, member and rotation
        // takes a record of its own at least: counts the file cannot hold
        // are refused before the store is sized for them.
        const long long needed = 0LL + v[0] + v[1] + v[2] + v[3] + v[4] + v[5];
        // Taken before the counting moves the unit on. It names the counts line in the error and
        // is the place to return to, so that the next read gets the first node line.
        const long counts_record = recio::record_of(STRUCT_UNIT);
        const long long present = recio::count_records(STRUCT_UNIT, needed);
        if (present < needed)
            throw recio::Error(STRUCT_UNIT, recio::path_of(STRUCT_UNIT), counts_record,
                               "counts the file can hold: they name " + std::to_string(needed) +
                                   " records, the file holds " + std::to_string(present) + " after them");
        casehub::back_to_record(STRUCT_UNIT, counts_record);
        // These six are stored only once every test has passed, so the arrays are never sized from
        // counts that were refused.
        c.n_node = v[0];
        c.n_element = v[1];
        c.n_member = v[2];
        c.n_boundary = v[3];
        c.n_local_system = v[4];
        c.n_rotation_axis = v[5];
    } catch (const recio::Error& e) {
        clear_counts(c);
        recio::try_close(STRUCT_UNIT);
        report.status = 3;
        report.message = e.what();
    }
}

// Expects the unit where READ_STRUCT_COUNTS left it and arrays sized for its counts. The sections
// have no headings in the file, so they must be read in exactly this order: nodes, local systems,
// restraints, elements, members, rotations. A failure gives status 3 and does not throw.
void READ_STRUCT_DATA(const ModelCase& mc, ModelStore& s, ReadReport& report)
{
    report = {};
    ModelCounts& c = s.counts;
    try {
        for (int k = 0; k < c.n_node; ++k) {
            std::int32_t number = 0, group = 0;
            float xyz[3] = {};
            read_fields(STRUCT_UNIT, "*", number, std::span<float>(xyz), group);
            // A node line with a number outside the range is passed over but still uses up one of
            // the n_node lines; the sections below refuse such a number instead.
            if (number < 1 || number > c.n_node) continue;
            NodeRecord& n = s.node(number);
            n.x = xyz[0];
            n.y = xyz[1];
            n.z = xyz[2];
            n.rigid_group = group;
        }
        // The file lists only nodes that have a local system, so all nodes get zeros first. The
        // restraints below are reset for the same reason.
        for (int n = 1; n <= c.n_node; ++n) std::fill(std::begin(s.node(n).local_axis), std::end(s.node(n).local_axis), 0.0f);
        for (int k = 0; k < c.n_local_system; ++k) {
            std::int32_t number = 0;
            float v[3] = {};
            read_fields(STRUCT_UNIT, "*", number, std::span<float>(v));
            check_number(STRUCT_UNIT, number, c.n_node, "a node number");
            std::copy(std::begin(v), std::end(v), s.node(number).local_axis);
        }
        for (int n = 1; n <= c.n_node; ++n) {
            s.node(n).boundary_flag = 0;
            std::fill(std::begin(s.node(n).fixity), std::end(s.node(n).fixity), 0);
        }
        for (int k = 0; k < c.n_boundary; ++k) {
            std::int32_t number = 0, f[6] = {};
            read_fields(STRUCT_UNIT, "*", number, std::span<std::int32_t>(f));
            check_number(STRUCT_UNIT, number, c.n_node, "a node number");
            NodeRecord& n = s.node(number);
            std::copy(std::begin(f), std::end(f), n.fixity);
            // Derived from the six fixities, so it has to follow the copy; the file holds no flag
            // of its own.
            n.boundary_flag = BOUNDARY_TYPE(n.fixity);
        }
        // Needs the node coordinates, against which sensors are matched. It reads through
        // SIDE_UNIT, so the position in the structure file is kept for the elements that follow.
        read_sensors(mc, s);
        read_elements(s);
        for (int k = 0; k < c.n_member; ++k) {
            std::int32_t number = 0, v[8] = {};
            float reals[4] = {};
            read_fields(STRUCT_UNIT, "*", number, std::span<std::int32_t>(v), std::span<float>(reals));
            check_number(STRUCT_UNIT, number, c.n_member, "a member number");
            check_number(STRUCT_UNIT, v[0], c.n_node, "an i-end node number");
            check_number(STRUCT_UNIT, v[1], c.n_node, "a j-end node number");
            // Element 0 is allowed and means a member without an element. check_number is called
            // only for a number already known to be bad, to raise its message.
            if (v[2] < 0 || v[2] > c.n_element) check_number(STRUCT_UNIT, v[2], c.n_element, "an element number");
            MemberRecord& m = s.member(number);
            m.i_node = v[0];
            m.j_node = v[1];
            m.element = v[2];
            m.elastic = v[3];
            m.group = v[4];
            m.code = v[5];
            m.stress_output = v[6];
            m.word7 = v[7];
            m.rigid_zone[0] = reals[0];
            m.rigid_zone[1] = reals[1];
            m.value12 = reals[2];
            m.value13 = reals[3];
            m.state = 0;
            // Only rotated members have a line in the last section, so 0 is the value for the
            // others.
            m.rotation = 0.0f;
            // Relies on the elements having been read already. Element 0 is left out because there
            // is no record to count on.
            if (m.element >= 1) s.element(m.element).member_count += 1;
        }
        for (int k = 0; k < c.n_rotation_axis; ++k) {
            std::int32_t number = 0;
            float angle = 0.0f;
            read_fields(STRUCT_UNIT, "*", number, angle);
            check_number(STRUCT_UNIT, number, c.n_member, "a member number");
            s.member(number).rotation = angle;
        }
    } catch (const recio::Error& e) {
        recio::try_close(STRUCT_UNIT);
        report.status = 3;
        report.message = e.what();
        alloc_model_arrays(s, -1);
        alloc_model_arrays(s, 0);
        return;
    }
    recio::try_close(STRUCT_UNIT);
    // Runs after the file's own members are in place, since it appends behind them. Kinds and
    // geometry come last because n_member has grown by then, and the actuators need both as well.
    read_actuators(mc, s);
    SET_MEMBER_KINDS(c.n_member, s.member_array);
    for (int m = 1; m <= c.n_member; ++m) member_geometry(s, m);
}

void load_structure(const ModelCase& c, ModelStore& s, ReadReport& report)
{
    alloc_model_arrays(s, -1);
    init_growth_steps(s.counts);
    READ_STRUCT_COUNTS(c, s, report);
    // Runs even when the counts could not be read. They are 0 in that case, and the store is set
    // up for an empty model before the status is looked at.
    if (alloc_model_arrays(s, 0) != 0) {
        // READ_STRUCT_COUNTS may have left the unit open, and READ_STRUCT_DATA, which would close
        // it, is not reached on this path.
        recio::try_close(STRUCT_UNIT);
        alloc_model_arrays(s, -1);
        init_growth_steps(s.counts);
        alloc_model_arrays(s, 0);
        report.status = 4;
        report.message = "the model is too large for the memory at hand";
        return;
    }
    if (report.status != 0) return;
    READ_STRUCT_DATA(c, s, report);
}

// ---- writing ----------------------------------------------------------------

namespace {

bool any_nonzero(std::span<const float> v)
{
    return std::any_of(v.begin(), v.end(), [](float x) { return x != 0.0f; });
}
// A positive fixity counts here as well as -1. It restrains nothing by itself, but the node still
// needs its line in the file or the tie would be lost.
bool restrained(const std::array<std::int32_t, 6>& f)
{
    return std::any_of(f.begin(), f.end(), [](int x) { return x != 0; });
}
bool has_sensor(const NodeRecord& r) { return r.sensor[0] != 0 || r.sensor[1] != 0 || r.sensor[2] != 0; }

}  // namespace

namespace {
// A fixity's restraint; a positive fixity ties the freedom to the others
// of its number (identical displacements), which restrains nothing.
constexpr std::int32_t RESTRAINED = -1;
}  // namespace

// The order is u, v, w, rx, ry, rz. Flag 1 marks v, rx and rz, which leaves a frame in the xz
// plane its own freedoms; flag 2 marks u, ry and rz for the yz plane. Any other flag marks none.
std::array<bool, 6> out_of_plane_freedoms(int plane_frame_flag)
{
    if (plane_frame_flag == 1) return {false, true, false, true, false, true};
    if (plane_frame_flag == 2) return {true, false, false, false, true, true};
    return {};
}

std::array<std::int32_t, 6> written_fixity(const NodeRecord& r, int plane_frame_flag)
{
    std::array<std::int32_t, 6> f;
    std::copy(std::begin(r.fixity), std::end(r.fixity), f.begin());
    // A node with any fixity of its own is written unchanged. Only a wholly free node gets the
    // plane's restraints: with flag 1 its line reads 0 -1 0 -1 0 -1. The record in the store is
    // not altered.
    if (restrained(f)) return f;
    const std::array<bool, 6> out = out_of_plane_freedoms(plane_frame_flag);
    for (std::size_t d = 0; d < f.size(); ++d) f[d] = out[d] ? RESTRAINED : 0;
    return f;
}

// Undoes what written_fixity adds, for a model read back from a file. Only a node whose six
// fixities equal the plane's pattern exactly is freed; one more or one fewer restraint keeps it as
// it is. The pattern alone decides, and the next write produces the same line again.
void FREE_PLANE_FRAME_NODES(ModelStore& s)
{
    const std::array<bool, 6> out = out_of_plane_freedoms(s.counts.plane_frame_flag);
    if (std::none_of(out.begin(), out.end(), [](bool b) { return b; })) return;
    const int n = std::min<int>(s.counts.n_node, int(s.node_array.size()));
    for (int k = 0; k < n; ++k) {
        NodeRecord& r = s.node_array[std::size_t(k)];
        bool plane_only = true;
        for (std::size_t d = 0; d < out.size(); ++d)
            plane_only = plane_only && (r.fixity[d] == (out[d] ? RESTRAINED : 0));
        if (!plane_only) continue;
        std::fill(std::begin(r.fixity), std::end(r.fixity), 0);
        r.boundary_flag = 0;
    }
}

// Starts with the counts line; the title lines that the reader expects before it are not written
// here. The store is not const because the sensor and actuator counts are updated on the way.
void WRITE_STRUCTURE_DATA(const int& unit, ModelStore& s)
{
    ModelCounts& c = s.counts;
    // The totals are taken in a pass of their own because the counts line precedes the sections.
    // Each section below must use the same test as its total, or the reader would lose its place
    // in the file.
    int sensors = 0, actuators = 0, locals = 0, restrained_nodes = 0, rotated = 0;
    for (int n = 1; n <= c.n_node; ++n) {
        const NodeRecord& r = s.node(n);
        if (has_sensor(r)) ++sensors;
        if (any_nonzero(r.local_axis)) ++locals;
        if (restrained(written_fixity(r, c.plane_frame_flag))) ++restrained_nodes;
    }
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (is_actuator(r)) ++actuators;
        else if (r.rotation != 0.0f) ++rotated;
    }
    c.sensor_count = sensors;
    c.actuator_count = actuators;
    // Actuators go to their own file, so they are taken off: 12 members with 2 actuators are
    // announced as 10.
    recio::write(unit, "(7I8)", c.n_node, c.n_element, c.n_member - actuators, restrained_nodes, locals, rotated);
    for (int n = 1; n <= c.n_node; ++n) {
        const NodeRecord& r = s.node(n);
        recio::write(unit, "(I8,3F14.4,I8)", n, r.x, r.y, r.z, r.rigid_group);
    }
    if (locals != 0)
        for (int n = 1; n <= c.n_node; ++n) {
            const NodeRecord& r = s.node(n);
            if (any_nonzero(r.local_axis)) recio::write(unit, "(I8,3F14.4)", n, std::span<const float>(r.local_axis));
        }
    if (restrained_nodes != 0)
        for (int n = 1; n <= c.n_node; ++n) {
            const std::array<std::int32_t, 6> f = written_fixity(s.node(n), c.plane_frame_flag);
            if (restrained(f)) recio::write(unit, "(10I8)", n, std::span<const std::int32_t>(f));
        }
    std::vector<std::int32_t> list;
    for (int e = 1; e <= c.n_element; ++e) {
        ElementRecord& r = s.element(e);
        const int t = r.m_type;
        recio::write(unit, "(I8,13E16.8,I8)", r.m_type, std::span<const float>(r.section), r.nm_type);
        if (t == 7) {
            recio::write(unit, "(I8,4E16.8)", r.refs[4], std::span<const float>(r.end_values));
        } else if (is_section_pair_type(t)) {
            recio::write(unit, "(4E16.8,2I8)", std::span<const float>(r.end_values), r.refs[0], r.refs[1]);
            r.refs[2] = 0;
        } else if (is_section_triple_type(t)) {
            recio::write(unit, "(4E16.8,3I8)", std::span<const float>(r.end_values), r.refs[0], r.refs[1], r.refs[2]);
        } else if (is_ref_list_type(t)) {
            // Rebuilds the record in the form the reader expects, the count first and then the
            // numbers. A negative length is written as an empty list, and a position outside the
            // used part of the array as 0, so the count always matches the numbers that follow.
            const int n = std::max(0, r.refs[1]);
            list.assign(1, n);
            for (int k = 0; k < n; ++k) {
                const std::int64_t at = std::int64_t(r.refs[0]) - 1 + k;
                list.push_back(at >= 0 && at < c.n_element_ref ? s.element_ref_array[std::size_t(at)] : 0);
            }
            recio::write(unit, "(8I10)", std::span<const std::int32_t>(list));
        }
    }
    // The reader refuses a member number above the announced count, and that count leaves out the
    // actuators. Members are therefore written under these file numbers and not under their store
    // numbers, and the rotation lines must use the same list to reach the right members.
    const std::vector<int> number = file_member_numbers(s);
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (is_actuator(r)) continue;
        recio::write(unit, "(6I8,I12,2I8,4E16.8)", number[std::size_t(m - 1)], r.i_node, r.j_node, r.element, r.elastic, r.group, r.code,
                     r.stress_output, r.word7, r.rigid_zone[0], r.rigid_zone[1], r.value12, r.value13);
    }
    if (rotated != 0)
        for (int m = 1; m <= c.n_member; ++m) {
            const MemberRecord& r = s.member(m);
            if (!is_actuator(r) && r.rotation != 0.0f)
                recio::write(unit, "(I8,F12.5)", number[std::size_t(m - 1)], r.rotation);
        }
}

void WRITE_SENSOR_DATA(const int& unit, const ModelStore& s)
{
    const ModelCounts& c = s.counts;
    recio::write(unit, "(2I8)", c.sensor_count);
    int written = 0;
    for (int n = 1; n <= c.n_node; ++n) {
        const NodeRecord& r = s.node(n);
        if (!has_sensor(r)) continue;
        recio::write(unit, "(I8,3I10,3F12.3)", n, std::span<const std::int32_t>(r.sensor), r.x, r.y, r.z);
        ++written;
    }
    // A closing line of totals. read_sensors stops after the announced number of sensor lines and
    // does not read it.
    recio::write(unit, "(10I8)", c.sensor_count, written, c.n_node);
}

void WRITE_ACTUATOR_DATA(const int& unit, const ModelStore& s)
{
    const ModelCounts& c = s.counts;
    recio::write(unit, "(I8)", c.actuator_count);
    int number = 0;
    for (int m = 1; m <= c.n_member; ++m) {
        const MemberRecord& r = s.member(m);
        if (!is_actuator(r)) continue;
        ++number;
        // Every actuator is written with element 0 and group 99, whatever its record holds. The
        // zero passed below likewise stands in the place of value12, so that value is not carried
        // over to the next read.
        const std::int32_t element = 0, group = 99;
        const float zero = 0.0f;
        recio::write(unit, "(3I8,F8.2,5I8,I12,2I8,4E16.8)", number, r.stress_output, r.word7, r.rotation, r.i_node,
                     r.j_node, element, r.elastic, group, r.code, r.stress_output, r.word7, r.rigid_zone[0],
                     r.rigid_zone[1], zero, r.value13);
    }
}

}  // namespace mw
