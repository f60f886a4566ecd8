// modelwork/store/structure_check.cpp, namespace mw
#include "modelwork/store/structure_check.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "structure/model/member_code.h"

namespace mw {

namespace {

// Runs a series of checks over a model and writes their findings as a numbered listing on one
// shared unit, U. STRUCTURE_DATA_CHECK zeroes the result blocks, opens the unit, runs the Checker
// methods in the order of the listing's headings and closes the unit. Each method walks the
// store's 1-based records, skips those with state -1, writes a line per finding and leaves its
// count or marks in its own slots of the shared result block. The store is read through const
// references. The duplicate search also uses the geometric test POINT_ON_SEGMENT, which works on
// one coordinate plane at a time.
constexpr int U = CHECK_LISTING_UNIT;

const char* const RULE = " ＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿＿";

// The kind texts of the member lines, eight double-byte characters each.
const char* kind_text(int kind)
{
    switch (kind) {
    case 1: return "柱　　　　　　　";
    case 2: return "Ｘ方向梁　　　　";
    case 3: return "Ｙ方向梁　　　　";
    case 4: return "ブレース　　　　";
    case 5: return "免震・制振　　　";
    case 6: return "せん断部材　　　";
    case 7: return "耐震壁　　　　　";
    case 8: return "床部材　　　　　";
    default: return "その他　　　　　";
    }
}

void blank_lines(int n)
{
    for (int k = 0; k < n; ++k) recio::write(U, "(A)", "");
}

void line(const char* text) { recio::write(U, "(A)", text); }

bool same_point(const NodeRecord& a, const NodeRecord& b) { return a.x == b.x && a.y == b.y && a.z == b.z; }

bool between(float v, float a, float b) { return v >= std::min(a, b) && v <= std::max(a, b); }

// One coordinate plane of POINT_ON_SEGMENT: k the first coordinate, m the second.
bool plane_holds(float ak, float am, float bk, float bm, float pk, float pm)
{
    // A segment that is a point in this plane, or runs parallel to the second axis, is settled
    // here by exact equality. Together with the next test this leaves both differences non-zero
    // below, so neither division can be by zero.
    if (ak == bk) return pk == ak && between(pm, am, bm);
    if (am == bm) return pm == am && between(pk, ak, bk);
    if (!between(pk, ak, bk) || !between(pm, am, bm)) return false;
    const float dk = bk - ak, dm = bm - am;
    // The slope is taken with the larger difference as divisor, so its size never exceeds 1 and
    // does not magnify rounding. For a (0, 0), b (2, 4) and p (1, 2.001), dm is the larger: 0.5 *
    // 2.001 - 1 = 0.0005, above 1.0e-4, so p is off the line; with 2.0001 the gap is 0.00005 and p
    // is on it.
    if (std::fabs(dm) > std::fabs(dk)) return std::fabs((dk / dm) * (pm - am) - (pk - ak)) <= 1.0e-4f;
    return std::fabs(am + (pk - ak) * (dm / dk) - pm) <= 1.0e-4f;
}

void member_line(const ModelStore& s, int m)
{
    const MemberRecord& r = s.member(m);
    const dyn::MemberCodeParts p = dyn::decode_member_code(r.code);
    // Kinds outside 1..8 fold into 10, which kind_text answers with its default text; a decoded
    // kind of 0 or 12 therefore prints as "その他".
    const int kind = p.kind >= 1 && p.kind <= 8 ? p.kind : 10;
    recio::write(U, "(A,I10,A,I18,A,I8,A,I8,A,I8,A,I8,A,I8,A,A)", " 部材番号:", m, "  （　節点番号:", r.i_node,
                 "　-  節点番号:", r.j_node, " ）　x通り：", p.y_line, " y通り：", p.x_line, " サブコード：",
                 p.last_digit, " 層・階：", p.storey, " 部材種別：", kind_text(kind));
}

// Holds references only, so the store, counts and result block must outlive it. Its methods write
// to U, which must be open by then. They rely on a result block filled with zeros: several return
// early or set a slot only on a finding.
struct Checker {
    const ModelStore& s;
    const ModelCounts& c;
    LinkCheckResult& result;

