// reportgen/core/data_listing.cpp, namespace rg
#include "reportgen/core/data_listing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "platform/recio/recio.h"
#include "structure/model/structure_file.h"

namespace rg {

void OPEN_DATA_LIST(const std::string& name, const int& length, const int& mode, int& status)
{
    status = 0;
    if (mode == 1) {
        recio::try_close(LISTING_UNIT);
        return;
    }
    if (mode != 0) return;
    const std::size_t n = std::min<std::size_t>(std::size_t(std::max(length, 0)), name.size());
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.form = recio::Form::Formatted;
    o.access = recio::Access::Write;
    if (n == 0 || !recio::try_open(LISTING_UNIT, std::string_view(name.data(), n), o).ok()) status = 1;
}

void READ_COMMENT_COUNT(int& value, const int& unit, int& status)
{
    int32_t count = 0;
    if (recio::opened(unit) && recio::try_read(unit, "*", count).ok() && count >= 0) {
        value = count;
        status = 0;
        return;
    }
    recio::try_close(unit);
    status = 1;
}

void INPUT_FILES_PRESENT(const dyn::ResultCase& c, std::array<int32_t, 9>& flags)
{
    constexpr std::array<int, 9> kinds{1, 2, 54, 53, 3, 4, 5, 6, 7};
    for (std::size_t k = 0; k < kinds.size(); ++k)
        if (c.flag(kinds[k]) == 1) flags[k] = 0;
}

bool read_counts_line(const std::string& line, std::array<int32_t, 6>& counts)
{
    std::string text = line;
    text.resize(std::max<std::size_t>(text.size(), 200), ' ');
    const std::size_t last = text.find_last_not_of(' ');
    const std::size_t zero = (last == std::string::npos ? 0 : last) + 3;
    if (zero >= text.size()) text.resize(zero + 1, ' ');
    text[zero] = '0';
    std::array<int32_t, 6> read{};
    if (!recio::try_read_string(text, "*", read).ok()) return false;
    counts = read;
    return true;
}

void READ_STRUCT_SIZES(const dyn::ResultCase& c, int& nodes, int& elements, int& members, int& boundary_nodes,
                       int& local_axis_nodes, int& rotated_members, int& status)
{
    constexpr int unit = 5;
    status = -1;
    if (!dyn::open_result_file(c, 1, unit, false)) return;
    int32_t comments = 0;
    std::string line(200, ' ');
    std::array<int32_t, 6> counts{};
    bool ok = recio::try_read(unit, "*", comments).ok() && comments >= 0;
    for (int k = 0; ok && k < comments; ++k) {
        std::string comment(80, ' ');
        ok = recio::try_read(unit, "(A80)", comment).ok();
    }
    ok = ok && recio::try_read(unit, "(A200)", line).ok() && read_counts_line(line, counts);
    if (!ok) {
        recio::try_close(unit);
        status = 1;
        return;
    }
    nodes = counts[0];
    elements = counts[1];
    members = counts[2];
    boundary_nodes = counts[3];
    local_axis_nodes = counts[4];
    rotated_members = counts[5];
    status = 0;
}

namespace {

void banner(const char* title)
{
    recio::write(LISTING_UNIT, "(A,1X,A,1X,A)", "--------------------", title, "--------------------");
}

// One section of records: the banner and headings, then per record a read
// and a data line. read(k) returns false when the record does not read.
template <class Head, class Row>
void list_section(const int& count, const int& unit, int& status, Head head, Row row)
{
    status = 1;
    if (!recio::opened(LISTING_UNIT)) {
        recio::try_close(unit);
        status = 2;
        return;
    }
    if (!recio::opened(unit)) return;
    try {
        head();
    } catch (const recio::Error&) {
        recio::try_close(unit);
        status = 2;
        return;
    }
    for (int k = 1; k <= count; ++k) {
        const int r = row();
        if (r != 0) {
            recio::try_close(unit);
            status = r;
            return;
        }
    }
    status = 0;
}

// Reads one record, then writes its line: 0, 1 not read, 2 not written.
template <class Read, class Write> int record(Read read, Write write)
{
    if (!read()) return 1;
    try {
        write();
    } catch (const recio::Error&) {
        return 2;
    }
    return 0;
}

}  // namespace

void LIST_COMMENTS(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            banner("コメント");
            recio::write(LISTING_UNIT, "(A,I3)", "コメント行数＝", std::max(count, 0));
        },
        [&] {
            std::string line(80, ' ');
            return record([&] { return recio::try_read(unit, "(A80)", line).ok(); },
                          [&] { recio::write(LISTING_UNIT, "(A)", line); });
        });
}

