// modelwork/store/struct_csv.cpp, namespace mw
#include "modelwork/store/struct_csv.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "modelwork/store/structure_data.h"
#include "platform/recio/recio.h"
#include "structure/model/member_code.h"

namespace mw {

namespace {

// Reads an outside structure from a comma-separated file, places it on the model, appends it, and
// writes a model in the same layout. SCAN_STRUCT_CSV yields the counts that READ_STRUCT_CSV
// expects in the ExternalStructure, MAP_EXTERNAL_NODES turns file numbers into model numbers, and
// JOIN_EXTERNAL_STRUCTURE appends the result. A node's code steers this: a positive code ties it
// to the model node of that number, -1 merges it with the nearest model node, and 0 makes it a new
// node. SET_JOIN_REFERENCE moves the positive code to another node, so a mapping made before it no
// longer fits.
bool open_csv(const std::string& path)
{
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    return recio::try_open(CSV_UNIT, path, o).ok();
}

}  // namespace

// Codes 0 and 12 have no text and give the empty string, as does any code outside the list.
const char* struct_csv_message(int status)
{
    switch (status) {
    case 1: return "Error! The system can not Iutput this file.";
    case 2: return "データにエラーがありました。ファイルの中身を調査してください";
    case 3: return "節点数を超える節点番号があります。ファイルの中身を調査してください";
    case 4: return "重複節点があります。ファイルの中身を調査してください";
    case 5: return "節点に欠番があります。ファイルの中身を調査してください";
    case 6: return "部材数を超える部材番号があります。ファイルの中身を調査してください";
    case 7: return "重複部材があります。ファイルの中身を調査してください";
    case 8: return "部材に欠番があります。ファイルの中身を調査してください";
    case 9: return "部材両端の節点番号が間違っています。ファイルの中身を調査してください";
    case 10: return "要素番号がゼロとなっている。ファイルの中身を調査してください";
    case 11: return "グループ番号がゼロとなっている。ファイルの中身を調査してください";
    case 13: return "主結合節点が2以上となっている。ファイルの中身を調査してください";
    default: return "";
    }
}

// Reads the header alone. The counts are handed out only when both are read and not negative;
// otherwise status is 1 and the caller's values stay. A zero count is handed out with status 2.
void SCAN_STRUCT_CSV(const std::string& path, int& n_ext_node, int& n_ext_member, int& status)
{
    status = 1;
    if (!open_csv(path)) return;
    std::int32_t n = 0, m = 0;
    const recio::Result r = recio::try_read(CSV_UNIT, "*", n, m);
    recio::try_close(CSV_UNIT);
    if (!r.ok() || n < 0 || m < 0) return;
    n_ext_node = n;
    n_ext_member = m;
    status = n == 0 || m == 0 ? 2 : 0;
}

void READ_STRUCT_CSV(const std::string& path, ExternalStructure& x, int& status)
{
    // Dropped first and set again only at the very end, so that a failed reading leaves a
    // structure JOIN_EXTERNAL_STRUCTURE refuses.
    x.loaded = false;
    status = 1;
    if (x.n_ext_node <= 0 || x.n_ext_member <= 0 || !open_csv(path)) return;
    const int nn = x.n_ext_node, nm = x.n_ext_member;
    x.coords.assign(std::size_t(nn), {});
    x.moved.assign(std::size_t(nn), {});
    x.nodes.assign(std::size_t(nn), {});
    x.members.assign(std::size_t(nm), {});
    x.angles.assign(std::size_t(nm), 0.0f);
    auto fail = [&](int code) {
        recio::try_close(CSV_UNIT);
        status = code;
    };
    std::int32_t header[2] = {};
    // Read only to step past the line; the loops run by the counts already in x.
    if (!recio::try_read(CSV_UNIT, "*", header[0], header[1]).ok()) return fail(2);
    status = 0;
    bool any = false;
    // An unreadable line ends the reading at once, while a number out of range or repeated is
    // noted and the reading goes on. The status then holds the last such fault.
    for (int k = 0; k < nn; ++k) {
        std::int32_t n = 0, v[4] = {};
        float xyz[3] = {};
        std::span<float> sxyz(xyz);
        std::span<std::int32_t> sv(v);
        const recio::Result r = recio::try_read(CSV_UNIT, "*", n, sxyz, sv);
        if (r.end()) {
            // The missing lines count as repeats of the last one read.
            status = any ? 4 : 3;
            break;
        }
        if (!r.ok()) return fail(2);
        if (n < 1 || n > nn) {
            status = 3;
            continue;
        }
        ExtNodeRecord& e = x.nodes[std::size_t(n - 1)];
        // While the file is read, mapped serves as the mark that this number has been filled. The
        // first line with a number wins.
        if (e.mapped == 1) {
            status = 4;
            continue;
        }
        any = true;
        x.coords[std::size_t(n - 1)] = {xyz[0], xyz[1], xyz[2]};
        e = {v[0], 1, v[1], v[2], v[3]};
    }
    if (status != 0) return fail(status);
    int mains = 0;
    bool missing = false;
    for (const ExtNodeRecord& e : x.nodes) {
        if (e.mapped != 1) missing = true;
        if (e.code > 0) ++mains;
    }
    // Only one node may carry a positive code, because that node alone sets the shift of the whole
    // structure.
    if (mains > 1) return fail(13);
    if (missing) return fail(5);
    any = false;
    for (int k = 0; k < nm; ++k) {
        std::int32_t m = 0, v[9] = {};
        float angle = 0.0f;
        std::span<std::int32_t> sv(v);
        const recio::Result r = recio::try_read(CSV_UNIT, "*", m, sv, angle);
        if (r.end()) {
            status = any ? 7 : 6;
            break;
        }
        if (!r.ok()) return fail(2);
        if (m < 1 || m > nm) {
            status = 6;
            continue;
        }
        ExtMemberRecord& e = x.members[std::size_t(m - 1)];
        if (e.read == 1) {
            status = 7;
            continue;
        }
        any = true;
        // The nine integers of the line, then the read mark, then the two model end numbers, which
        // stay 0 until MAP_EXTERNAL_NODES fills them.
        e = {v[0], v[1], v[2], v[3], v[4], v[5], v[6], v[7], v[8], 1, 0, 0};
        x.angles[std::size_t(m - 1)] = angle;
    }
    // The unit is closed here, so the checks below return directly instead of through fail.
    recio::try_close(CSV_UNIT);
    if (status != 0) return;
    for (const ExtMemberRecord& e : x.members) {
        if (e.read != 1) return void(status = 8);
        // MAP_EXTERNAL_NODES indexes the nodes by these numbers without a check of its own, so it
        // relies on this one.
        if (e.i_node < 1 || e.i_node > nn || e.j_node < 1 || e.j_node > nn) return void(status = 9);
        if (e.element < 1) return void(status = 10);
        if (e.group < 1) return void(status = 11);
    }
    // The marks are wiped because mapped holds a model node number from here on.
    for (ExtNodeRecord& e : x.nodes) e.mapped = 0;
    x.loaded = true;
    x.offsets = {};
}

// Mode 99 only reports the main node and the number of merging nodes. Any other mode does the
// mapping and comes back as 0, or as 1 when main_number is not in 0..n_node, with nothing changed.
void MAP_EXTERNAL_NODES(ExternalStructure& x, int& mode, const ModelStore& s, int& main_number, int& merge_count)
{
    const int n_node = s.counts.n_node;
    if (mode == 99) {
        x.main_node = 0;
        for (int k = 1; k <= x.n_ext_node; ++k) {
            ExtNodeRecord& e = x.nodes[std::size_t(k - 1)];
            if (e.code > 0) {
                e.mapped = e.code;
                x.main_node = k;
            }
        }
        main_number = x.main_node ? x.nodes[std::size_t(x.main_node - 1)].code : 0;
        merge_count = static_cast<int>(std::count_if(x.nodes.begin(), x.nodes.end(), [](auto& e) { return e.code == -1; }));
        return;
    }
    if (main_number < 0 || main_number > n_node) {
        mode = 1;
        return;
    }
    mode = 0;
    std::array<float, 3> shift{};
    if (x.main_node != 0) {
        x.nodes[std::size_t(x.main_node - 1)].mapped = main_number;
        // A main_number of 0 passes: the shift stays zero and the main node maps to 0, so
        // JOIN_EXTERNAL_STRUCTURE refuses if a member ends there.
        if (main_number >= 1) {
            const NodeRecord& p = s.node(main_number);
            const auto& q = x.coords[std::size_t(x.main_node - 1)];
            // A main node at (1, 2, 0) tied to a model node at (11, 2, 3) moves the whole
            // structure by (10, 0, 3).
            shift = {p.x - q[0], p.y - q[1], p.z - q[2]};
        }
    }
    // Worked out from the file's coordinates each time, so a repeated mapping does not add one
    // shift to another.
    for (int k = 0; k < x.n_ext_node; ++k)
        for (int d = 0; d < 3; ++d) x.moved[std::size_t(k)][std::size_t(d)] = x.coords[std::size_t(k)][std::size_t(d)] + shift[std::size_t(d)];
    merge_count = 0;
    for (int k = 0; k < x.n_ext_node; ++k) {
        ExtNodeRecord& e = x.nodes[std::size_t(k)];
        if (e.code != -1) continue;
        const auto& p = x.moved[std::size_t(k)];
        float best = 1.0e9f;
        int nearest = 1;
        for (int n = 1; n <= n_node; ++n) {
            const NodeRecord& r = s.node(n);
            // The distance is the sum of the three axis differences, not the straight line. On a
            // tie the lower node number stays, and no tolerance applies: the nearest node is taken
            // even when it lies far off.
            const float d = std::fabs(r.x - p[0]) + std::fabs(r.y - p[1]) + std::fabs(r.z - p[2]);
            if (d < best) {
                best = d;
                nearest = n;
            }
        }
        e.mapped = nearest;
        ++merge_count;
    }
    // New nodes are numbered on in file order: with 120 model nodes the first becomes 121.
    // JOIN_EXTERNAL_STRUCTURE appends in this same order, so the model's node count must not
    // change between the two calls.
    int next = n_node;
    for (ExtNodeRecord& e : x.nodes)
        if (e.code == 0) e.mapped = ++next;
    for (ExtMemberRecord& m : x.members) {
        m.model_i = x.nodes[std::size_t(m.i_node - 1)].mapped;
        m.model_j = x.nodes[std::size_t(m.j_node - 1)].mapped;
    }
}

void JOIN_EXTERNAL_STRUCTURE(const ExternalStructure& x, ModelStore& s, int& status)
{
    status = 1;
    ModelCounts& c = s.counts;
    const int new_nodes = static_cast<int>(std::count_if(x.nodes.begin(), x.nodes.end(), [](auto& e) { return e.code == 0; }));
    // Added in 64 bits, so that the test against the 32-bit limit sees the true sum.
    const std::int64_t nodes_after = std::int64_t(c.n_node) + new_nodes;
    if (!x.loaded || nodes_after > std::numeric_limits<std::int32_t>::max()) return;
    // An end still at 0 was never mapped, and one above nodes_after would point past the nodes
    // being added.
    for (const ExtMemberRecord& m : x.members)
        if (m.model_i < 1 || m.model_i > nodes_after || m.model_j < 1 || m.model_j > nodes_after) return;
    // Room first, so that a join is whole or not at all.
    while (model_array_full(s, KIND_NODES, new_nodes))
        if (!grow_model_array(s, KIND_NODES, new_nodes)) return;
    while (model_array_full(s, KIND_MEMBERS, x.n_ext_member))
        if (!grow_model_array(s, KIND_MEMBERS, x.n_ext_member)) return;
    const JoinOffsets& o = x.offsets;
    for (int k = 0; k < x.n_ext_node; ++k) {
        const ExtNodeRecord& e = x.nodes[std::size_t(k)];
        // Nodes with another code already stand in the model, and the members reach them by their
        // mapped number.
        if (e.code != 0) continue;
        NodeRecord& r = s.node_array[std::size_t(c.n_node)];
        r = NodeRecord{};
        r.x = x.moved[std::size_t(k)][0];
        r.y = x.moved[std::size_t(k)][1];
        r.z = x.moved[std::size_t(k)][2];
        // Offsets 0 to 2 shift the storey, Y line and X line of nodes, 3 to 5 the same three
        // within member codes, and 6 the group.
        r.storey = e.storey + o[0];
        r.y_line = e.y_line + o[1];
        r.x_line = e.x_line + o[2];
        ++c.n_node;
    }
    for (int k = 0; k < x.n_ext_member; ++k) {
        const ExtMemberRecord& e = x.members[std::size_t(k)];
        MemberRecord& r = s.member_array[std::size_t(c.n_member)];
        r = MemberRecord{};
        r.i_node = e.model_i;
        r.j_node = e.model_j;
        r.element = e.element;
        r.group = e.group + o[6];
        r.rotation = x.angles[std::size_t(k)];
        // Counted before the code is made, since both the plain number and member_geometry need
        // the 1-based number of this member: after 250 members it is 251.
        ++c.n_member;
        // A member without a kind came from a plain number: it stays plain,
        // numbered as it now stands, rather than turning into a column.
        if (e.kind >= 1 && e.kind <= 12)
            dyn::ENCODE_MEMBER_CODE(r.code, e.y_line + o[4], e.x_line + o[5], e.last_digit, e.storey + o[3], e.kind);
        else
            r.code = c.n_member <= 99999 ? c.n_member : 0;
        // Taken back from the finished code, so that kind and code agree for plain numbers too.
        r.kind = dyn::decode_member_code(r.code).kind;
        member_geometry(s, c.n_member);
    }
    status = 0;
}

// Mode 0 looks up the present reference and offers it as the new one; any other mode moves it to
// new_ext and new_model. Mode comes back as 0 when the reference stands, or 2 when the pair is out
// of range, as happens in mode 0 when no node has a positive code.
void SET_JOIN_REFERENCE(int& mode, ExternalStructure& x, int& count, int& current_model, int& current_ext,
                        int& new_model, int& new_ext, const int& n_node)
{
    if (mode == 0) {
        count = 0;
        current_ext = current_model = 0;
        for (int k = 1; k <= x.n_ext_node; ++k) {
            ExtNodeRecord& e = x.nodes[std::size_t(k - 1)];
            if (e.code <= 0) continue;
            e.mapped = e.code;
            current_ext = k;
            current_model = e.code;
            ++count;
        }
        new_ext = current_ext;
        new_model = current_model;
    }
    const bool valid = new_ext >= 1 && new_ext <= x.n_ext_node && new_model >= 1 && new_model <= n_node;
    // A refused move leaves the reference where it was: freeing the old
    // one first would lose it over a mistyped number.
    if (mode != 0 && valid && current_ext >= 1 && current_ext <= x.n_ext_node)
        x.nodes[std::size_t(current_ext - 1)].code = current_model < 0 ? -1 : 0;
    // Written after the old node is released, so that picking the same external node again keeps
    // its new code.
    if (valid) {
        x.nodes[std::size_t(new_ext - 1)].code = new_model;
        mode = 0;
    } else {
        mode = 2;
    }
}

void WRITE_STRUCT_CSV(const std::string& path, int& status, const ModelStore& s)
{
    status = 1;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(CSV_UNIT, path, o).ok()) return;
    const ModelCounts& c = s.counts;
    try {
        recio::write(CSV_UNIT, "(I10,A,I10)", c.n_node, ",", c.n_member);
        // Written as the code of each node, so that all of them count as new nodes when the file
        // is read back.
        const std::int32_t join = 0;
        for (int n = 1; n <= c.n_node; ++n) {
            const NodeRecord& r = s.node(n);
            recio::write(CSV_UNIT, "(I8,3(A,F18.4),4(A,I8))", n, ",", r.x, ",", r.y, ",", r.z, ",", join, ",", r.storey,
                         ",", r.y_line, ",", r.x_line);
        }
        for (int m = 1; m <= c.n_member; ++m) {
            const MemberRecord& r = s.member(m);
            // The code is split into the parts that JOIN_EXTERNAL_STRUCTURE puts together again
            // with its offsets.
            const dyn::MemberCodeParts p = dyn::decode_member_code(r.code);
            recio::write(CSV_UNIT, "(I8,9(A,I8),A,F14.6)", m, ",", r.i_node, ",", r.j_node, ",", r.element, ",", r.group,
                         ",", p.y_line, ",", p.x_line, ",", p.last_digit, ",", p.storey, ",", p.kind, ",", r.rotation);
        }
    } catch (const recio::Error&) {
        recio::try_close(CSV_UNIT, recio::Dispose::Delete);
        return;
    }
    // Success is reported only after the close, since output still held back can fail there.
    if (recio::try_close(CSV_UNIT).ok()) status = 0;
}

}  // namespace mw