    bool node_live(int n) const { return s.node(n).state != -1; }
    bool member_live(int m) const { return s.member(m).state != -1; }
    // Guards every s.node() lookup by a member's ends. It tests the range alone, not whether the
    // node is deleted; node_links is the check that looks at that.
    bool ends_in_range(const MemberRecord& r) const
    {
        return r.i_node >= 1 && r.i_node <= c.n_node && r.j_node >= 1 && r.j_node <= c.n_node;
    }

    void element_links()
    {
        int count = 0;
        // Without members or without elements there is nothing to link: the heading and the loop
        // are skipped, the count stays 0 and the closing line reports the links as in order.
        if (c.n_member != 0 && c.n_element != 0) {
            line(" １．部材と要素のリンク");
            for (int m = 1; m <= c.n_member; ++m) {
                if (!member_live(m)) continue;
                const MemberRecord& r = s.member(m);
                const int e = r.element;
                if (e >= 1 && e <= c.n_element) {
                    if (s.element(e).state == -1) ++count;
                    continue;
                }
                // Reached only when the element number is out of range. Group 99 marks a control
                // device, which may stand without an element, so it is never counted as a bad
                // link. Values 1 to 4 of stress_output choose the device name for an information
                // line; other values pass without one.
                if (r.group == 99) {
                    static const char* const devices[] = {"AMD制御器 部材番号：", "セミアクティブ免振 部材番号：",
                                                          "アクティブブレース制御器 部材番号：", "連結制振 部材番号："};
                    if (r.stress_output >= 1 && r.stress_output <= 4)
                        recio::write(U, "(A,I6)", devices[r.stress_output - 1], m);
                    continue;
                }
                ++count;
                recio::write(U, "(I6,A,I6,A,I6)", count, "要素番号が未定 部材番号：", m, " 要素番号：", e);
            }
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 部材から要素へのリンク情報は", count,
                         "部材が不適切です。上記部材に要素を設定してください。");
        else
            line(" 部材から要素へのリンク情報は適切です。");
        blank_lines(2);
        result[0] = count;
    }

    void node_links()
    {
        if (c.n_member == 0) return;
        line(" ２．部材と節点のリンク");
        int count = 0;
        for (int m = 1; m <= c.n_member; ++m) {
            if (!member_live(m)) continue;
            const MemberRecord& r = s.member(m);
            // Ends are counted, not members. A member with both ends bad raises the count by 2 but
            // gets a single line, so the number at the start of the line can step from 1 to 3.
            // Comparing with the earlier count tells whether this member added anything.
            const int before = count;
            for (int n : {r.i_node, r.j_node})
                if (n < 1 || n > c.n_node || !node_live(n)) ++count;
            if (count != before)
                recio::write(U, "(I6,A,I6,A,I6,A,I6)", count, " 部材番号：", m, " 節点番号：", r.i_node, " - ",
                             r.j_node);
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 部材から節点へのリンク情報は", count,
                         "部材が不適切です。上記部材に節点を設定してください。");
        else
            line(" 部材から節点へのリンク情報は適切です。");
        blank_lines(2);
        result[1] = count;
    }

    void section_links()
    {
        if (c.n_fiber_section == 0 || c.n_element == 0) return;
        line(" ３．要素と特殊断面のリンク");
        int count = 0;
        std::vector<std::int32_t> tested;
        for (int e = 1; e <= c.n_element; ++e) {
            const ElementRecord& r = s.element(e);
            if (r.state == -1) continue;
            const int t = r.m_type;
            tested.clear();
            const int before = count;
            if (t >= 11 && t <= 50) {
                // The type decides how many entries of refs are section numbers: type 22 has
                // refs[0] to refs[2] tested, type 21 the first two, type 13 only the first. Here 0
                // counts as bad, unlike in the lists of types 51 to 70.
                const int n = (t == 12 || t == 22 || t == 32) ? 3 : t == 13 ? 1 : 2;
                for (int k = 0; k < n; ++k) {
                    tested.push_back(r.refs[k]);
                    if (r.refs[k] < 1 || r.refs[k] > c.n_fiber_section) ++count;
                }
            } else if (t >= 51 && t <= 70) {
                // For these types refs[0] is the 1-based start of a run in element_ref_array and
                // refs[1] its length: 6 and 3 mean indices 5, 6 and 7. An index outside the array
                // yields -1, which fails the range test and is counted; a 0 in the list is
                // accepted as no section.
                for (int k = 0; k < r.refs[1]; ++k) {
                    const std::int64_t at = std::int64_t(r.refs[0]) - 1 + k;
                    const std::int32_t v =
                        at >= 0 && at < std::int64_t(s.element_ref_array.size()) ? s.element_ref_array[std::size_t(at)] : -1;
                    tested.push_back(v);
                    if (v != 0 && (v < 1 || v > c.n_fiber_section)) ++count;
                }
            } else {
                continue;
            }
            if (count == before) continue;
            // Only the printed numbers are cut to 50, to bound the line's length. The count was
            // taken over the whole list before this.
            if (tested.size() > 50) tested.resize(50);
            std::string text = recio::format("(I6,A,I6,A,I6,A)", count, " 要素番号：", e, " 型", t, " 断面番号：");
            for (std::int32_t v : tested) text += recio::format("(I6)", v);
            line(text.c_str());
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 要素と特殊断面へのリンク情報は", count,
                         "要素が不適切です。上記要素に特殊断面を設定してください。");
        else
            line(" 要素と特殊断面へのリンク情報は適切です。");
        blank_lines(2);
        result[2] = count;
    }