void LIST_COUNTS(const int& unit, int& status)
{
    status = 1;
    if (!recio::opened(LISTING_UNIT)) {
        status = 2;
        return;
    }
    std::string line(200, ' ');
    std::array<int32_t, 6> c{};
    if (!recio::opened(unit) || !recio::try_read(unit, "(A200)", line).ok() || !read_counts_line(line, c)) return;
    try {
        recio::write(LISTING_UNIT, "(A,I8,4X,A,I8,3X,A,I8,3X,A,I8)", "節点数＝", c[0], "要素数＝", c[1], "部材数＝", c[2],
                     "境界節点数＝", c[3]);
        recio::write(LISTING_UNIT, "(A,I8,3X,A,I8)", "局所座標系を考慮する節点数＝", c[4], "主軸回転部材数＝", c[5]);
    } catch (const recio::Error&) {
        status = 2;
        return;
    }
    status = 0;
}

void LIST_NODE_COORDS(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            recio::write(LISTING_UNIT, "(A)", "");
            banner("節点座標");
            recio::write(LISTING_UNIT, "(A,3X,A,5X,A,5X,A,4X,A)", "節点番号", "Ｘ座標(cm)", "Ｙ座標(cm)", "Ｚ座標(cm)",
                         "ダミー");
        },
        [&] {
            int32_t n = 0, dummy = 0;
            std::array<float, 3> x{};
            return record([&] { return recio::try_read(unit, "*", n, x, dummy).ok(); },
                          [&] { recio::write(LISTING_UNIT, "(I8,3F15.6,I8)", n, x, dummy); });
        });
}

void LIST_LOCAL_COORD_NODES(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            recio::write(LISTING_UNIT, "(A)", "");
            banner("局所座標系");
            recio::write(LISTING_UNIT, "(A,3X,A,7X,A,7X,A)", "節点番号", "θｘ(度)", "θｙ(度)", "θｚ(度)");
        },
        [&] {
            int32_t n = 0;
            std::array<float, 3> angles{};
            return record([&] { return recio::try_read(unit, "*", n, angles).ok(); },
                          [&] { recio::write(LISTING_UNIT, "(I8,3F15.5)", n, angles); });
        });
}

void LIST_BOUNDARY_NODES(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            recio::write(LISTING_UNIT, "(A)", "");
            banner("節点の拘束指標");
            recio::write(LISTING_UNIT, "(A,3X,A,6X,A,6X,A,5X,A,4X,A,4X,A)", "節点番号", "Ｘ", "Ｙ", "Ｚ", "θｘ", "θｙ",
                         "θｚ");
        },
        [&] {
            std::array<int32_t, 7> v{};
            return record([&] { return recio::try_read(unit, "*", v).ok(); },
                          [&] { recio::write(LISTING_UNIT, "(7I8)", v); });
        });
}

void LIST_MEMBERS(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            recio::write(LISTING_UNIT, "(A)", "");
            banner("部材データ");
            recio::write(LISTING_UNIT, "(A,1X,A,6X,A,6X,A,1X,A,1X,A,1X,A,1X,A,1X,A,7X,A,8X,A,4X,A,6X,A)", "部材番号",
                         "i端", "j端", "要素番号", "IAN", "部材グループ", "層せん断力", "ダミー", "ダミー", "i端剛域",
                         "j端剛域", "i端せん断", "j端せん断");
            recio::write(LISTING_UNIT, "(9X,A,1X,A,14X,A,9X,A,25X,A,7X,A,3X,A,3X,A)", "節点番号", "節点番号", "番号",
                         "の指標", "長さ(cm)", "長さ(cm)", "剛性(kN/cm2)", "剛性(kN/cm2)");
        },
        [&] {
            int32_t m = 0;
            std::array<int32_t, 8> ints{};
            std::array<float, 4> reals{};
            return record([&] { return recio::try_read(unit, "*", m, ints, reals).ok(); },
                          [&] {
                              recio::write(LISTING_UNIT, "(I8,3I9,I4,I13,I11,2I7,4F15.5)", m, ints[0], ints[1], ints[2],
                                           ints[3], ints[4], ints[5], ints[6], ints[7], reals);
                          });
        });
}

void LIST_MEMBER_ROTATION(const int& count, const int& unit, int& status)
{
    list_section(
        count, unit, status,
        [&] {
            recio::write(LISTING_UNIT, "(A)", "");
            banner("部材の主軸を回転する");
            recio::write(LISTING_UNIT, "(A,3X,A)", "部材番号", "部材の主軸の回転角度（度）");
        },
        [&] {
            int32_t m = 0;
            float angle = 0.0f;
            return record([&] { return recio::try_read(unit, "*", m, angle).ok(); },
                          [&] { recio::write(LISTING_UNIT, "(I8,F19.5)", m, angle); });
        });
}

