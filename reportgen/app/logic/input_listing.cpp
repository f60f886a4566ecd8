// reportgen/app/logic/input_listing.cpp
#include "reportgen/app/logic/input_listing.h"

#include "platform/recio/recio.h"
#include "reportgen/core/data_listing.h"
#include "reportgen/core/element_listing.h"

namespace rg::app {

namespace {

// Writes the ticked sections of a case's input data into one text file and collects a message for
// each step that fails. The structure file is one sequential stream, so list_structure goes
// through it front to back and either lists or reads over each group, leaving the unit at the
// start of the next one. The mass, fibre, R-O and load files are independent: open_input puts each
// on its own unit and a single core routine lists it. Core routines report through an integer
// status, which failed() turns into text.
constexpr int STRUCT_KIND = 1, MASS_KIND = 2, FIBERM_KIND = 54, ROMODL_KIND = 53;
constexpr int STRUCT_UNIT = 51, MASS_UNIT = 52, FIBRE_UNIT = 73, RO_UNIT = 72;

// Opens a kind's file on a unit: "" opened, else the message of why not.
std::string open_input(const dyn::ResultCase& c, int kind, int unit, const std::string& what)
{
    // The case's flag is tested before the open, so that an input marked as not readable gets a
    // different message from a file that fails to open.
    if (c.flag(kind) != 1) return what + "の読み込み不可能になっています。";
    if (!dyn::open_result_file(c, kind, unit, false)) return what + "をオープンできません。";
    return "";
}

// The message of a listing routine's status: 1 reading, 2 writing.
std::string failed(int status, const std::string& what, const char* suffix = "")
{
    // Only status 2 reads as a writing failure; every other value gives the reading message, so
    // callers test for non-zero first.
    return what + (status == 2 ? "を出力できません。" : "を入力できません。") + suffix;
}

// The structure file's sections; false when a step failed (its message in
// `out`, the file closed).
bool list_structure(const dyn::ResultCase& c, const rg::ReportModel& m, const ListingChoice& ch,
                    std::vector<std::string>& out)
{
    const auto& d = m.display;
    std::string why = open_input(c, STRUCT_KIND, STRUCT_UNIT, "形状ファイル");
    if (!why.empty()) {
        out.push_back(why);
        return false;
    }
    int comments = 0, status = 0;
    rg::READ_COMMENT_COUNT(comments, STRUCT_UNIT, status);
    if (status != 0) {
        out.push_back("コメント行数を入力できません。");
        return false;
    }
    // Closes the unit, stores the message and yields false, so that a failing step can be written
    // as one return statement.
    auto stop = [&](const std::string& message) {
        recio::try_close(STRUCT_UNIT);
        out.push_back(message);
        return false;
    };
    // Reads over `count` records of the group that `mode` selects: 1 comments, 2 basic counts, 3
    // nodes, 4 local coordinates, 5 boundary, 6 elements, 7 members, and 0 the comment count
    // itself. A status of 0 short-circuits to true; otherwise stop() closes the file and its false
    // is passed on.
    auto skip = [&](int count, int mode, const char* message) {
        rg::SKIP_STRUCT_RECORDS(count, STRUCT_UNIT, mode, status);
        return status == 0 || stop(message);
    };
    if (ch[LIST_COMMENT]) {
        rg::LIST_COMMENTS(comments, STRUCT_UNIT, status);
        if (status != 0) return stop(failed(status, "コメント"));
    } else if (!skip(comments, 1, "コメントを読み飛ばす事ができません。")) {
        return false;
    }
    // The basic counts have no check box: they are listed whenever the structure file is read,
    // which also moves the unit on to the node coordinates.
    rg::LIST_COUNTS(STRUCT_UNIT, status);
    if (status != 0) return stop(failed(status, "構造に関する基本データ"));
    struct Group {
        ListingSection section;
        int count;
        int mode;
        void (*list)(const int&, const int&, int&);
        const char* what;
        const char* skip_message;
    };
    // The rows must stay in file order with their matching modes, since listing and skipping both
    // advance the same unit. With only the boundary ticked, modes 3 and 4 are skipped and then the
    // boundary nodes are listed.
    const Group before[] = {
        {LIST_NODES, d.node_count, 3, rg::LIST_NODE_COORDS, "節点座標", "節点座標を読み飛ばす事ができません。"},
        {LIST_LOCAL, d.local_count, 4, rg::LIST_LOCAL_COORD_NODES, "局所座標", "局所座標系を読み飛ばす事ができません。"},
        {LIST_BOUNDARY, d.boundary_count, 5, rg::LIST_BOUNDARY_NODES, "節点の拘束指標",
         "節点の拘束指標を読み飛ばす事ができません。"},
    };
    for (const Group& g : before) {
        if (ch[g.section]) {
            g.list(g.count, STRUCT_UNIT, status);
            if (status != 0) return stop(failed(status, g.what));
        } else if (!skip(g.count, g.mode, g.skip_message)) {
            return false;
        }
    }
    if (ch[LIST_ELEMENTS]) {
        // Pass 1 lists the legends and closes the file; pass 2 reads the
        // elements again from their first record.
        rg::LIST_SECTIONS(d.element_count, 1, STRUCT_UNIT, status);
        if (status != 0) return stop(failed(status, "要素", "（１回目）"));
        // Opening the file again starts from its first record, so everything before the elements
        // has to be passed once more: comment count, comments, basic counts and the three groups.
        // They are skipped whether ticked or not, because the ticked ones are already in the
        // listing.
        why = open_input(c, STRUCT_KIND, STRUCT_UNIT, "形状ファイル");
        if (!why.empty()) return stop(why);
        if (!skip(0, 0, "コメント行数を読み飛ばす事ができません。") ||
            !skip(comments, 1, "コメントを読み飛ばす事ができません。") ||
            !skip(0, 2, "構造に関する基本データを読み飛ばす事ができません。"))
            return false;
        for (const Group& g : before)
            if (!skip(g.count, g.mode, g.skip_message)) return false;
        // Pass 2 leaves the unit after the elements, where the skip of the other branch would have
        // left it, so the member step below serves both.
        rg::LIST_SECTIONS(d.element_count, 2, STRUCT_UNIT, status);
        if (status != 0) return stop(failed(status, "要素", "（２回目）"));
    } else if (!skip(d.element_count, 6, "要素を読み飛ばす事ができません。")) {
        return false;
    }
    if (ch[LIST_MEMBER]) {
        rg::LIST_MEMBERS(d.member_count, STRUCT_UNIT, status);
        if (status != 0) return stop(failed(status, "部材データ"));
    } else if (!skip(d.member_count, 7, "部材データを読み飛ばす事ができません。")) {
        return false;
    }
    // The rotations are the last group read here, so an unticked section needs no skip.
    if (ch[LIST_ROTATION]) {
        rg::LIST_MEMBER_ROTATION(d.rotation_count, STRUCT_UNIT, status);
        if (status != 0) return stop(failed(status, "部材の主軸を回転する"));
    }
    recio::try_close(STRUCT_UNIT);
    return true;
}

}  // namespace

ListingChoice listing_sections_available(const dyn::ResultCase& c, const rg::ReportModel& m)
{
    // In this array 0 means present. Filling it with 1 first makes an entry that is not set count
    // as absent. Entry 0 is the structure file, 1 mass, 2 fibre, 3 R-O and 4 to 8 the loads.
    std::array<int32_t, 9> absent{};
    absent.fill(1);
    rg::INPUT_FILES_PRESENT(c, absent);
    const bool structure = absent[0] == 0;
    const auto& d = m.display;
    ListingChoice a{};
    a[LIST_COMMENT] = structure;
    a[LIST_NODES] = structure && d.node_count > 0;
    a[LIST_LOCAL] = structure && d.local_count > 0;
    a[LIST_BOUNDARY] = structure && d.boundary_count > 0;
    a[LIST_ELEMENTS] = structure && d.element_count > 0;
    a[LIST_MEMBER] = structure && d.member_count > 0;
    a[LIST_ROTATION] = structure && d.rotation_count > 0;
    a[LIST_MASS] = absent[1] == 0;
    a[LIST_FIBRE] = absent[2] == 0;
    a[LIST_RO] = absent[3] == 0;
    // The five loads run in the same order in both arrays: k = 0 pairs LIST_S1 with entry 4, k = 4
    // pairs LIST_D3 with entry 8.
    for (int k = 0; k < 5; ++k) a[std::size_t(LIST_S1 + k)] = absent[std::size_t(4 + k)] == 0;
    return a;
}

std::vector<std::string> write_input_listing(const dyn::ResultCase& c, const rg::ReportModel& m,
                                             const rg::ReportInfo& info, const ListingChoice& ch,
                                             const std::string& path)
{
    std::vector<std::string> out;
    int status = 0;
    rg::OPEN_DATA_LIST(path, int(path.size()), 0, status);
    if (status != 0) return {"ファイルオープンできません。"};
    bool any_structure = false;
    // Relies on the seven structure sections being consecutive in ListingSection, from
    // LIST_COMMENT to LIST_ROTATION; a new structure section has to go between them.
    for (int k = LIST_COMMENT; k <= LIST_ROTATION; ++k) any_structure = any_structure || ch[std::size_t(k)];
    // The result is not needed: a failure has already left its message in `out`, and the remaining
    // files do not depend on the structure file.
    if (any_structure) list_structure(c, m, ch, out);
    if (ch[LIST_MASS]) {
        const std::string why = open_input(c, MASS_KIND, MASS_UNIT, "質量データ");
        if (!why.empty()) {
            out.push_back(why);
        } else {
            rg::LIST_LUMPED_MASSES(MASS_UNIT, status, m.node_count(), m.member_count(), info.n_floor, m.coords(),
                                   m.ends(), m.memb_kind, m.memb_story);
            if (status != 0) out.push_back(failed(status, "質量データ"));
        }
    }
    struct File { ListingSection section; int kind, unit; const char* what; void (*list)(const int&, int&); };
    const File files[] = {{LIST_FIBRE, FIBERM_KIND, FIBRE_UNIT, "ファイバー断面", rg::LIST_FIBER_ELEMENTS},
                          {LIST_RO, ROMODL_KIND, RO_UNIT, "Ｒ－Ｏ履歴特性", rg::LIST_RBI_RO_MODELS}};
    for (const File& f : files) {
        if (!ch[f.section]) continue;
        const std::string why = open_input(c, f.kind, f.unit, f.what);
        if (!why.empty()) {
            out.push_back(why);
            continue;
        }
        f.list(f.unit, status);
        if (status != 0) out.push_back(failed(status, f.what));
    }
    const char* const loads[] = {"荷重ファイルNo.1(S1)", "荷重ファイルNo.2(S2)", "荷重ファイルNo.1(D1)",
                                 "荷重ファイルNo.2(D2)", "荷重ファイルNo.3(D3)"};
    // One index gives everything for a load file: kind 3 + k, unit 53 + k and load number k + 1.
    // D1 is k = 2, hence kind 5, unit 55, number 3. Units 53 to 57 stay clear of 51, 52, 72 and
    // 73; the kinds 53 and 54 above are numbers of another series.
    for (int k = 0; k < 5; ++k) {
        if (!ch[std::size_t(LIST_S1 + k)]) continue;
        const std::string why = open_input(c, 3 + k, 53 + k, loads[k]);
        if (!why.empty()) {
            out.push_back(why);
            continue;
        }
        rg::LIST_LOADS(k + 1, 53 + k, status);
        if (status != 0) out.push_back(failed(status, loads[k]));
    }
    rg::OPEN_DATA_LIST(path, int(path.size()), 1, status);
    return out;
}

}  // namespace rg::app