    void free_nodes()
    {
        if (c.n_node == 0 || c.n_member == 0) return;
        line(" ４．自由節点のチェック");
        // Indexed by node number, so slot 0 stays unused. One pass over the members marks the
        // connected nodes, which spares searching all members for each node. Ends outside the
        // range are ignored here because node_links has already counted them.
        std::vector<char> connected(std::size_t(c.n_node) + 1, 0);
        for (int m = 1; m <= c.n_member; ++m) {
            if (!member_live(m)) continue;
            for (int n : {s.member(m).i_node, s.member(m).j_node})
                if (n >= 1 && n <= c.n_node) connected[std::size_t(n)] = 1;
        }
        int count = 0;
        for (int n = 1; n <= c.n_node; ++n) {
            if (!node_live(n) || connected[std::size_t(n)]) continue;
            ++count;
            const NodeRecord& r = s.node(n);
            recio::write(U, "(I6,A,I6,A,3F12.2)", count, " 節点番号：", n, " 座標：", r.x, r.y, r.z);
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 部材が接合していない自由節点は", count,
                         "点存在します。上記節点を削除してください。");
        else
            line(" 部材が接合していない自由節点は存在しません。");
        blank_lines(2);
        result[3] = count;
    }

    void restraints()
    {
        for (int n = 1; n <= c.n_node; ++n) {
            const NodeRecord& r = s.node(n);
            if (!node_live(n) || r.boundary_flag == 0) continue;
            // Slots 4 to 9 are marks, not counts: one live node with fixity -1 in direction d sets
            // slot 4 + d to 1, and further nodes change nothing. A positive fixity does not set
            // the mark.
            for (int d = 0; d < 6; ++d)
                if (r.fixity[d] == -1) result[std::size_t(4 + d)] = 1;
        }
    }