void LIST_LOADS(const int& load_number, const int& unit, int& status)
{
    static const char* const names[5] = {"1(S1)", "2(S2)", "1(D1)", "2(D2)", "3(D3)"};
    status = 1;
    const auto finish = [&](int s) {
        recio::try_close(unit);
        status = s;
    };
    if (!recio::opened(LISTING_UNIT)) return finish(2);
    if (!recio::opened(unit)) return finish(1);
    try {
        recio::write(LISTING_UNIT, "(A)", "");
        recio::write(LISTING_UNIT, "(A,A,A)", "-------------------- 荷重ファイルNo.",
                     load_number >= 1 && load_number <= 5 ? names[load_number - 1] : "", "データ --------------------");
    } catch (const recio::Error&) {
        return finish(2);
    }
    int32_t n = 0;
    if (!recio::try_read(unit, "*", n).ok()) return finish(1);
    try {
        recio::write(LISTING_UNIT, "(A,I8)", "荷重が作用する節点数＝", n);
        recio::write(LISTING_UNIT, "(A,5X,A,7X,A,7X,A,6X,A,8X,A,8X,A)", "荷重の作用する", "Ｘ方向の", "Ｙ方向の",
                     "Ｚ方向の", "Ｘ軸回りの", "Ｙ軸回りの", "Ｚ軸回りの");
        recio::write(LISTING_UNIT, "(6X,A,7X,A,7X,A,7X,A,6X,A,6X,A,6X,A)", "節点番号", "荷重(kN)", "荷重(kN)",
                     "荷重(kN)", "ﾓｰﾒﾝﾄ(kN･cm)", "ﾓｰﾒﾝﾄ(kN･cm)", "ﾓｰﾒﾝﾄ(kN･cm)");
    } catch (const recio::Error&) {
        return finish(2);
    }
    for (int k = 1; k <= n; ++k) {
        int32_t node = 0;
        std::array<float, 6> v{};
        const int r = record([&] { return recio::try_read(unit, "*", node, v).ok(); },
                             [&] {
                                 recio::write(LISTING_UNIT, "(I8,6X,3F15.5,3X,F15.5,3X,F15.5,3X,F15.5)", node, v[0],
                                              v[1], v[2], v[3], v[4], v[5]);
                             });
        if (r != 0) return finish(r);
    }
    finish(0);
}

void LIST_LUMPED_MASSES(const int& unit, int& status, const int& node_count, const int& member_count,
                        const int& floor_level_count, std::span<const float> node_coords,
                        std::span<const int32_t> member_end_nodes, std::span<const int32_t> member_kinds,
                        std::span<const int32_t> member_stories)
{
    status = 1;
    const auto finish = [&](int s) {
        recio::try_close(unit);
        status = s;
    };
    const std::size_t N = std::size_t(std::max(node_count, 0)), M = std::size_t(std::max(member_count, 0)),
                      L = std::size_t(std::max(floor_level_count, 0));
    if (!recio::opened(LISTING_UNIT)) return finish(2);
    if (!recio::opened(unit) || node_coords.size() < 3 * N || member_end_nodes.size() < 2 * M ||
        member_kinds.size() < M || member_stories.size() < M)
        return finish(1);
    std::vector<double> W(N + 1, 0.0), T(L + 1, 0.0);
    double total = 0.0;
    try {
        recio::write(LISTING_UNIT, "(A)", "");
        banner("質量データ");
    } catch (const recio::Error&) {
        return finish(2);
    }
    int32_t n = 0;
    if (!recio::try_read(unit, "*", n).ok()) return finish(1);
    try {
        recio::write(LISTING_UNIT, "(A,I8)", "集中質量を持つ節点数＝", n);
        recio::write(LISTING_UNIT, "(A,3X,A,3X,A)", "節点番号", "第１段階での節点の重量(kN)", "第２段階での節点の重量(kN)");
    } catch (const recio::Error&) {
        return finish(2);
    }
    for (int k = 1; k <= n; ++k) {
        int32_t p = 0;
        float w1 = 0.0f, w2 = 0.0f;
        const int r = record([&] { return recio::try_read(unit, "*", p, w1, w2).ok(); },
                             [&] { recio::write(LISTING_UNIT, "(I8,7X,F15.5,14X,F15.5)", p, w1, w2); });
        if (r != 0) return finish(r);
        if (p >= 1 && std::size_t(p) <= N) W[std::size_t(p)] = w2;
    }
    std::vector<char> open(N + 1, 0);
    for (std::size_t p = 1; p <= N; ++p) open[p] = W[p] > 0.0;
    auto z = [&](int p) { return node_coords[3 * std::size_t(p - 1) + 2]; };
    for (std::size_t m = 0; m < M; ++m) {
        const int i = member_end_nodes[2 * m], j = member_end_nodes[2 * m + 1];
        const int K = member_kinds[m], s = member_stories[m];
        if (i < 1 || std::size_t(i) > N || j < 1 || std::size_t(j) > N) continue;
        int level_i = 0, level_j = 0;
        if (K == 1 || K == 6) {
            const bool j_higher = z(j) > z(i);
            level_i = j_higher ? s : s + 1;
            level_j = j_higher ? s + 1 : s;
        } else if (K == 2 || K == 3) {
            level_i = level_j = s;
        }
        for (const auto& [p, level] : {std::pair{i, level_i}, std::pair{j, level_j}}) {
            if (!open[std::size_t(p)]) continue;
            open[std::size_t(p)] = 0;
            total += W[std::size_t(p)];
            if (level >= 1 && std::size_t(level) <= L) T[std::size_t(level)] += W[std::size_t(p)];
        }
    }
    try {
        recio::write(LISTING_UNIT, "(A)", "");
        recio::write(LISTING_UNIT, "(4X,A,F15.2)", "RF重量(kN)＝", L >= 1 ? T[L] : 0.0);
        for (int k = int(L) - 1; k >= 1; --k)
            recio::write(LISTING_UNIT, "(I5,A,F15.2)", k, "F重量(kN)＝", T[std::size_t(k)]);
        recio::write(LISTING_UNIT, "(A)", "");
        recio::write(LISTING_UNIT, "(4X,A,F15.2)", "全重量(kN)＝", total);
    } catch (const recio::Error&) {
        return finish(2);
    }
    finish(0);
}

