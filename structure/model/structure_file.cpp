/*
 * Reads one structure data file in two passes, first to learn its sizes and then to fill the model
 * records. READ_PARAMETER_C checks the counts and walks the entries without keeping their values;
 * the caller sizes its arrays from the result and passes both to Get_structure, which goes on only
 * if the counts agree. Get_structure runs a fixed chain of steps over one shared StructureRead,
 * and the first step to return a nonzero code ends the chain. An element first holds its type as
 * read, then the number of the slot that type was found in, and the member checks, ordinals and
 * damper numbers are derived from that slot. Both passes must take the same entries for each
 * element, so both ask element_continuation.
 */
#include "structure/model/structure_file.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

// A type moved to another case changes what both passes take from the file after the element's
// first entry. read_element and read_elements each have their own branches on the result, so the
// two must be kept in step with this table.
ElementContinuation element_continuation(int32_t m_type)
{
    switch (m_type) {
    case 7: return ElementContinuation::spring;
    case 11: case 15: case 21: case 31: return ElementContinuation::two_sections;
    case 12: case 22: case 32: return ElementContinuation::three_sections;
    // The range is inclusive at both ends: 51 and 70 are followed by a list, while 50 and 71 fall
    // through to none.
    default: return (m_type >= 51 && m_type <= 70) ? ElementContinuation::list : ElementContinuation::none;
    }
}

namespace {

using namespace model_io;

// Largest element list an arbitrary member model can name: its internal
// elements.
constexpr int32_t kMaxList = SCompModel::kMaxInternal;

struct Counts {
    int32_t node = 0, nelem = 0, memb = 0, nrbound = 0, locod = 0, njiku = 0;
};

// Reads the six counts as one entry, in the order of the file. Both passes call it, so they cannot
// disagree on that order.
int read_counts(Counts& c)
{
    return entry(c.node, c.nelem, c.memb, c.nrbound, c.locod, c.njiku);
}

// Zero is a valid count and simply leaves its group empty; only a negative one is refused.
bool counts_valid(const Counts& c)
{
    return c.node >= 0 && c.nelem >= 0 && c.memb >= 0 && c.nrbound >= 0 && c.locod >= 0 &&
           c.njiku >= 0;
}

// One element entry with its extra entry, as both passes read it.
struct ElementEntry {
    int32_t m_type = 0;
    std::array<double, 13> r{};
    int32_t closing = 0;
    int32_t spring_code = 0;
    std::array<double, 4> extra{};
    std::array<int32_t, 3> sections{};
    int32_t list_count = 0;
    std::vector<int32_t> list;
};

// Reads one whole element, the first entry and whatever its type adds, and returns kRead only if
// both were read. The pre-scan uses it to step over elements; the data pass reads the same entries
// itself because it echoes and stores between them.
int read_element(ElementEntry& e)
{
    e.extra.fill(0.0);
    int o = entry(e.m_type, e.r, e.closing);
    // The type decides what to read next, so a failed first entry must return before the switch
    // looks at it.
    if (o != kRead) return o;
    switch (element_continuation(e.m_type)) {
    case ElementContinuation::none: return kRead;
    case ElementContinuation::spring: return entry(e.spring_code, e.extra);
    case ElementContinuation::two_sections: {
        int32_t s1 = 0, s2 = 0;
        o = entry(e.extra, s1, s2);
        // Only two section numbers stand in this entry; the third place keeps the value it had.
        e.sections = {s1, s2, e.sections[2]};
        return o;
    }
    case ElementContinuation::three_sections: return entry(e.extra, e.sections);
    case ElementContinuation::list: return counted_list(e.list_count, e.list, kMaxList);
    }
    return kRead;
}

void log_group_header(const char* text) { log_format("(///1X,A/)", text); }

}  // namespace