    void zero_lengths()
    {
        line(" ５．長さゼロの部材チェック");
        int count = 0;
        for (int m = 1; m <= c.n_member; ++m) {
            const MemberRecord& r = s.member(m);
            if (!member_live(m) || !ends_in_range(r)) continue;
            const NodeRecord &i = s.node(r.i_node), &j = s.node(r.j_node);
            const float sum = std::fabs(i.x - j.x) + std::fabs(i.y - j.y) + std::fabs(i.z - j.z);
            // The sum of absolute differences is zero only when all three coordinates agree, so no
            // square root is needed. Written as a negation, the test also passes over a member
            // whose sum is not a number.
            if (!(sum <= 0.0f)) continue;
            ++count;
            recio::write(U, "(I6,A,I6,A,I6,A,I6,A)", count, " 部材番号:", m, " 結合節点番号 (", r.i_node, " - ",
                         r.j_node, " )");
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 長さゼロの部材は", count, "個存在します。上記部材を削除してください。");
        else
            line(" 長さゼロの部材は存在しません。");
        blank_lines(2);
        result[10] = count;
    }

    void coincident_nodes()
    {
        line(" ６．重複節点のチェック");
        int count = 0;
        // Sorted by coordinates so that the pairs are found without testing
        // every pair; listed in the order a pairwise scan gives.
        std::vector<int> order;
        for (int n = 1; n <= c.n_node; ++n)
            if (node_live(n)) order.push_back(n);
        auto key = [&](int n) { return std::array<float, 3>{s.node(n).x, s.node(n).y, s.node(n).z}; };
        // Sorting brings equal coordinates side by side, so each group is a single run. The run
        // below is found with same_point, which compares exactly, so nodes a hair apart form
        // separate groups.
        std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return key(a) < key(b); });
        std::vector<std::pair<int, int>> pairs;
        for (std::size_t k = 0; k < order.size();) {
            std::size_t end = k + 1;
            while (end < order.size() && same_point(s.node(order[k]), s.node(order[end]))) ++end;
            // Every pair within a run is taken: nodes 4, 7 and 9 at one point give (4, 7), (4, 9)
            // and (7, 9), and so a count of 3.
            for (std::size_t a = k; a < end; ++a)
                for (std::size_t b = a + 1; b < end; ++b)
                    pairs.emplace_back(std::min(order[a], order[b]), std::max(order[a], order[b]));
            k = end;
        }
        // The runs come in coordinate order; sorting the pairs by lower and then higher number
        // restores the order of a scan over node numbers.
        std::sort(pairs.begin(), pairs.end());
        for (const auto& [a, b] : pairs) {
            ++count;
            const NodeRecord& r = s.node(a);
            recio::write(U, "(I6,A,2I6,A,3F12.3)", count, " 節点番号:", a, b, "  座標：", r.x, r.y, r.z);
        }
        if (count != 0)
            recio::write(U, "(A,I4,A)", " 重複節点は", count, "個存在します。上記節点のいづれかを削除してください。");
        else
            line(" 重複節点は存在しません。");
        blank_lines(2);
        result[11] = count;
    }

    void duplicate_members()
    {
        line(" ７．重複部材のチェック");
        // Remembers the members the first pass found with identical ends. Such a pair also
        // contains each other, so without these marks the second pass would list it again, once in
        // each direction.
        std::vector<char> marked(std::size_t(c.n_member) + 1, 0);
        int both = 0, contained = 0, caution = 0;
        auto usable = [&](int m) { return member_live(m) && ends_in_range(s.member(m)); };
        auto floor_pair = [&](int a, int b) {
            return dyn::decode_member_code(s.member(a).code).kind == 8 || dyn::decode_member_code(s.member(b).code).kind == 8;
        };
        for (int a = 1; a < c.n_member; ++a) {
            if (!usable(a)) continue;
            const NodeRecord &ai = s.node(s.member(a).i_node), &aj = s.node(s.member(a).j_node);
            for (int k = a + 1; k <= c.n_member; ++k) {
                if (!usable(k)) continue;
                const NodeRecord &ki = s.node(s.member(k).i_node), &kj = s.node(s.member(k).j_node);
                // Direction does not matter: a member from A to B matches one from B to A.
                // Coordinates are compared, not node numbers, so members on different but
                // coincident nodes match as well.
                if (!((same_point(ai, ki) && same_point(aj, kj)) || (same_point(ai, kj) && same_point(aj, ki))))
                    continue;
                ++both;
                const bool floor = floor_pair(a, k);
                // Pairs with a floor member (kind 8) are listed without the asterisks and kept out
                // of the caution count, but still go into the total.
                if (!floor) ++caution;
                blank_lines(1);
                recio::write(U, "(I6,A,I10,A,I10)", both, floor ? "     両端同一重複部材番号:" : " *** 両端同一重複部材番号:", a,
                             " : ", k);
                member_line(s, a);
                member_line(s, k);
                marked[std::size_t(a)] = marked[std::size_t(k)] = 1;
            }
        }
        for (int u = 1; u <= c.n_member; ++u) {
            if (!usable(u)) continue;
            const MemberRecord& ru = s.member(u);
            const NodeRecord &a = s.node(ru.i_node), &b = s.node(ru.j_node);
            // Containment has a direction, so v runs over all members and not only those after u.
            // With u from x = 0 to 6 and v from 2 to 4 on the same line, only the pair (u, v) is
            // found.
            for (int v = 1; v <= c.n_member; ++v) {
                if (v == u || !usable(v) || (marked[std::size_t(u)] && marked[std::size_t(v)])) continue;
                const MemberRecord& rv = s.member(v);
                int on_i = 0, on_j = 0;
                // Both ends of v must lie on u for v to be contained; a member that overlaps u
                // only in part fails one of the two tests and is not listed.
                POINT_ON_SEGMENT(on_i, ru.j_node, ru.i_node, a, b, rv.i_node, s.node(rv.i_node));
                if (!on_i) continue;
                POINT_ON_SEGMENT(on_j, ru.j_node, ru.i_node, a, b, rv.j_node, s.node(rv.j_node));
                if (!on_j) continue;
                ++contained;
                const bool floor = floor_pair(u, v);
                if (!floor) ++caution;
                blank_lines(1);
                recio::write(U, "(I6,A,I10,A,I10)", contained, floor ? "     包含重複部材番号:" : " *** 包含重複部材番号:", u,
                             " : ", v);
                member_line(s, u);
                member_line(s, v);
            }
        }
        if (both + contained != 0) {
            blank_lines(2);
            recio::write(U, "(A,A)", " 重複部材統計：", "注意重複部材は削除を検討されたい");
            recio::write(U, "(A,I8)", " 両端同一重複部材:", both);
            recio::write(U, "(A,I8)", " 包含重複部材:    ", contained);
            recio::write(U, "(A,I8)", " 注意重複部材:    ", caution);
        } else {
            blank_lines(1);
            line(" 重複部材は存在しません。");
            blank_lines(2);
        }
        result[12] = both + contained;
    }
};

}  // namespace