bool read_element_entry(int unit, ElementEntry& e)
{
    ElementEntry r;
    if (!recio::try_read(unit, "*", r.m_type, r.values, r.closing).ok()) return false;
    switch (dyn::element_continuation(r.m_type)) {
    case dyn::ElementContinuation::none: break;
    case dyn::ElementContinuation::spring: {
        int32_t code = 0;
        if (!recio::try_read(unit, "*", code, r.extra).ok()) return false;
        break;
    }
    case dyn::ElementContinuation::two_sections: {
        std::array<int32_t, 2> sections{};
        if (!recio::try_read(unit, "*", r.extra, sections).ok()) return false;
        r.sections = {sections[0], sections[1], 0};
        r.section_count = 2;
        break;
    }
    case dyn::ElementContinuation::three_sections:
        if (!recio::try_read(unit, "*", r.extra, r.sections).ok()) return false;
        r.section_count = 3;
        break;
    case dyn::ElementContinuation::list: {
        // The count and its numbers are one entry, which may run over lines:
        // the count first, then the entry again whole.
        int32_t n = 0;
        if (!recio::try_read(unit, "*", n).ok() || n < 0) return false;
        recio::backspace(unit);
        std::vector<int32_t> list(std::size_t(n) + 1);
        if (!recio::try_read(unit, "*", list).ok()) return false;
        break;
    }
    }
    e = r;
    return true;
}

namespace {

bool skip_one(int unit, int mode)
{
    switch (mode) {
    case 1: {
        std::string line(80, ' ');
        return recio::try_read(unit, "(A80)", line).ok();
    }
    case 3: {
        int32_t n = 0, k = 0;
        std::array<float, 3> x{};
        return recio::try_read(unit, "*", n, x, k).ok();
    }
    case 4: {
        int32_t n = 0;
        std::array<float, 3> angles{};
        return recio::try_read(unit, "*", n, angles).ok();
    }
    case 5: {
        std::array<int32_t, 7> restraint{};
        return recio::try_read(unit, "*", restraint).ok();
    }
    case 6: {
        ElementEntry e;
        return read_element_entry(unit, e);
    }
    case 7: {
        int32_t m = 0;
        std::array<int32_t, 8> ints{};
        std::array<float, 4> reals{};
        return recio::try_read(unit, "*", m, ints, reals).ok();
    }
    case 8: {
        int32_t m = 0;
        float angle = 0.0f;
        return recio::try_read(unit, "*", m, angle).ok();
    }
    }
    return true;
}

}  // namespace

void SKIP_STRUCT_RECORDS(const int& count, const int& unit, const int& mode, int& status)
{
    status = 0;
    if (mode < 0 || mode > 8) return;
    if (!recio::opened(unit)) {
        status = 1;
        return;
    }
    try {
        if (mode == 0) {
            int32_t comments = 0;
            if (!recio::try_read(unit, "*", comments).ok()) status = 1;
            return;
        }
        if (mode == 2) {
            std::string line(200, ' ');
            std::array<int32_t, 6> counts{};
            if (!recio::try_read(unit, "(A200)", line).ok() || !read_counts_line(line, counts)) status = 1;
            return;
        }
        for (int k = 1; k <= count; ++k)
            if (!skip_one(unit, mode)) {
                status = 1;
                return;
            }
    } catch (const recio::Error&) {
        status = 1;
    }
}

}  // namespace rg