// ---------------------------------------------------------------------------
void READ_PARAMETER_C(ParameterC& p, int& error, StructureEcho echo)
{
    // The unit is read from where it stands and is not moved back afterwards, so the caller has to
    // reposition it before the second pass. On any refusal error is 1 and the parameters may be
    // partly filled, so they count only when error is 0.
    error = 0;
    clear_refusal();
    // Each refusal names the file, the record and what it should hold, in
    // the log and for the run's message.
    auto fail_control = [&](const std::string& what, bool ended) {
        // Returns nothing, which lets the callers below write it as a return statement and leave
        // the routine in one line.
        error = 1;
        log_text(" 構造データファイルの制御データにエラーが存在する");
        note_refusal(ended ? "the file ends where " + what + " should stand" : what + " is malformed");
    };
    int32_t n_title = 0;
    if (const int o = entry(n_title); o != kRead) return fail_control("the count of title lines", o == kEnd);
    // The titles are read only to get past them; the data pass logs them. A count of zero or less
    // reads no title line and goes straight to the counts.
    for (int32_t k = 1; k <= n_title; ++k) {
        std::string line;
        if (const int o = text_line(line, 80); o != kRead)
            return fail_control("title line " + std::to_string(k) + " of " + std::to_string(n_title), o == kEnd);
    }
    Counts c;
    const char* const COUNTS =
        "the counts line (nodes, elements, members, restrained nodes, local axes, rotated members)";
    if (const int o = read_counts(c); o != kRead) return fail_control(COUNTS, o == kEnd);
    if (!counts_valid(c)) {
        error = 1;
        log_text(" 構造データファイルの制御データにエラーが存在する");
        return note_refusal(std::string(COUNTS) + " holds a count below 0");
    }
    // The counts are stored before the entries behind them have been checked. A file refused
    // further down therefore leaves them set, with error at 1.
    p.node = c.node;
    p.nelem = c.nelem;
    p.memb = c.memb;
    p.nrbound = c.nrbound;
    p.locod = c.locod;
    p.njiku = c.njiku;
    p.n_free = 6;

    if (echo == StructureEcho::static_solver) {
        log_section(" 構造体：Parameter ");
        const auto line = [](const char* label, int32_t value) {
            std::string field(label);
            field.resize(15, ' ');
            log_list(field, value);
        };
        line("n_point", p.node);
        line("n_element", p.nelem);
        line("n_member", p.memb);
        line("n_boundary_p", p.nrbound);
        line("n_local_coord", p.locod);
        line("n_rot_axis", p.njiku);
        line("n_free", p.n_free);
    } else {
        log_section(" 構造体：Parameter_C");
        log_echo(p.node, " =  node");
        log_echo(p.nelem, " =  nelem");
        log_echo(p.memb, " =  memb");
        log_echo(p.nrbound, " =  nrbound");
        log_echo(p.locod, " =  locod");
        log_echo(p.njiku, " =  njiku");
        log_echo(p.n_free, " =  n_free");
    }

    // Both totals are built up in the element loop below, so they start from zero here whatever
    // the caller passed in.
    p.n_S_comp_model = 0;
    p.nE_New_Element = 0;
    // The caller reserves the model's arrays from these counts: a file that
    // ends before the entries they announce is refused here, before any
    // memory is taken for entries that do not exist.
    auto refuse_entry = [&](int o, const char* text, const char* group, int32_t k, int32_t total) {
        // Sets the error, logs the group's own line and names the entry by its position in the
        // group, not by the number written in it. The file being too short gets an extra log line,
        // to set it apart from a malformed entry.
        error = 1;
        log_text(text);
        const std::string which = std::string(group) + " entry " + std::to_string(k) + " of the " +
                                  std::to_string(total) + " the counts line announces";
        if (o == kEnd) {
            log_text(" 構造データファイルが制御データの個数より短い。");
            note_refusal("the file ends where " + which + " should stand");
        } else {
            note_refusal(which + " is malformed");
        }
    };
    const char* const NODE_ERROR = " 構造データファイルの節点データにエラーが存在する";
    for (int32_t k = 1; k <= c.node; ++k) {
        int32_t n = 0, g = 0;
        double x = 0, y = 0, z = 0;
        if (const int o = entry(n, x, y, z, g); o != kRead) return refuse_entry(o, NODE_ERROR, "node", k, c.node);
    }
    for (int32_t k = 1; k <= c.locod; ++k) {
        int32_t n = 0;
        std::array<double, 3> a{};
        if (const int o = entry(n, a); o != kRead) return refuse_entry(o, NODE_ERROR, "local axis", k, c.locod);
    }
    for (int32_t k = 1; k <= c.nrbound; ++k) {
        int32_t n = 0;
        std::array<int32_t, 6> codes{};
        if (const int o = entry(n, codes); o != kRead)
            return refuse_entry(o, NODE_ERROR, "restrained node", k, c.nrbound);
    }
    for (int32_t k = 1; k <= c.nelem; ++k) {
        // A new entry for each element keeps a value or list of the previous one from standing in
        // for something this one leaves out.
        ElementEntry e;
        if (const int o = read_element(e); o != kRead)
            return refuse_entry(o, " 構造データファイルの要素データにエラーが存在する", "element", k, c.nelem);
        // This test needs the type, the thirteen reals and the closing integer, so it comes after
        // the entry has been read in full.
        if (const std::string why = casehub::element_record_refusal(k, e.m_type, e.r.data(), e.closing);
            !why.empty()) {
            error = 1;
            log_text(" 構造データファイルの要素データにエラーが存在する");
            return note_refusal(why);
        }
        if (element_continuation(e.m_type) == ElementContinuation::list) {
            // Two such elements with lists of 3 and 5 give a model count of 2 and a list total of
            // 8. The data pass checks its running position against the size of the table passed to
            // it.
            ++p.n_S_comp_model;
            p.nE_New_Element += e.list_count;
        }
    }
    // Members and rotations are not scanned: each takes one entry at least.
    const long long rest = static_cast<long long>(c.memb) + c.njiku;
    // The sum is formed in 64 bits because two large 32-bit counts could overflow: 2,000,000,000
    // members and as many rotations make 4,000,000,000. With 10 members and 2 rotations announced,
    // 11 remaining records are refused and 12 pass.
    if (const long long left = recio::count_records(kUnit, rest); left < rest) {
        error = 1;
        log_text(" 構造データファイルの制御データにエラーが存在する");
        log_text(" 構造データファイルが制御データの個数より短い。");
        // The count read to the end: the record named is the file's last.
        note_refusal("the file ends here, with " + std::to_string(left) + " of the " + std::to_string(rest) +
                         " member and rotation entries the counts line announces",
                     recio::record_of(kUnit));
        return;
    }
    log_list("Parameter_C.n_S_comp_model", p.n_S_comp_model);
    log_list("Parameter_C.nE_New_Element", p.nE_New_Element);
}

