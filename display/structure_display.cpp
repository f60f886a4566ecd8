/*
 * Reads the structure file in one forward pass and derives what the display needs: centred
 * coordinates, support kinds, member axes and clear lengths. READ_STRUCT_COUNTS leaves the unit
 * open behind the counts line, and the structure reads carry on from there and close it, so the
 * calls must come in that order. The static and dynamic programs share read_structure and
 * read_elements; a non-null StaticDisplayModel pointer selects the static rules. A failed record
 * is logged, the first fault is kept for the caller, and the later groups are skipped.
 * READ_ARBITRARY_ITEM_LISTS opens the file afresh to fill a list sized from the length the first
 * pass counted.
 */
#include "display/structure_display.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/display_log.h"
#include "display/member_axes.h"
#include "display/static_display_model.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace dyn::disp {

namespace {

// The coordinate pair also serves the local-coordinate and boundary groups, and the member pair
// the rotation records, so the log line alone does not tell which of these groups failed.
const char* const COORD_SHORT = " 構造用データ（座標）が不足している";
const char* const COORD_WRONG = " 構造用データ（座標）が間違っている。";
const char* const IMPERF_SHORT = " 構造用データ（初期不整）が不足している";
const char* const IMPERF_WRONG = " 構造用データ（初期不整）が間違っている。";
const char* const ELEM_SHORT = " 構造用データ（要素）が不足している";
const char* const ELEM_WRONG = " 構造用データ（要素）が間違っている。";
const char* const MEMB_SHORT = " 構造用データ（部材）が不足している";
const char* const MEMB_WRONG = " 構造用データ（部材）が間違っている。";

// The first fault of one read of the structure file: the log line the
// display log got and where it stood (file, record, what was expected).
thread_local std::string* first_fault = nullptr;

void note_fault(const char* line, const std::string& where)
{
    // Only an empty string is written, so a later fault cannot replace the first. The pointer is
    // null when the caller asked for no fault text.
    if (first_fault && first_fault->empty()) *first_fault = std::string(line) + "\n" + where;
}

// Logs the line of a failed read: `shortage` at end of file, `wrong` else.
bool failed(const recio::Result& r, const char* shortage, const char* wrong)
{
    // True means the read failed, so callers can log and leave in a single condition.
    if (r.ok()) return false;
    const char* line = r.end() ? shortage : wrong;
    log_line(line);
    note_fault(line, r.message);
    return true;
}

// A record of unit 5 whose number, real or count is outside what the file's
// counts allow: logged as a wrong record, with where it stands.
bool refused(const char* wrong, const std::string& expected)
{
    // The error object is built only for its text, file and record included, and is not thrown.
    // The function returns true in every case so that it can stand behind && in the condition that
    // leads to a return.
    const recio::Error e(STRUCT_UNIT, recio::path_of(STRUCT_UNIT), recio::record_of(STRUCT_UNIT), expected);
    log_line(wrong);
    log_line(e.what());
    note_fault(wrong, e.what());
    return true;
}

bool finite3(const std::array<float, 3>& v)
{
    return std::isfinite(v[0]) && std::isfinite(v[1]) && std::isfinite(v[2]);
}

bool in_range(std::int32_t k, std::int32_t n)
{
    return k >= 1 && k <= n;
}

// A negative k would wrap to a huge index, so numbers taken from the file pass in_range before
// they come here.
std::size_t at(std::int32_t k)
{
    return static_cast<std::size_t>(k);
}

// A count followed by that many integers, free-format over as many lines as
// they need (an arbitrary model's section list).
recio::Result read_counted_list(int unit, std::int32_t& count, std::vector<std::int32_t>& list)
{
    list.clear();
    bool have_count = false;
    // The count is first looked at once have_count is true, as the caller's value may be anything
    // before that. Blank lines give no tokens and simply lead to the next line. For "3 5 0"
    // followed by "7" the count is 3 and the list 5, 0, 7.
    while (!have_count || static_cast<std::int32_t>(list.size()) < count) {
        std::string line;
        recio::Result r = recio::try_read_line(unit, line);
        if (!r.ok()) return r;
        std::size_t i = 0;
        while (i < line.size()) {
            while (i < line.size() && (line[i] == ' ' || line[i] == ',' || line[i] == '\t' || line[i] == '\r')) ++i;
            if (i >= line.size()) break;
            std::size_t j = i;
            while (j < line.size() && line[j] != ' ' && line[j] != ',' && line[j] != '\t' && line[j] != '\r') ++j;
            const std::string token = line.substr(i, j - i);
            i = j;
            char* end = nullptr;
            errno = 0;
            const long v = std::strtol(token.c_str(), &end, 10);
            // long may be wider than 32 bits, so the range is tested as well as errno; without it
            // a large number would be cut silently by the cast.
            if (*end != '\0' || errno != 0 || v < INT32_MIN || v > INT32_MAX)
                return {recio::IoStat::Error, "not an integer: " + token};
            if (!have_count) {
                count = static_cast<std::int32_t>(v);
                have_count = true;
                // Checked before any item is stored, so a wrong count cannot make the loop read on
                // through the rest of the file.
                if (count < 0 || count > MAX_ELEMENT_LIST)
                    return {recio::IoStat::Error, "list length out of range: " + token};
            } else if (static_cast<std::int32_t>(list.size()) < count) {
                // Integers behind the last counted one on the same line are dropped, though they
                // must still parse as integers.
                list.push_back(static_cast<std::int32_t>(v));
            }
        }
        if (have_count && count == 0) break;
    }
    return {};
}

void close_struct()
{
    (void)recio::try_close(STRUCT_UNIT);
}

// Zero is allowed, since a group may be empty; the upper limit bounds the array sizes later
// computed from these counts.
bool counts_in_range(std::initializer_list<int> counts)
{
    for (int k : counts)
        if (k < 0 || k > MAX_DISPLAY_COUNT) return false;
    return true;
}

// Step 5: the initial imperfection, all or nothing.
void apply_imperfection(const DisplayCase& c, DisplayModel& md, float amplitude)
{
    int error = 0;
    OPEN_KIND_FILE(c, KIND_INIDIS, INIDIS_UNIT, error);
    // Without a file that opens, the coordinates stay as they are and the read of the structure
    // goes on.
    if (error != 0) return;
    const std::size_t n = static_cast<std::size_t>(md.node_count);
    // The offsets are gathered apart from the model, so a record that fails halfway leaves every
    // node where it was.
    std::vector<float> offsets(3 * n, 0.0f);
    std::int32_t k = 0;
    recio::Result r = recio::try_read(INIDIS_UNIT, "*", k);
    for (std::int32_t i = 1; r.ok() && i <= k; ++i) {
        std::int32_t node = 0;
        std::array<float, 3> d{};
        r = recio::try_read(INIDIS_UNIT, "*", node, d);
        if (!r.ok() || !in_range(node, md.node_count)) continue;
        // Assigned and not added: if a node is listed twice, its last record counts. Nodes without
        // a record keep an offset of 0.
        for (std::size_t c3 = 0; c3 < 3; ++c3) offsets[3 * (at(node) - 1) + c3] = d[c3] * amplitude;
    }
    (void)recio::try_close(INIDIS_UNIT);
    if (failed(r, IMPERF_SHORT, IMPERF_WRONG)) return;
    for (std::size_t j = 1; j <= n; ++j)
        for (std::size_t c3 = 1; c3 <= 3; ++c3) md.node_xyz(c3, j) += offsets[3 * (j - 1) + c3 - 1];
}

bool read_elements(DisplayModel& md, std::vector<float>& rigid, StaticDisplayModel* st);

}  // namespace