void POINT_ON_SEGMENT(int& flag, const int& b_number, const int& a_number, const NodeRecord& a, const NodeRecord& b,
                      const int& p_number, const NodeRecord& p)
{
    // Equal node numbers settle the question without arithmetic, so an end shared by number is on
    // the segment whatever the tolerance. Otherwise all three planes must agree: for a segment
    // from (0, 0, 0) to (4, 0, 0) the point (1, 0, 3) passes in xy but fails in yz.
    if (p_number == a_number || p_number == b_number) {
        flag = 1;
        return;
    }
    flag = plane_holds(a.x, a.y, b.x, b.y, p.x, p.y) && plane_holds(a.y, a.z, b.y, b.z, p.y, p.z) &&
                   plane_holds(a.z, a.x, b.z, b.x, p.z, p.x)
               ? 1
               : 0;
}

// The name is appended as it is, without a separator: "case/" gives "case/MDoutput", while "case"
// would give "caseMDoutput". The folder must therefore end in its own separator.
std::string check_listing_path(const std::string& case_folder) { return case_folder + "MDoutput"; }

recio::Result STRUCTURE_DATA_CHECK(const ModelStore& s, LinkCheckResult& result, LinkCheckPresence& presence,
                                   const std::string& listing_path)
{
    result.fill(0);
    presence.fill(0);
    const ModelCounts& c = s.counts;
    for (int m = 1; m <= c.n_member; ++m) presence[0] += s.member(m).state != -1;
    for (int e = 1; e <= c.n_element; ++e) presence[1] += s.element(e).state != -1;
    for (int n = 1; n <= c.n_node; ++n) presence[2] += s.node(n).state != -1;
    presence[3] = c.n_fiber_section;

    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    const recio::Result opened = recio::try_open(U, listing_path, o);
    // Without the listing the counts are still wanted: the checks run on a
    // scratch listing that nobody sees.
    if (!opened.ok()) {
        recio::OpenOptions scratch;
        scratch.status = recio::Status::Scratch;
        recio::open(U, "", scratch);
    }
    Checker k{s, c, result};
    try {
        line(RULE);
        line("                 部材と節点のデータチェック");
        line(RULE);
        blank_lines(2);
        // The call order is the order of the listing, whose headings are numbered in the texts
        // themselves. The restraints pass writes no line, which is why the numbering runs on from
        // 4 to 5 across it.
        k.element_links();
        k.node_links();
        k.section_links();
        k.free_nodes();
        k.restraints();
        k.zero_lengths();
        k.coincident_nodes();
        k.duplicate_members();
    } catch (const recio::Error& e) {
        recio::try_close(U, recio::Dispose::Delete);
        return {recio::IoStat::Error, e.what()};
    }
    if (!opened.ok()) {
        // This is the scratch listing, so it is dropped and the caller gets the error of the first
        // open, not a success.
        recio::try_close(U, recio::Dispose::Delete);
        return opened;
    }
    // The result of closing is passed on, so a failure that shows only when the listing is
    // completed still reaches the caller.
    return recio::try_close(U);
}

}  // namespace mw