// ---------------------------------------------------------------------------
namespace {

// The data pass of Get_structure: the records it fills, the counts of the
// file, and its failures as output codes with their log lines. Each step
// below returns 0 to go on, else the routine's error.
struct StructureRead {
    // The order of these fields matters, because Get_structure fills the struct by position. The
    // parameters and the type table are references, so what a step writes there reaches the caller
    // at once, even if a later step fails.
    Vec1<NodeData> nodes;
    Vec1<MemberData> members;
    Vec1<ElementData> elements;
    ParameterC& p;
    ModelTypeTable& t;
    Vec1<const SCompModel> models;
    Vec1<NewElementEntry> new_elements;
    // The counts as this pass reads them. They are zero until read_titles_and_counts has run, and
    // node_ok and the loops of the later steps depend on them.
    Counts c;
    // The number of slots to search, set by resolve_model_types and used again by check_members.
    int n_slot = 0;

    // Logs the line that belongs to the code and hands the code back, so a step can log and leave
    // in one return. Codes 14 and 16 have no case because their steps write their own closing
    // lines.
    int fail(int code) const
    {
        switch (code) {
        case 11: log_format("(2A)", " タイトル及び制御データ", "にエラー、矛盾がある。"); break;
        case 12: log_format("(2A)", " 節点データ、局所座標データ、", "境界条件にエラーがある。"); break;
        case 13: log_text(" 要素データにエラーがある。"); break;
        case 15: log_text(" 部材データにエラーがある。"); break;
        case 17: log_text(" 主軸回転データにエラーがある。"); break;
        case 18: log_text(" 構造データファイルが不足している。"); break;
        default: break;
        }
        return code;
    }
    // A read's outcome as the group's code: end of file is always 18.
    int failed(int o, int code) const { return o == kRead ? 0 : fail(o == kEnd ? 18 : code); }
    // Guards each use of a node number from the file as an index. Once the counts step has passed,
    // the node array holds at least that many records, so a number accepted here is a valid index.
    bool node_ok(int32_t n) const { return n >= 1 && n <= c.node; }
    int refuse_node(const char* group, int32_t n) const
    {
        log_format("(A,A,I8)", group, " 節点番号が範囲外：", n);
        return fail(12);
    }
    // Internal elements of model m whose kind is not elastic.
    int inelastic(int m) const
    {
        // A model number outside the table counts as having no inelastic elements, so the sums
        // over all twenty models can run even when fewer models are supplied.
        if (m < 1 || static_cast<std::size_t>(m) > models.size()) return 0;
        const SCompModel& s = models(m);
        int count = 0;
        // The second bound keeps the index within the model's fixed capacity even if its own
        // element count is larger.
        for (int k = 1; k <= s.n_internal && k <= SCompModel::kMaxInternal; ++k)
            if (s.internal_kind(k) != 1) ++count;
        return count;
    }
};

// 1-2. Titles and counts: the counts must be the counts the arrays were
// sized from.
int read_titles_and_counts(StructureRead& R)
{
    int32_t n_title = 0;
    if (const int o = R.failed(entry(n_title), 11)) return o;
    if (n_title != 0) log_format("(///A)", "     ----------- Title of dynamic analysis -----------");
    for (int32_t k = 1; k <= n_title; ++k) {
        std::string line;
        if (const int o = R.failed(text_line(line, 80), 11)) return o;
        log_format("(10X,A)", line);
    }

    Counts& c = R.c;
    const ParameterC& p = R.p;
    if (const int o = R.failed(read_counts(c), 11)) return o;
    log_format("(/2X,A,I8)", "   節点数 = ", c.node);
    log_format("(2X,A,I8)", "   要素数 = ", c.nelem);
    log_format("(2X,A,I8)", "   部材数 = ", c.memb);
    log_format("(2X,A,I8)", "拘束節点数= ", c.nrbound);
    log_format("(2X,A,I8)", "局所座標数= ", c.locod);
    log_format("(2X,A,I8)", "回転部材数= ", c.njiku);
    // The counts must equal those of the pre-scan, but the arrays may be larger than needed. The
    // sign test comes first, so the casts to an unsigned size see no negative number. Later steps
    // index by these counts without testing the array sizes again.
    if (!counts_valid(c) || c.node != p.node || c.nelem != p.nelem || c.memb != p.memb ||
        c.nrbound != p.nrbound || c.locod != p.locod || c.njiku != p.njiku ||
        R.nodes.size() < static_cast<std::size_t>(c.node) ||
        R.elements.size() < static_cast<std::size_t>(c.nelem) ||
        R.members.size() < static_cast<std::size_t>(c.memb)) {
        log_list(" 構造データファイルの件数が事前の読み込みと一致しない。");
        return R.fail(11);
    }
    return 0;
}

// 3-5. Nodes, local coordinate systems, boundary conditions.
int read_nodes(StructureRead& R)
{
    log_group_header("     節点座標");
    for (int32_t k = 1; k <= R.c.node; ++k) {
        int32_t n = 0, g = 0;
        double x = 0, y = 0, z = 0;
        if (const int o = R.failed(entry(n, x, y, z, g), 12)) return o;
        if (!R.node_ok(n)) return R.refuse_node(" 節点データ：", n);
        // Written as a negated comparison so that a value that is not a number is refused too:
        // every comparison with it is false, and the negation makes that a refusal.
        if (!(std::abs(x) <= kMaxCoordinate && std::abs(y) <= kMaxCoordinate && std::abs(z) <= kMaxCoordinate)) {
            log_format("(A,I8)", " エラー：節点座標が大きすぎる。節点：", n);
            return R.fail(12);
        }
        // A group number beyond the node count can name no floor of its own
        // nodes, and it would size the floor tables.
        if (g < -R.c.node || g > R.c.node) {
            log_format("(A,I8,A,I12)", " エラー：剛床グループ番号が範囲外。節点：", n, "　グループ：", g);
            return R.fail(12);
        }
        // The record is chosen by the number in the entry, not by its position in the file, so
        // nodes may come in any order. If a number appears twice, the later entry wins.
        NodeData& d = R.nodes(n);
        d.x = x;
        d.y = y;
        d.z = z;
        d.floor_group = g;
        log_format("(I4,3F12.3,I4)", n, x, y, z, g);
    }
    // Boundary codes are cleared for every read, so that a node without a
    // boundary entry is free whatever the records held before.
    for (int32_t n = 1; n <= R.c.node; ++n) {
        // This has to run before the local system and boundary groups, which write into the same
        // fields; placed after them it would wipe what they read.
        NodeData& d = R.nodes(n);
        d.local_system = 0;
        d.local_angle.fill(0.0);
        d.imperfection.fill(0.0);
        d.dof.fill(0);
    }

    if (R.p.locod != 0) {
        log_group_header("     局所座標");
        for (int32_t k = 1; k <= R.c.locod; ++k) {
            int32_t n = 0;
            std::array<double, 3> a{};
            if (const int o = R.failed(entry(n, a), 12)) return o;
            if (!R.node_ok(n)) return R.refuse_node(" 局所座標データ：", n);
            R.nodes(n).local_angle = Fixed1<double, 3>{a};
            // The system number is the entry's position in its group, and 0 means the node has
            // none. The third entry, naming node 8, gives node 8 system 3, which read_rotations
            // later copies to the members ending there.
            R.nodes(n).local_system = k;
            log_format("(I4,3F12.3)", n, a);
        }
    }

    if (R.p.nrbound != 0) {
        log_group_header("     境界条件");
        for (int32_t k = 1; k <= R.c.nrbound; ++k) {
            int32_t n = 0;
            std::array<int32_t, 6> codes{};
            if (const int o = R.failed(entry(n, codes), 12)) return o;
            if (!R.node_ok(n)) return R.refuse_node(" 境界条件データ：", n);
            // Below -(10 node + 6) a code ties to a node that does not exist.
            const int64_t lowest = -(10 * static_cast<int64_t>(R.c.node) + 6);
            // With 50 nodes the lowest code allowed is -506, so -507 is refused. The limit is
            // computed in 64 bits because ten times a large node count could overflow 32. Codes
            // are tested only from below here.
            for (const int32_t code : codes)
                if (code < lowest) {
                    log_format("(A,I8,A,I12)", " エラー：境界条件コードが範囲外。節点：", n, "　コード：", code);
                    return R.fail(12);
                }
            R.nodes(n).dof = Fixed1<int32_t, 6>{codes};
            log_format("(7I8)", n, codes);
        }
    }
    return 0;
}

// 6. Elements, each with the extra entry of its model type.
int read_elements(StructureRead& R, const int& IRC_SENDAN, const int& second_stiffness_flag)
{
    log_group_header("     要素モデルデータ");
    int32_t used = 0;   // NEW_ELEMENT_TABLE entries taken by earlier elements
    const auto table_size = static_cast<int32_t>(R.new_elements.size());
    for (int32_t j = 1; j <= R.c.nelem; ++j) {
        ElementEntry e;
        if (const int o = R.failed(entry(e.m_type, e.r, e.closing), 13)) return o;
        // The echo comes before any change to the entry, so the log shows the values as they stand
        // in the file.
        log_format("(2I4,13E12.4,I4)", j, e.m_type, e.r, e.closing);
        ElementData& d = R.elements(j);
        d.N_SECTION(1) = 0;
        // Places 7 and 8 are zeroed in the entry itself, before the reals are copied to the
        // record, so the record never receives the values read.
        if (IRC_SENDAN == 1 && (e.m_type == 1 || e.m_type > 10)) {
            e.r[6] = 0.0;
            e.r[7] = 0.0;
        }
        const ElementContinuation extra = element_continuation(e.m_type);
        if (extra == ElementContinuation::spring) {
            if (const int o = R.failed(entry(e.spring_code, e.extra), 13)) return o;
            d.spring_code() = e.spring_code;
            log_format("(I2,4F12.4)", e.spring_code, e.extra);
        }
        // These two types have no extra entry; their closing integer serves as the section number.
        if (e.m_type == 13 || e.m_type == 33) d.N_SECTION(1) = e.closing;
        if (extra == ElementContinuation::two_sections) {
            int32_t s1 = 0, s2 = 0;
            if (const int o = R.failed(entry(e.extra, s1, s2), 13)) return o;
            d.N_SECTION(1) = s1;
            d.N_SECTION(2) = s2;
            log_format("(4F12.4,2I4)", e.extra, s1, s2);
        } else if (extra == ElementContinuation::three_sections) {
            if (const int o = R.failed(entry(e.extra, e.sections), 13)) return o;
            for (int k = 1; k <= 3; ++k) d.N_SECTION(k) = e.sections[k - 1];
            log_format("(4F12.4,3I4)", e.extra, e.sections);
        } else if (extra == ElementContinuation::list) {
            if (const int o = R.failed(counted_list(e.list_count, e.list, kMaxList), 13)) return o;
            const int32_t n = e.list_count;
            const int32_t model = e.m_type - 50;
            // Type 53 refers to model 3. If that model is not supplied the expected count is -1,
            // which no list length of zero or more can match. A mismatch is logged and reading
            // goes on with the count from the file.
            const int32_t expected = (model >= 1 && static_cast<std::size_t>(model) <= R.models.size())
                                         ? R.models(model).n_internal : -1;
            if (n != expected) log_list(" エレメント個数エラー　", e.m_type, n);
            // Tested before anything is written to the table. With 8 places used and a table of
            // 10, a list of 2 fits exactly and a list of 3 is refused.
            if (used + n > table_size) {
                log_format("(A,I4,A)", " 要素：", j, "の要素リストが NEW_ELEMENT_TABLE を超える。");
                return R.fail(13);
            }
            for (int32_t k = 1; k <= n; ++k) R.new_elements(used + k).section = e.list[k - 1];
            // Start positions count from 1: after lists of 3 and 5, the next element starts at 9.
            d.new_element_start() = used + 1;
            d.new_element_count() = n;
            used += n;
        }
        const auto too_large = [](double v) { return !(std::abs(v) <= kMaxElementValue); };
        // The negated comparison also catches values that are not numbers. The extra reals can be
        // tested for every type, since they stay zero when the type has none.
        if (std::any_of(e.r.begin(), e.r.end(), too_large) || std::any_of(e.extra.begin(), e.extra.end(), too_large)) {
            log_format("(A,I8)", " エラー：要素データの数値が大きすぎる。要素：", j);
            return R.fail(13);
        }
        // Places 11 to 13 hold the capacities that divide the section forces
        // (ANP, AMPY, AMPZ of the members, ANPT, ANPC of the braces), but for
        // the dampers and springs of types 6 and 7, whose own parameters
        // stand there.
        for (std::size_t k = 10; k <= 12 && e.m_type != 6 && e.m_type != 7; ++k)
            if (!casehub::force_in_bounds(e.r[k])) {
                casehub::log_out_of_bounds(kUnit, "要素 " + std::to_string(j) + " の塑性耐力：" +
                                                      casehub::force_bound_text(e.r[k]), e.r[k]);
                return R.fail(13);
            }
        // This is still the type as read. resolve_model_types replaces it with a slot number, and
        // from then on code must not compare this field with file types.
        d.M_TYPE = e.m_type;
        for (int k = 1; k <= 13; ++k) d.place(k) = e.r[k - 1];
        // The division is done in the record, so both the echo and the size test above work on the
        // values before scaling.
        if (e.m_type == 1 || e.m_type > 10) {
            d.AM1 /= 980.0;
            d.AM2 /= 980.0;
        }
        d.coupled_damping = 0;
        d.NM_TYPE = e.closing;
        d.extra_real = Fixed1<double, 4>{e.extra};
        if (e.m_type == 2 && (e.closing == 11 || e.closing == 12)) {
            // The numbering goes on from the count the table holds on entry; a table that arrives
            // with 0 gives the first such element number 1.
            ++R.t.n_ro_spring;
            d.ro_index() = R.t.n_ro_spring;
        }
        if (second_stiffness_flag == 1 && e.m_type == 5) d.G = d.RIX;
    }
    return 0;
}

// 7-9. The model type of each element, the inelastic internal elements of
// the arbitrary member models, the ordinal of each element within its slot.
int resolve_model_types(StructureRead& R)
{
    ModelTypeTable& t = R.t;
    // A slot count outside 1 to kSlots is taken to mean all slots, which keeps the search below
    // within the table.
    R.n_slot = (t.n_slot >= 1 && t.n_slot <= ModelTypeTable::kSlots) ? t.n_slot : ModelTypeTable::kSlots;
    t.element_count.fill(0);
    t.member_count.fill(0);
    R.p.n_element_over_1000 = 0;
    int error = 0;
    for (int32_t j = 1; j <= R.c.nelem; ++j) {
        ElementData& d = R.elements(j);
        const int32_t read_type = d.M_TYPE;
        int slot = 0;
        for (int s = 1; s <= R.n_slot; ++s) {
            // The search stops at the first match, so if two slots hold the same type the lower
            // one takes all its elements.
            if (t.model_type(s) == read_type) {
                slot = s;
                break;
            }
        }
        if (slot != 0) {
            ++t.element_count(slot);
            d.M_TYPE = slot;
            // The damping mark comes from the slot and replaces the 0 stored by read_elements.
            // number_dampers relies on it.
            d.coupled_damping = t.coupled_damping(slot);
        } else {
            // The loop carries on after a failure so that the log names every element without a
            // slot, not just the first.
            error = 14;
            log_format("(A,I4,A)", " 要素：", j, "のモデルタイプが存在しない。");
        }
        // Uses the copy taken at the top of the loop, because the record may already hold the slot
        // instead of the type.
        if (read_type > 1000) ++R.p.n_element_over_1000;
    }
    // Leaving here protects the numbering below: an unmatched element still holds its file type,
    // which could lie outside the array of counters. Past this point the field is a slot from 1 to
    // kSlots.
    if (error == 14) {
        log_text(" 要素データのモデルタイプにエラーがある。");
        return error;
    }

    t.n_internal_element_inelastic = 0;
    // Model m belongs to slot 50 + m. Three elements in slot 52, whose model has 4 inelastic
    // internal elements, add 12.
    for (int m = 1; m <= 20; ++m)
        if (t.element_count(50 + m) > 0) t.n_internal_element_inelastic += t.element_count(50 + m) * R.inelastic(m);

    std::array<int32_t, ModelTypeTable::kSlots + 1> seen{};
    log_section(" モデル別番号");
    for (int32_t j = 1; j <= R.c.nelem; ++j) {
        ElementData& d = R.elements(j);
        // Counts separately for each slot, in element order: elements in slots 1, 2, 1 get
        // ordinals 1, 1, 2.
        d.model_ordinal = ++seen[static_cast<std::size_t>(d.M_TYPE)];
        log_format("(A,2I4)", " element:", j, d.model_ordinal);
    }
    return 0;
}

// 10-11. Members, and the ordinal of each among the members of its element
// record. Integers missing from a shortened entry keep the values of the
// entry before; the eighth and ninth fall back to 1 each time.
int read_members(StructureRead& R)
{
    const int32_t memb = R.c.memb, nelem = R.c.nelem;
    log_group_header("     部材データ");
    // Declared outside the loop on purpose, since the values have to survive from one entry to the
    // next.
    int32_t m = 0, i = 0, jn = 0, e = 0, k5 = 1, k6 = 0, k7 = 0, k8 = 1, k9 = 1;
    std::array<double, 4> r{};
    R.p.n_internal_total = 0;
    for (int32_t k = 1; k <= memb; ++k) {
        if (const int o = R.failed(entry(m, i, jn, e, k5, k6, k7, k8, k9, r), 15)) return o;
        // An element number that is too high is let through here. It is logged further down and
        // refused by check_members with code 16, so the code in between has to test it before
        // using it as an index.
        if (m < 1 || m > memb || !R.node_ok(i) || !R.node_ok(jn) || e < 1) {
            log_format("(A,4I8)", " 部材データ範囲外：", m, i, jn, e);
            return R.fail(15);
        }
        MemberData& md = R.members(m);
        md.nm_element = e;
        md.node_i = i;
        md.node_j = jn;
        md.member_code(5) = k5;
        md.member_code(6) = k6;
        md.member_code(7) = k7;
        md.member_code(8) = k8;
        md.stiffness_changed = 0;
        md.nm_damp = 0;
        md.preset_word(1) = 1;
        md.preset_word(2) = 1;
        md.rotation = 0.0;
        k8 = 1;
        k9 = 1;
        // A negative real asks for the element's own value in the same place. Reals -1, 0, -1, 5
        // with extra reals 10, 20, 30, 40 become 10, 0, 30, 5. The change is made on a copy, so r
        // keeps what was read.
        std::array<double, 4> rr = r;
        if (e <= nelem)
            for (int q = 0; q < 4; ++q)
                if (rr[q] < 0.0) rr[q] = R.elements(e).extra_real(q + 1);
        md.rigid_i = rr[0];
        md.rigid_j = rr[1];
        md.member_real(3) = rr[2];
        md.member_real(4) = rr[3];
        if (e <= nelem) {
            // Holds the slot by now, because resolve_model_types has already run; the ranges below
            // are slot ranges.
            const int32_t slot = R.elements(e).M_TYPE;
            md.element_type = slot;
            md.inactive = (slot >= 71 && slot <= 100) ? 1 : 0;
            // Added once per member, so an element with a list of 4 that is used by three members
            // counts 12.
            if (slot >= 51 && slot <= 70) R.p.n_internal_total += R.elements(e).new_element_count();
            const bool arbitrary = slot >= 51 && slot <= 70;
            // For slots 51 to 70 the last two reals are printed as zero, while the record keeps
            // the values set above.
            log_format("(6I8,I12,2I8,4F10.2,I3)", m, i, jn, e, k5, k6, k7, k8, k9, rr[0], rr[1],
                       arbitrary ? 0.0 : rr[2], arbitrary ? 0.0 : rr[3], md.member_code(8));
        } else {
            md.inactive = 0;
            log_format("(A,4I8)", " data err:", m, i, jn, e);
        }
        md.state_tail.fill(0.0);
    }

    // A second loop is used so that ordinals follow member numbers rather than the order of the
    // file. Members 1, 2, 3 on elements 4, 7, 4 get 1, 1, 2. Index 0 of the counter is unused.
    std::vector<int32_t> seen(static_cast<std::size_t>(nelem) + 1, 0);
    for (int32_t q = 1; q <= memb; ++q) {
        MemberData& md = R.members(q);
        if (md.nm_element >= 1 && md.nm_element <= nelem)
            md.n_element_type = ++seen[static_cast<std::size_t>(md.nm_element)];
    }
    return 0;
}

// 12-13. Each member against its element record and slot; the inelastic
// internal elements of the arbitrary members.
int check_members(StructureRead& R)
{
    ModelTypeTable& t = R.t;
    int error = 0;
    for (int32_t q = 1; q <= R.c.memb; ++q) {
        MemberData& md = R.members(q);
        if (md.nm_element > R.c.nelem || md.nm_element < 1) {
            error = 16;
            log_format("(A,I4,A)", " 部材：", md.nm_element, "　は要素データに適合しない。");
            // Skips to the next member, because the element number cannot be used as an index
            // below. The loop still goes on, so that every bad member is logged.
            continue;
        }
        const int32_t slot = R.elements(md.nm_element).M_TYPE;
        if (slot >= 1 && slot <= R.n_slot) {
            md.n_model = slot;
            // These counters were set to zero in resolve_model_types, so that step has to run
            // first.
            ++t.member_count(slot);
        } else {
            error = 16;
            log_format("(A,I4,A)", " 部材：", md.nm_element, "　の要素データはモデルタイプに適合しない。");
        }
    }
    t.n_internal_member_inelastic = 0;
    // The same sum as for the elements, but weighted by members: an element record shared by
    // several members counts once for each.
    for (int mm = 1; mm <= 20; ++mm)
        if (t.member_count(50 + mm) > 0) t.n_internal_member_inelastic += t.member_count(50 + mm) * R.inelastic(mm);
    if (error == 16) {
        log_text(" 部材データに矛盾がある。");
        return error;
    }
    return 0;
}

// 14. Ordinal of each member within its slot; start positions of the
// internal-element records for the arbitrary member models.
void number_members(StructureRead& R)
{
    const ModelTypeTable& t = R.t;
    std::array<int32_t, ModelTypeTable::kSlots + 1> seen{};
    for (int32_t q = 1; q <= R.c.memb; ++q) {
        MemberData& md = R.members(q);
        // A slot whose type is 0 gives its members no ordinal.
        if (md.n_model >= 1 && md.n_model <= ModelTypeTable::kSlots && t.model_type(md.n_model) != 0)
            md.n_model_type = ++seen[static_cast<std::size_t>(md.n_model)];
    }
    int32_t start = 0, previous_slot = 0;
    for (int32_t q = 1; q <= R.c.memb; ++q) {
        MemberData& md = R.members(q);
        if (md.n_model < 51 || md.n_model > 70) continue;
        // Each start lies after the segments of the member before. With 3 segments for slot 51 and
        // 5 for slot 52, members in slots 51, 52, 51 start at 1, 4 and 9. A previous slot of 0
        // marks the first such member, as no slot in this range is 0.
        start = previous_slot == 0 ? 1 : start + t.segment_count(previous_slot);
        // Replaces the ordinal given by the first loop, so the two loops cannot change places. For
        // slots 51 to 70 the field is a start position, not a count of members.
        md.n_model_type = start;
        previous_slot = md.n_model;
    }
}

// 15. Member rotations; every member takes the local systems of its end
// nodes, with or without rotation entries.
int read_rotations(StructureRead& R)
{
    const int32_t memb = R.c.memb;
    if (R.p.njiku != 0) {
        log_group_header("     部材主軸回転データ");
        for (int32_t k = 1; k <= R.c.njiku; ++k) {
            int32_t mm = 0;
            double a = 0.0;
            if (const int o = R.failed(entry(mm, a), 17)) return o;
            if (mm < 1 || mm > memb) {
                log_format("(A,I8)", " 部材主軸回転データ：部材番号が範囲外：", mm);
                return R.fail(17);
            }
            // read_members set every rotation it stored to zero, so this step must follow it. If a
            // member is named twice, the later angle stands.
            R.members(mm).rotation = a;
            log_format("(I6,F12.2)", mm, a);
        }
    }
    for (int32_t q = 1; q <= memb; ++q) {
        MemberData& md = R.members(q);
        // Copies the system number rather than looking it up later, so read_nodes must have
        // finished. A node without a local system passes on 0.
        md.end_system_i = R.node_ok(md.node_i) ? R.nodes(md.node_i).local_system : 0;
        md.end_system_j = R.node_ok(md.node_j) ? R.nodes(md.node_j).local_system : 0;
    }
    return 0;
}

// 16-17. Damper numbering.
void number_dampers(StructureRead& R, StructureEcho echo)
{
    ModelTypeTable& t = R.t;
    t.n_damp_total = 0;
    int32_t dampers = 0;
    if (echo == StructureEcho::static_solver) log_group_header("     部材データ");
    else log_section(" 部材データ");
    log_list("ii, nm_damp, nm_element, element_type", "n_model, n_model_type, n_element_type");
    for (int32_t q = 1; q <= R.c.memb; ++q) {
        MemberData& md = R.members(q);
        // The element number is used as an index without a test, which holds only because
        // check_members has refused any member outside the element range.
        if (R.elements(md.nm_element).coupled_damping != 0) {
            ++dampers;
            // Numbers run from 1 in member order: if only members 2 and 5 are damped they get 1
            // and 2, and the others keep the 0 set by read_members.
            md.nm_damp = dampers;
            t.n_damp_total = dampers;
        }
        log_format("(I4,6I5)", q, md.nm_damp, md.nm_element, md.element_type, md.n_model,
                   md.n_model_type, md.n_element_type);
    }
    R.p.n_coupled_damp = dampers;
    R.p.cleared_word = 0;
    if (echo == StructureEcho::static_solver)
        log_format("(/,A,I4,/,A,/)", " 部材減衰の数 :", dampers, std::string(55, '-'));
    else log_format("(A,I4)", " Total no. damp :", dampers);
}

}  // namespace