int section_position_count(int layout_kind)
{
    return section_points_of(layout_kind);
}

void SKIP_STRUCT_TITLES(int& status)
{
    // Stays 1 until the last title line is read, so each early return reports a failure.
    status = 1;
    std::int32_t t = 0;
    recio::Result r = recio::try_read(STRUCT_UNIT, "*", t);
    for (std::int32_t i = 1; r.ok() && i <= t; ++i) {
        std::string title;
        r = recio::try_read_line(STRUCT_UNIT, title);
    }
    if (failed(r, " 構造用データ（タイトル）が不足している", " 構造用データ（タイトル）が間違っている。")) return;
    status = 0;
}

void READ_STRUCT_COUNTS_LINE(int& n, int& e, int& m, int& b, int& l, int& r, int& status)
{
    status = 1;
    std::string line;
    recio::Result res = recio::try_read_line(STRUCT_UNIT, line);
    if (res.ok()) {
        // A line of five values reads R = 0: a 0 two blanks after the last value.
        std::string text(text::rtrim(line.substr(0, std::min<std::size_t>(line.size(), 200))));
        // Added after the cut at 200 characters, so the cut cannot remove it. For "120 95 95 8 0"
        // it becomes the sixth value; a line that already has six values fills v before it is
        // reached.
        text += "  0";
        std::array<std::int32_t, 6> v{};
        res = recio::try_read_string(text, "*", v);
        // The values are tested before any is handed out, so on failure the caller's six counts
        // keep what they held.
        if (res.ok() && !counts_in_range({v[0], v[1], v[2], v[3], v[4], v[5]}))
            res = {recio::IoStat::Error, "count out of range"};
        if (res.ok()) {
            n = v[0]; e = v[1]; m = v[2]; b = v[3]; l = v[4]; r = v[5];
            status = 0;
            return;
        }
    }
    log_line(res.end() ? " 構造用データ（件数）が不足している" : " 構造用データ（件数）が間違っている。");
}

// On success the unit stays open at the first coordinate record, where read_structure starts. On
// failure it is closed and the counts are unchanged; no status is returned, so a caller can tell
// only from the counts it set beforehand.
void READ_STRUCT_COUNTS(const DisplayCase& c, int& n, int& e, int& m, int& b, int& l, int& r)
{
    int error = 0;
    OPEN_KIND_FILE(c, KIND_STRUCT, STRUCT_UNIT, error);
    if (error != 0) {
        log_line(" Structure file is unreadable state ");
        return;
    }
    int status = 0;
    SKIP_STRUCT_TITLES(status);
    if (status == 0) READ_STRUCT_COUNTS_LINE(n, e, m, b, l, r, status);
    if (status != 0) close_struct();
}

void READ_ELEMENTS_DISPLAY(DisplayModel& md, std::vector<float>& rigid)
{
    // A null pointer selects the dynamic rules. The unit must stand at the first element record,
    // and the success flag is dropped here, a failure being logged already.
    read_elements(md, rigid, nullptr);
}

namespace {

// False when a record failed (logged): the elements after it are not read.
bool read_elements(DisplayModel& md, std::vector<float>& rigid, StaticDisplayModel* st)
{
    if (st) st->arb_list_length = 0;
    // Two values per element, i end then j end. They stay 0 for types whose records give no rigid
    // zones and for elements behind a failed record.
    rigid.assign(2 * static_cast<std::size_t>(std::max(md.element_count, 0)), 0.0f);
    for (std::int32_t e = 1; e <= md.element_count; ++e) {
        std::int32_t m_type = 0, last = 0;
        std::array<float, 13> values{};
        recio::Result r = recio::try_read(STRUCT_UNIT, "*", m_type, values, last);
        if (failed(r, ELEM_SHORT, ELEM_WRONG)) return false;

        std::int32_t section = 0;
        std::array<std::int32_t, 5> refs{};
        float ri = 0.0f, rj = 0.0f;
        // These types have a second record. The type lists here and in READ_ARBITRARY_ITEM_LISTS
        // must agree, because each pass has to consume the same records; a type handled in only
        // one of them would put every later record out of step.
        if (m_type == 11 || m_type == 15 || m_type == 21 || m_type == 31 || m_type == 12 || m_type == 22 ||
            m_type == 32) {
            std::array<float, 4> reals{};
            std::array<std::int32_t, 3> ints{};
            const bool three = m_type == 12 || m_type == 22 || m_type == 32;
            if (three)
                r = recio::try_read(STRUCT_UNIT, "*", reals, ints);
            else
                r = recio::try_read(STRUCT_UNIT, "*", reals, ints[0], ints[1]);
            if (failed(r, ELEM_SHORT, ELEM_WRONG)) return false;
            // The third and fourth reals are the rigid zones at the i and j ends; the first two
            // are read only to get past them.
            ri = reals[2];
            rj = reals[3];
            // The static programs keep the first integer (the fibre section
            // their solid scene reads); the dynamic one the last.
            section = st ? ints[0] : (three ? ints[2] : ints[1]);
            std::copy(ints.begin(), ints.end(), refs.begin());
        } else if (m_type == 7) {
            std::int32_t i1 = 0;
            std::array<float, 4> reals{};
            r = recio::try_read(STRUCT_UNIT, "*", i1, reals);
            if (failed(r, ELEM_SHORT, ELEM_WRONG)) return false;
            ri = reals[2];
            rj = reals[3];
            refs[0] = i1;
        } else if (m_type >= 51 && m_type <= 70) {
            std::int32_t count = 0;
            std::vector<std::int32_t> list;
            r = read_counted_list(STRUCT_UNIT, count, list);
            if (failed(r, ELEM_SHORT, ELEM_WRONG)) return false;
            if (st) {
                // The static programs hold an element's list in 100 numbers:
                // a longer list is read whole and its first 100 kept.
                if (list.size() > STATIC_ELEMENT_LIST) list.resize(STATIC_ELEMENT_LIST);
                // The slice is a 1-based start and a length. With lists of 3 and 2 items, the
                // first element gets 1 and 3, the second 4 and 2, and the total becomes 5.
                refs[0] = st->arb_list_length + 1;
                refs[1] = count;
                st->arb_list_length += count;
            }
            // The last nonzero item is taken as the section: 4, 7, 0 gives 7. If every item is 0
            // the first one stands, which is 0 too.
            section = list.empty() ? 0 : list.front();
            for (auto it = list.rbegin(); it != list.rend(); ++it)
                if (*it != 0) {
                    section = *it;
                    break;
                }
        }
        const std::size_t k = at(e);
        md.element_model_type(k) = m_type;
        md.element_class(k) = m_type >= 2 && m_type <= 10 ? 2 : 1;
        md.element_layout_kind(k) = point_pattern_of(m_type);
        md.element_section_no(k) = section;
        if (st) {
            st->elem_model_no(k) = last;
            for (std::size_t w = 1; w <= 5; ++w) st->section_refs(w, k) = refs[w - 1];
        }
        // A capacity that is not above 0, NaN included, is replaced by 1, and the flag below tells
        // whether all three were really given. For 250, 0 and 80 the stored values are 250, 1 and
        // 80, and the flag is 0.
        const float np = values[10] > 0.0f ? values[10] : 1.0f;
        const float mpy = values[11] > 0.0f ? values[11] : 1.0f;
        const float mpz = values[12] > 0.0f ? values[12] : 1.0f;
        md.element_capacities_given(k) = values[10] > 0.0f && values[11] > 0.0f && values[12] > 0.0f ? 1 : 0;
        // The layout kind set above decides how many rows are filled: two for pattern 1, three for
        // pattern 3. Any further rows are left untouched.
        for (int p = 1; p <= section_position_count(md.element_layout_kind(k)); ++p) {
            md.element_np(at(p), k) = np;
            md.element_mpy(at(p), k) = mpy;
            md.element_mpz(at(p), k) = mpz;
        }
        rigid[2 * (k - 1)] = ri;
        rigid[2 * (k - 1) + 1] = rj;
    }
    return true;
}

// Expects the unit open behind the counts line and the arrays of md already sized, and closes the
// unit whether or not a group failed. The derived values at the end are computed after a failure
// too, from whatever was stored by then.
void read_structure(const DisplayCase& c, DisplayModel& md, const std::array<int, 3>& origin_options,
                    const int& imperfection_switch, const float& imperfection_amplitude, StaticDisplayModel* st,
                    std::array<float, 3>* centres = nullptr, std::vector<float>* rolls = nullptr)
{
    if (centres) centres->fill(0.0f);
    const std::int32_t n = md.node_count, mc = md.member_count;
    // A group that fails leaves the file's position inside it: the groups
    // after it are not read (their records would be read out of step), so
    // that no number of another group's record names a node, an element or
    // a member.
    bool stopped = false;
    // Steps 1 to 4; a failure skips the rest of them.
    [&] {
        // Set at the start and cleared only at the end, so every return in between leaves the
        // later groups unread.
        stopped = true;
        for (std::int32_t i = 1; i <= n; ++i) {
            std::int32_t node = 0, extra = 0;
            std::array<float, 3> x{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", node, x, extra), COORD_SHORT, COORD_WRONG)) return;
            // An infinite coordinate would make the centre below infinite and so spoil that axis
            // for all nodes.
            if (!finite3(x) && refused(COORD_WRONG, "finite coordinates")) return;
            // The record has been read whole, so an unknown node number is skipped without losing
            // the place in the file.
            if (!in_range(node, n)) continue;
            for (std::size_t k = 0; k < 3; ++k) md.node_xyz(k + 1, at(node)) = x[k];
        }
        for (std::size_t k = 1; k <= 3; ++k) {
            if (origin_options[k - 1] == 1 || n <= 0) continue;
            float lo = 1000000.0f, hi = -1000000.0f;
            for (std::size_t j = 1; j <= at(n); ++j) {
                lo = std::min(lo, md.node_xyz(k, j));
                hi = std::max(hi, md.node_xyz(k, j));
            }
            // Shifts the middle of the extent to 0: coordinates from 0 to 12 have the centre 6 and
            // become -6 to 6. An axis whose option is 1 keeps its coordinates, and its entry in
            // centres stays 0.
            const float centre = (lo + hi) * 0.5f;
            if (centres) (*centres)[k - 1] = centre;
            for (std::size_t j = 1; j <= at(n); ++j) md.node_xyz(k, j) -= centre;
        }
        // These records are read only to reach the boundary group behind them; their values are
        // not kept.
        for (std::int32_t i = 1; i <= md.local_count; ++i) {
            std::int32_t number = 0;
            std::array<float, 3> v{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", number, v), COORD_SHORT, COORD_WRONG)) return;
        }
        // Cleared before the boundary records, so a node that none of them names is free.
        for (std::size_t j = 1; j <= at(n); ++j) {
            md.node_support_kind(j) = SUPPORT_NONE;
            for (std::size_t k = 1; k <= 6; ++k) md.node_restraints(k, j) = 0;
        }
        for (std::int32_t i = 1; i <= md.boundary_count; ++i) {
            std::int32_t node = 0;
            std::array<std::int32_t, 6> code{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", node, code), COORD_SHORT, COORD_WRONG)) return;
            if (!in_range(node, n)) continue;
            for (std::size_t k = 0; k < 6; ++k) md.node_restraints(k + 1, at(node)) = code[k];
            std::int32_t kind = SUPPORT_PARTIAL;
            // Codes 1 1 1 1 1 1 are fixed, 1 1 1 0 0 0 pinned, 0 1 1 0 0 0 a roller, 1 0 1 0 0 0 a
            // roller of the X kind. With the first two codes both 0 the first test decides, giving
            // the plain roller. Any other mix, such as 1 1 0 0 0 0, stays partial.
            if (std::all_of(code.begin(), code.end(), [](std::int32_t v) { return v != 0; }))
                kind = SUPPORT_FIXED;
            else if (code[2] != 0 && code[3] == 0 && code[4] == 0 && code[5] == 0)
                kind = code[0] == 0 ? SUPPORT_ROLLER : (code[1] == 0 ? SUPPORT_ROLLER_X : SUPPORT_PINNED);
            md.node_support_kind(at(node)) = kind;
        }
        stopped = false;
    }();

    // Comes after the centring, so the centre is that of the perfect geometry, and before the
    // axes, so that lengths and directions follow the imperfect shape. It reads a file of its own
    // and therefore runs even after a failed group.
    if (imperfection_switch != 0) apply_imperfection(c, md, imperfection_amplitude);

    std::vector<float> rigid;
    // The sizing in the other branch is needed even though nothing is read: the clear-length loop
    // at the end looks up rigid by element number.
    if (!stopped) stopped = !read_elements(md, rigid, st);
    else rigid.assign(2 * static_cast<std::size_t>(std::max(md.element_count, 0)), 0.0f);

    std::vector<float> roll(static_cast<std::size_t>(std::max(mc, 0)), 0.0f);
    md.member_group_max = 0;
    if (!stopped) [&] {
        for (std::int32_t i = 1; i <= mc; ++i) {
            std::int32_t m = 0;
            // Eight integers after the member number, as the solver reads
            // the same record: i and j node, element, four codes, one unused.
            std::array<std::int32_t, 8> v{};
            std::array<float, 4> r{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", m, v, r), MEMB_SHORT, MEMB_WRONG)) return;
            // Its nodes index the node table (an element beyond the table is
            // taken as none where it is used).
            if (!in_range(v[0], n) && refused(MEMB_WRONG, "an i-end node from 1 to " + std::to_string(n))) return;
            if (!in_range(v[1], n) && refused(MEMB_WRONG, "a j-end node from 1 to " + std::to_string(n))) return;
            // The node and rigid-zone tests come before the member number is looked at, so a bad
            // record stops the group even if its number would have been skipped.
            if (!(std::isfinite(r[0]) && std::isfinite(r[1]) && std::isfinite(r[2]) && std::isfinite(r[3])) &&
                refused(MEMB_WRONG, "finite rigid zones"))
                return;
            if (!in_range(m, mc)) continue;
            const std::size_t k = at(m);
            md.member_nodes(1, k) = v[0];
            md.member_nodes(2, k) = v[1];
            md.member_element(k) = v[2];
            // A group is stored as a positive number: 0 becomes 1 and -3 becomes 3.
            md.member_group(k) = v[4] == 0 ? 1 : (v[4] < 0 ? -v[4] : v[4]);
            md.member_group_max = std::max(md.member_group_max, md.member_group(k));
            // Still a length here, as read; the last loop of this function needs it that way and
            // then divides it by the member length.
            md.member_rigid_ratio(1, k) = r[0];
            md.member_rigid_ratio(2, k) = r[1];
            if (st) {
                st->member_code(k) = v[5];
                st->member_output(k) = v[6];
            }
            for (std::size_t w = 1; w <= 6; ++w) md.element_display(w, k) = 0;
        }
        for (std::int32_t i = 1; i <= md.rotation_count; ++i) {
            std::int32_t m = 0;
            float angle = 0.0f;
            if (failed(recio::try_read(STRUCT_UNIT, "*", m, angle), MEMB_SHORT, MEMB_WRONG)) return;
            if (!std::isfinite(angle) && refused(MEMB_WRONG, "a finite angle")) return;
            // Members without a rotation record keep a roll of 0, and if one is named twice the
            // later angle counts.
            if (in_range(m, mc)) roll[at(m) - 1] = angle;
        }
    }();
    close_struct();

    if (rolls) *rolls = roll;
    std::vector<float> lengths(roll.size(), 0.0f);
    if (st) {
        // The presenters and the reporter turn each member's angles into its
        // matrix with their own degree factor, the member's roll in place of
        // the angle routine's 0.
        Vec1<float> len(lengths.data(), lengths.size());
        for (std::int32_t i = 1; i <= mc; ++i) {
            float roll_angle = 0.0f, pitch = 0.0f, plan = 0.0f;
            MEMBER_AXIS_ANGLES(i, roll_angle, pitch, plan, md.member_nodes, 0, md.node_xyz, len);
            roll_angle = roll[at(i) - 1];
            float T[9];
            MEMBER_ROTATION_MATRIX(roll_angle, pitch, plan, T);
            for (std::size_t e = 0; e < 9; ++e) md.member_axis_matrix(e + 1, at(i)) = T[e];
        }
    } else {
        MEMBER_AXIS_MATRICES(mc, 0, md.member_axis_matrix, md.node_xyz, md.member_nodes,
                             Vec1<float>(lengths.data(), lengths.size()), Vec1<const float>(roll.data(), roll.size()));
    }

    for (std::int32_t i = 1; i <= mc; ++i) {
        const std::size_t k = at(i);
        const std::int32_t e = md.member_element(k);
        // Guards both lookups by element number below, since a member record may name an element
        // that does not exist.
        const bool element_known = in_range(e, md.element_count);
        float ri = md.member_rigid_ratio(1, k), rj = md.member_rigid_ratio(2, k);
        // The dynamic program gives a member without rigid zones of its own
        // its element's; the static programs keep the member record's.
        if (!st && ri == 0.0f && rj == 0.0f && element_known) {
            ri = rigid[2 * (at(e) - 1)];
            rj = rigid[2 * (at(e) - 1) + 1];
        }
        const float len = lengths[k - 1];
        // With a length of 6 and rigid zones of 0.3 and 0.2, a member without a centre section
        // gets 5.5 in both places. With one, each half is measured from the centre: 2.7 and 2.8.
        if (!element_known || md.element_layout_kind(at(e)) < 3) {
            md.member_clear_length(1, k) = md.member_clear_length(2, k) = len - ri - rj;
        } else {
            md.member_clear_length(1, k) = len / 2.0f - ri;
            md.member_clear_length(2, k) = len / 2.0f - rj;
        }
        // The length becomes a ratio, 0.3 / 6 = 0.05 in the example above. This must follow the
        // clear lengths, which use ri and rj undivided; a member of zero length keeps the raw
        // values.
        md.member_rigid_ratio(1, k) = len != 0.0f ? ri / len : ri;
        md.member_rigid_ratio(2, k) = len != 0.0f ? rj / len : rj;
        if (st) st->member_length(k) = len;
    }
}

}  // namespace

namespace {

// Points the fault notes at `fault` (cleared) while a read runs.
struct FaultScope {
    // Sets the thread's fault pointer for the time of one read and resets it on the way out, so it
    // does not outlive the caller's string. Scopes must not be nested, because the end of the
    // inner one sets null and not the outer pointer.
    explicit FaultScope(std::string* fault)
    {
        if (fault) fault->clear();
        first_fault = fault;
    }
    ~FaultScope() { first_fault = nullptr; }
};

}  // namespace

// The counts in md must be set and the unit must stand behind the counts line. After a read
// without a fault, the fault string is empty.
void READ_STRUCTURE_DISPLAY(const DisplayCase& c, DisplayModel& md, const std::array<int, 3>& origin_options,
                            const int& imperfection_switch, const float& imperfection_amplitude, std::string* fault)
{
    const FaultScope scope(fault);
    // Arrays not sized from the counts yet are sized here, so that no record
    // is ever stored past them.
    if (md.node_xyz.cols() != static_cast<std::size_t>(std::max(md.node_count, 0)) ||
        md.member_nodes.cols() < static_cast<std::size_t>(std::max(md.member_count, 0)) ||
        md.element_model_type.size() != static_cast<std::size_t>(std::max(md.element_count, 0)))
        md.allocate();
    read_structure(c, md, origin_options, imperfection_switch, imperfection_amplitude, nullptr);
}

// The status is 0 when all elements were read, 1 when the input flag is not set or a record
// failed, and 2 when the file does not open. arb_list must have its size beforehand, since this
// pass fills it but does not make it grow.
void READ_ARBITRARY_ITEM_LISTS(const DisplayCase& c, StaticDisplayModel& md, int& status)
{
    status = 1;
    if (c.input_flag(KIND_STRUCT) != 1) return;
    int error = 0;
    OPEN_KIND_FILE(c, KIND_STRUCT, STRUCT_UNIT, error);
    if (error != 0) {
        status = 2;
        return;
    }
    std::fill(md.arb_list.begin(), md.arb_list.end(), 0);
    [&] {
        // Counted into locals, so this second pass leaves the counts of the model alone. The
        // groups before the elements are read only to get past them, in the same order as in
        // read_structure.
        int n = 0, e = 0, m = 0, b = 0, l = 0, r = 0, head = 0;
        SKIP_STRUCT_TITLES(head);
        if (head == 0) READ_STRUCT_COUNTS_LINE(n, e, m, b, l, r, head);
        if (head != 0) return;
        for (int i = 1; i <= n; ++i) {
            std::int32_t node = 0, extra = 0;
            std::array<float, 3> x{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", node, x, extra), COORD_SHORT, COORD_WRONG)) return;
        }
        for (int i = 1; i <= l; ++i) {
            std::int32_t number = 0;
            std::array<float, 3> v{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", number, v), COORD_SHORT, COORD_WRONG)) return;
        }
        for (int i = 1; i <= b; ++i) {
            std::int32_t node = 0;
            std::array<std::int32_t, 6> code{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", node, code), COORD_SHORT, COORD_WRONG)) return;
        }
        // Runs on across the elements, so the lists land in element order and match the starts
        // stored in section_refs: a slice starting at 4 begins at index 3 here.
        std::size_t at_list = 0;
        for (int k = 1; k <= e; ++k) {
            std::int32_t m_type = 0, last = 0;
            std::array<float, 13> values{};
            if (failed(recio::try_read(STRUCT_UNIT, "*", m_type, values, last), ELEM_SHORT, ELEM_WRONG)) return;
            // A default result counts as success, which lets the types without a second record
            // pass the test below.
            recio::Result res;
            if (m_type == 7) {
                std::int32_t i1 = 0;
                std::array<float, 4> reals{};
                res = recio::try_read(STRUCT_UNIT, "*", i1, reals);
            } else if (m_type == 11 || m_type == 15 || m_type == 21 || m_type == 31) {
                std::array<float, 4> reals{};
                std::array<std::int32_t, 2> ints{};
                res = recio::try_read(STRUCT_UNIT, "*", reals, ints);
            } else if (m_type == 12 || m_type == 22 || m_type == 32) {
                std::array<float, 4> reals{};
                std::array<std::int32_t, 3> ints{};
                res = recio::try_read(STRUCT_UNIT, "*", reals, ints);
            } else if (m_type >= 51 && m_type <= 70) {
                std::int32_t count = 0;
                std::vector<std::int32_t> list;
                res = read_counted_list(STRUCT_UNIT, count, list);
                // The list holds what the first pass counted; a file that
                // changed in between gives no more than that.
                for (std::size_t q = 0; res.ok() && q < list.size() && at_list < md.arb_list.size(); ++q)
                    md.arb_list[at_list++] = list[q];
            }
            if (failed(res, ELEM_SHORT, ELEM_WRONG)) return;
        }
        status = 0;
    }();
    close_struct();
}

void READ_SOLVER_DISPLAY_MODEL(const DisplayCase& c, StaticDisplayModel& md, const std::array<int, 3>& axis_keep,
                               const int& init_imperfection, const float& amp_imperfection, std::string* fault,
                               std::array<float, 3>* centres, std::vector<float>* rolls)
{
    const FaultScope scope(fault);
    // Larger arrays are accepted for members and elements, because the static model's per-element
    // arrays also hold the section file's entries. An exact test would clear a correctly sized
    // model.
    const auto fits = [](std::size_t size, std::int32_t count) {
        return size >= static_cast<std::size_t>(std::max(count, 0));
    };
    if (md.node_xyz.cols() != static_cast<std::size_t>(std::max(md.node_count, 0)) ||
        !fits(md.member_nodes.cols(), md.member_count) || !fits(md.member_code.size(), md.member_count) ||
        !fits(md.element_model_type.size(), md.element_count) || !fits(md.elem_model_no.size(), md.element_count))
        md.allocate();
    // The same object goes in twice: as the base model for the shared fields, and by pointer for
    // the static ones, which also selects the static rules.
    read_structure(c, md, axis_keep, init_imperfection, amp_imperfection, &md, centres, rolls);
}

}  // namespace dyn::disp