// The order of the calls is fixed by the file and by what each step leaves for the next: counts
// before indexes, elements before members, slots before anything that groups by slot. On a nonzero
// error the records filled so far stay as they are, so the caller should use the model only when
// error is 0.
void Get_structure(Vec1<NodeData> nodes, Vec1<MemberData> members, Vec1<ElementData> elements,
                   ParameterC& p, const int& IRC_SENDAN, ModelTypeTable& t, int& error,
                   Vec1<const SCompModel> models, Vec1<NewElementEntry> new_elements,
                   const int& second_stiffness_flag, StructureEcho echo)
{
    error = 0;
    // Counts and slot number start at zero; the first step and resolve_model_types fill them.
    StructureRead R{nodes, members, elements, p, t, models, new_elements, Counts{}, 0};
    if ((error = read_titles_and_counts(R)) != 0) return;
    if ((error = read_nodes(R)) != 0) return;
    if ((error = read_elements(R, IRC_SENDAN, second_stiffness_flag)) != 0) return;
    if ((error = resolve_model_types(R)) != 0) return;
    if ((error = read_members(R)) != 0) return;
    if ((error = check_members(R)) != 0) return;
    // Has no failure of its own to report, since check_members has already ensured that each
    // member has a valid slot.
    number_members(R);
    if ((error = read_rotations(R)) != 0) return;
    number_dampers(R, echo);
}

}  // namespace dyn
