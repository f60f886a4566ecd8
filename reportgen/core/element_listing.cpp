// reportgen/core/element_listing.cpp, namespace rg
#include "reportgen/core/element_listing.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "casehub/fibre_section_file.h"
#include "casehub/ro_model_file.h"
#include "platform/recio/recio.h"
#include "reportgen/core/data_listing.h"

namespace rg {

namespace {

// One entry of a text line: the blanks before it, then its text.
struct Entry {
    // A gap counted from the end of the previous text, not an absolute column, so lengthening one
    // text shifts all that follow it on the line. It must not be negative: compose converts it to
    // an unsigned length, where -1 would become a huge count.
    int blanks;
    // Not owned. The tables here point at string literals, which live for the whole run; a pointer
    // into a temporary string would dangle before compose reads it.
    const char* text;
};
using Line = std::vector<Entry>;

// Joins the entries from left to right, blanks first. {{6, "A1"}, {13, "A2"}} gives six blanks,
// A1, thirteen blanks, A2; an empty line gives an empty string.
std::string compose(const Line& line)
{
    std::string s;
    for (const Entry& e : line) s.append(std::size_t(e.blanks), ' ').append(e.text);
    return s;
}

// A failed write leaves here as recio::Error. The listing routines catch it around their writes
// and turn it into status 2, so a new call belongs inside such a try block.
void write_line(const std::string& s) { recio::write(LISTING_UNIT, "(A)", s); }

// ---- Legends ----------------------------------------------------------

// The model families of the legends, in the order they are written.
enum Legend { L1, L11, L12, L15, L21, L22, L5, L6, L3, L4, L7, L31, L41, L2_ORDINARY, L2_MODIFIED, LEGEND_COUNT };

// Maps an element to its legend, or to -1 when it has none. Only M_TYPE 2 needs a second key, the
// closing integer.
int legend_of(const ElementEntry& e)
{
    switch (e.m_type) {
    case 1: return L1;
    case 3: return L3;
    case 4: return L4;
    case 5: return L5;
    case 6: return L6;
    case 7: return L7;
    case 11: return L11;
    case 12: return L12;
    case 15: return L15;
    case 21: return L21;
    case 22: return L22;
    case 31: return L31;
    case 41: return L41;
    case 2:
        // For M_TYPE 2 the closing integer is the history type: 0 to 4 take the ordinary legend,
        // 11 and 12 the modified one, and others, such as 7, none. layout_of tests the same
        // ranges, so the two must be changed together.
        if (e.closing >= 0 && e.closing <= 4) return L2_ORDINARY;
        if (e.closing == 11 || e.closing == 12) return L2_MODIFIED;
        return -1;
    }
    return -1;
}

// The text carries one blank of its own, so a gap of 3 before it shows as four blanks.
const char* const DUMMY_ENTRY = " DUMMY：ダミー";

// The legend of a frame model: 1 (no rigid zones or sections), the fibre
// models 11, 12, 15 and the MS models 21, 22.
std::vector<Line> frame_legend(int m_type)
{
    const int b = m_type == 1 ? -1 : 0;  // model 1 starts lines 2 to 6 one blank nearer
    std::vector<Line> lines{
        {{3 + b, "E(kN/cm2)：ヤング係数"}, {3, "G(kN/cm2)：せん断弾性係数"}, {14, "A(cm2)：断面積"}},
        {{4 + b, "RIX(cm4)：ねじり剛性"}, {4, "RIY(cm4)：ｙ軸断面二次モーメント"}, {4, "RIZ(cm4)：ｚ軸断面二次モーメント"}},
        {{4 + b, "ASY(cm2)：ｙ軸回りのせん断変形用等価面積"}, {20, "ASZ(cm2)：ｚ軸回りのせん断変形用等価面積"}},
        {{5 + b, "AM1(kN)：第一ステップ用単位長さ当たりの質量（質量計算用）"},
         {3, "AM2(kN)：第二ステップ用単位長さ当たりの質量（質量計算用）"}},
        {{5 + b, "ANP(kN)：表示用基準化軸力"}},
    };
    // Model 1 has no continuation record, so its legend ends at the moment line, with the DUMMY
    // entry placed there instead of on the rigid-zone line.
    if (m_type == 1) {
        lines.push_back({{0, "AMPY(kN･cm)：表示用基準化ｙ軸モーメント"}, {3, "AMPZ(kN･cm)：表示用基準化ｚ軸モーメント"},
                         {3, DUMMY_ENTRY}});
        return lines;
    }
    lines.push_back({{1, "AMPY(kN･cm)：表示用基準化ｙ軸モーメント"},
                     {m_type == 22 ? 3 : 6, "AMPZ(kN･cm)：表示用基準化ｚ軸モーメント"}});
    // The gaps vary by model only to line up the columns under texts of different length; the
    // wording is the same for the models that reach this line.
    const int rdj = m_type == 22 ? 17 : 20, dummy = m_type == 22 ? 21 : m_type == 12 ? 29 : 3;
    lines.push_back({{5, "RDI(cm)：ｉ端剛域長さ(cm)"}, {rdj, "RDJ(cm)：ｊ端剛域長さ"}, {dummy, DUMMY_ENTRY}});
    switch (m_type) {
    case 12:
        lines.push_back({{0, "N_SECTION(1)：ｉ端ファイバーモデル断面番号"},
                         {3, "N_SECTION(2)：中央部分ファイバーモデル断面番号"},
                         {3, "N_SECTION(3)：ｊ端ファイバーモデル断面番号"}});
        break;
    case 21:
        lines.push_back({{0, "N_SECTION(1)：ｉ端MSモデル断面番号"}, {11, "N_SECTION(2)：ｊ端MSモデル断面番号"}});
        break;
    case 22:
        lines.push_back({{0, "N_SECTION(1)：ｉ端MSモデル断面番号"}, {8, "N_SECTION(2)：中央部分MSモデル断面番号"},
                         {3, "N_SECTION(3)：ｊ端MSモデル断面番号"}});
        break;
    default:
        lines.push_back({{0, "N_SECTION(1)：ｉ端ファイバーモデル断面番号"},
                         {3, "N_SECTION(2)：ｊ端ファイバーモデル断面番号"}});
    }
    return lines;
}

const char* legend_title(int legend)
{
    // Indexed by Legend, so the order here must follow the enumerators exactly. A title left out
    // would shift the later ones and leave a null pointer at the end, which write_line cannot turn
    // into a string. The two M_TYPE 2 legends share one title.
    static const char* const titles[LEGEND_COUNT] = {
        "●通常の有限要素弾性モデル(M_TYPE=1)の凡例",
        "●両端ファイバーモデル(M_TYPE=11)の凡例",
        "●両端、中央ファイバーモデル(M_TYPE=12)の凡例",
        "●両端ファイバーFEMモデル(M_TYPE=15)の凡例",
        "●両端MSモデル(M_TYPE=21)の凡例",
        "●両端、中央MSモデル(M_TYPE=22)の凡例",
        "●MSS免震弾塑性モデル(M_TYPE=5)の凡例",
        "●３次元制振Maxwellモデル(M_TYPE=6)の凡例",
        "●３次元軸力弾塑性モデル(M_TYPE=3)の凡例",
        "●３次元ケーブル弾塑性モデル(M_TYPE=4)の凡例",
        "●３次元弾塑性バネモデル(M_TYPE=7)の凡例",
        "●幾何学的非線形＋弾塑性型有限要素モデル(M_TYPE=31)の凡例",
        "●３次元プレテンション動作モデル(M_TYPE=41)の凡例",
        "●３次元せん断弾塑性モデル(M_TYPE=2)の凡例",
        "●３次元せん断弾塑性モデル(M_TYPE=2)の凡例",
    };
    return titles[legend];
}

std::vector<Line> legend_lines(int legend)
{
    switch (legend) {
    case L1: return frame_legend(1);
    case L11: return frame_legend(11);
    case L12: return frame_legend(12);
    case L15: return frame_legend(15);
    case L21: return frame_legend(21);
    case L22: return frame_legend(22);
    case L5:
        return {{{2, "E(kN/cm2)：ヤング係数"}, {3, "GK1(kN/cm2)：第一剛性"}, {16, "A(cm2)：免震装置の断面積（軸力方向）"}},
                {{0, "GK2(kN/cm2)：第二剛性"}, {10, "QY(kN)：第一折れ点のせん断力"}, {3, "ANP(kN)：軸方向耐力"}},
                {{4, "NM_TYPE：履歴タイプ"}, {8, DUMMY_ENTRY}}};
    case L6:
        return {{{7, "DAMP：種類"}, {8, "AK(kN/cm2)：剛性"}, {3, "C0(kN/kine)：第一減衰定数"},
                 {4, "C1(kN/kine)：第二減衰定数"}},
                {{0, "C2(kN/kine)：セミアクティブ用減衰定数"}, {12, "F0(kN)：リリーフ応力"}},
                {{0, "UDMAX(kine)：リリーフ速度"}, {3, "F0X(kN)：セミアクティブ用減衰定数変更応力"},
                 {13, "FT：セミアクティブ用フィルターの使用"}},
                {{4, "LT(sec)：セミアクティブ用タイムラグ"}, {9, "ANP(kN)：表示用基準化軸力"},
                 {3, "AMPY(kN)：表示用基準化ｙ軸方向せん断力"}},
                {{3, "AMPZ(kN)：表示用基準化ｚ軸方向せん断力"}, {7, "NM_TYPE：ダンパーの有効部材方向"}}};
    case L3:
        return {{{0, "AKT_1(kN/cm2)：引張第一剛性"}, {7, "AKT_2(kN/cm2)：引張第二剛性"}, {3, "AKT_3(kN/cm2)：引張第三剛性"}},
                {{4, "ANT_1(kN)：引張第一折れ点の軸力"}, {3, "ANT_2(kN)：引張第二折れ点の軸力"}},
                {{0, "AKC_1(kN/cm2)：圧縮第一剛性"}, {7, "AKC_2(kN/cm2)：圧縮第二剛性"}, {3, "AKC_3(kN/cm2)：圧縮第三剛性"}},
                {{4, "ANC_1(kN)：圧縮第一折れ点の軸力"}, {3, "ANC_2(kN)：圧縮第二折れ点の軸力"}},
                {{5, "ANPT(kN)：引張軸方向耐力"}, {10, "ANPC(kN)：圧縮軸方向耐力"}, {7, "NM_TYPE：履歴モデルのタイプ"}},
                {{7, DUMMY_ENTRY}}};
    case L4:
        return {{{0, "AK_1(kN/cm2)：第一剛性"}, {5, "AK_2(kN/cm2)：第二剛性"}},
                {{5, "Q_1(kN)：引張第一折れ点"}, {4, "Q_2(kN)：圧縮第一折れ点"}},
                {{4, "ANPT(kN)：引張軸方向耐力"}, {3, "ANPC(kN)：圧縮軸方向耐力"}, {3, "NM_TYPE：履歴モデルのタイプ"},
                 {3, DUMMY_ENTRY}}};
    // These three models have a one-line placeholder legend and no layout in layout_of, so they
    // appear in the legend pass but give no rows in the table pass.
    case L7:
    case L31:
    case L41: return {{{0, "将来拡張予定"}}};
    case L2_ORDINARY:
        return {{{0, "AK_1(kN/cm2)：第一剛性"}, {10, "AK_2(kN/cm2)：第二剛性"},
                 {12, "AK_3(kN/cm2)：第三剛性（バイリニアの時は、AK_2と同じ値）"}},
                {{5, "Q_1(kN)：第一折れ点のせん断力"}, {3, "Q_2(kN)：第二折れ点のせん断力（バイリニアの時は、Q_1と同じ値）"}},
                {{2, "AKU(kN/cm)：軸方向バネ"}, {16, "ALFA：武田モデルの時のみ使用"}, {3, "ANP(kN)：表示用基準化軸力"}},
                {{4, "AQPV(kN)：表示用基準化ｙ方向せん断力"}, {30, "AQPW(kN)：表示用基準化ｚ方向せん断力"}},
                {{5, "NM_TYPE：履歴モデルのタイプ"}, {6, DUMMY_ENTRY}}};
    case L2_MODIFIED:
        return {{{0, "AKU(kN/cm)：軸方向バネ"}, {20, "A(cm2)：断面積（修正Ｒ－Ｏのみ使用可）"}, {5, "NO：履歴特性番号"}},
                {{3, "ANP(kN)：表示用基準化軸力"}, {12, "AQPV(kN)：表示用基準化ｙ方向せん断力"},
                 {3, "AQPW(kN)：表示用基準化ｚ方向せん断力"}},
                {{3, "NM_TYPE：履歴モデルのタイプ（修正バイリニア・修正Ｒ－Ｏ型用）"}, {29, DUMMY_ENTRY}}};
    }
    return {};
}

// ---- Data table -------------------------------------------------------

// The table layout of a model: its title and the heading lines of its value
// rows (three, or four with the continuation row of the frame models).
struct Layout {
    const char* title;
    // Must hold three lines when sections is 0 and four otherwise, because write_rows indexes the
    // fourth whenever sections is not 0.
    std::vector<Line> headings;
    // Also selects the continuation format in write_rows: 2 prints two section numbers, any other
    // nonzero value prints all three.
    int sections;  // section numbers of the continuation row; 0 none
};

// The gaps place each name over a 20-column value field of write_rows. Here E(kN/cm2) covers
// columns 7 to 15 of field 1 to 20, and G(kN/cm2) columns 27 to 35 of field 21 to 40.
const Line FRAME_ROW1{{6, "E(kN/cm2)"}, {11, "G(kN/cm2)"}, {12, "A(cm2)"},
                      {13, "RIX(cm4)"}, {12, "RIY(cm4)"}, {12, "RIZ(cm4)"}};
const Line FRAME_ROW2{{6, "ASY(cm2)"}, {12, "ASZ(cm2)"}, {13, "AM1(kN)"}, {13, "AM2(kN)"}};
const Line FRAME_ROW3{{7, "ANP(kN)"}, {11, "AMPY(kN･cm)"}, {9, "AMPZ(kN･cm)"}, {12, "DUMMY"}};
// After four 20-column reals the section numbers take 15 columns each: N_SECTION(1) covers columns
// 83 to 94 of field 81 to 95, and N_SECTION(2) columns 98 to 109 of field 96 to 110.
const Line FRAME_ROW4_2{{7, "RDI(cm)"}, {13, "RDJ(cm)"}, {14, "DUMMY"}, {15, "DUMMY"},
                        {9, "N_SECTION(1)"}, {3, "N_SECTION(2)"}};
const Line FRAME_ROW4_3{{7, "RDI(cm)"}, {13, "RDJ(cm)"}, {14, "DUMMY"}, {15, "DUMMY"},
                        {9, "N_SECTION(1)"}, {3, "N_SECTION(2)"}, {3, "N_SECTION(3)"}};
const Line DUMMY_ROW2{{7, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"}};
const Line SHEAR2_ROW3{{6, "ANP(kN)"}, {13, "AQPV(kN)"}, {12, "AQPW(kN)"}, {9, "NM_TYPE"}};
const Line AXIAL_ROW3{{6, "ANPT(kN)"}, {12, "ANPC(kN)"}, {13, "DUMMY"}, {11, "NM_TYPE"}};

// Returns a pointer to a static layout, which the caller must not free, or nullptr for an element
// that gets no table rows: an unknown M_TYPE, models 7, 31 and 41, or M_TYPE 2 with a closing
// integer outside 0 to 4, 11 and 12.
const Layout* layout_of(const ElementEntry& e)
{
    // The layouts are built once, on the first call, and copy the heading lines above. Those are
    // namespace-scope objects, so the first call must come after this file's static
    // initialisation.
    static const Layout frame1{"●通常の有限要素弾性モデル(M_TYPE=1)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3}, 0};
    static const Layout frame11{"●両端ファイバーモデル(M_TYPE=11)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3, FRAME_ROW4_2}, 2};
    static const Layout frame15{"●両端ファイバーモデルＦＥＭ(M_TYPE=15)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3, FRAME_ROW4_2}, 2};
    static const Layout frame21{"●両端ＭＳモデルＦＥＭ(M_TYPE=21)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3, FRAME_ROW4_2}, 2};
    static const Layout frame12{"●両端、中央ファイバーモデル(M_TYPE=12)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3, FRAME_ROW4_3}, 3};
    static const Layout frame22{"●両端、中央ＭＳモデル(M_TYPE=22)", {FRAME_ROW1, FRAME_ROW2, FRAME_ROW3, FRAME_ROW4_3}, 3};
    static const Layout maxwell{"●３次元制振Ｍａｘｗｅｌｌモデル(M_TYPE=6)",
                                {{{8, "DAMP"}, {13, "AK(kN/cm2)"}, {10, "C0(kN/kine)"}, {11, "C1(kN/kine)"},
                                  {11, "C2(kN/kine)"}, {12, "F0(kN)"}},
                                 {{5, "UDMAX(kine)"}, {12, "F0X(kN)"}, {16, "FT"}, {15, "LT(sec)"}},
                                 {{6, "ANP(kN)"}, {13, "AMPY(kN)"}, {12, "AMPZ(kN)"}, {12, "NM_TYPE"}}},
                                0};
    static const Layout isolator{"●３次元せん断弾塑性モデル(M_TYPE=5)",
                                 {{{5, "E(kN/cm2)"}, {10, "GK1(kN/cm2)"}, {12, "A(cm2)"}, {12, "GK2(kN/cm2)"},
                                   {13, "QY(kN)"}, {14, "DUMMY"}},
                                  DUMMY_ROW2,
                                  {{6, "ANP(kN)"}, {14, "DUMMY"}, {15, "DUMMY"}, {11, "NM_TYPE"}}},
                                 0};
    static const Layout cable{"●３次元ケーブル弾塑性モデル(M_TYPE=4)",
                              {{{4, "AK_1(kN/cm2)"}, {8, "AK_2(kN/cm2)"}, {10, "Q_1(kN)"}, {13, "Q_2(kN)"},
                                {15, "DUMMY"}, {15, "DUMMY"}},
                               DUMMY_ROW2, AXIAL_ROW3},
                              0};
    static const Layout axial{"●３次元軸力弾塑性モデル(M_TYPE=3)",
                              {{{3, "AKT_1(kN/cm2)"}, {7, "AKT_2(kN/cm2)"}, {7, "AKT_3(kN/cm2)"}, {9, "ANT_1(kN)"},
                                {11, "ANT_2(kN)"}, {9, "AKC_1(kN/cm2)"}},
                               {{3, "AKC_2(kN/cm2)"}, {7, "AKC_3(kN/cm2)"}, {9, "ANC_1(kN)"}, {11, "ANC_2(kN)"}},
                               AXIAL_ROW3},
                              0};
    static const Layout shear{"●３次元せん断弾塑性モデル(M_TYPE=2)",
                              {{{4, "AK_1(kN/cm2)"}, {8, "AK_2(kN/cm2)"}, {8, "AK_3(kN/cm2)"}, {10, "Q_1(kN)"},
                                {13, "Q_2(kN)"}, {12, "AKU(kN/cm)"}},
                               {{8, "ALFA"}, {15, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"}},
                               SHEAR2_ROW3},
                              0};
    static const Layout shear_modified{"●３次元せん断弾塑性モデル(M_TYPE=2)",
                                       {{{7, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"}, {15, "DUMMY"},
                                         {13, "AKU(kN/cm)"}},
                                        {{7, "DUMMY"}, {15, "DUMMY"}, {15, "A(cm2)"}, {16, "NO"}},
                                        SHEAR2_ROW3},
                                       0};
    switch (e.m_type) {
    case 1: return &frame1;
    case 2:
        if (e.closing >= 0 && e.closing <= 4) return &shear;
        if (e.closing == 11 || e.closing == 12) return &shear_modified;
        return nullptr;
    case 3: return &axial;
    case 4: return &cable;
    case 5: return &isolator;
    case 6: return &maxwell;
    case 11: return &frame11;
    case 12: return &frame12;
    case 15: return &frame15;
    case 21: return &frame21;
    case 22: return &frame22;
    }
    return nullptr;
}

// Writes one element: its title each time, and the heading lines only when asked. The 13 reals are
// split 6, 4 and 3 over three rows, the closing integer ending the third. A write failure passes
// through to table_pass, and the rows already written stay in the listing.
void write_rows(const Layout& layout, const ElementEntry& e, bool headings)
{
    const auto& v = e.values;
    write_line(layout.title);
    if (headings) write_line(compose(layout.headings[0]));
    recio::write(LISTING_UNIT, "(6F20.5)", v[0], v[1], v[2], v[3], v[4], v[5]);
    if (headings) write_line(compose(layout.headings[1]));
    recio::write(LISTING_UNIT, "(4F20.5)", v[6], v[7], v[8], v[9]);
    if (headings) write_line(compose(layout.headings[2]));
    recio::write(LISTING_UNIT, "(3F20.5,I14)", v[10], v[11], v[12], e.closing);
    // The continuation fields of the entry are printed only for layouts that name section numbers.
    if (layout.sections == 0) return;
    if (headings) write_line(compose(layout.headings[3]));
    if (layout.sections == 2)
        recio::write(LISTING_UNIT, "(4F20.5,2I15)", e.extra, e.sections[0], e.sections[1]);
    else
        recio::write(LISTING_UNIT, "(4F20.5,3I15)", e.extra, e.sections);
}

// Reads all the entries before writing a legend, since each model present gets its legend once and
// in the order of the enumeration, not of the file. Entries of M_TYPE 11, 1, 11 give the legend of
// 1 and then that of 11. The unit is closed in every outcome, success included.
void legend_pass(int count, int unit, int& status)
{
    std::array<int, LEGEND_COUNT> counters{};
    try {
        // Written before the first entry is read, so this heading stays in the listing even when a
        // later record fails with status 1.
        write_line("");
        write_line("-------------------- 要素 --------------------");
    } catch (const recio::Error&) {
        recio::try_close(unit);
        status = 2;
        return;
    }
    for (int k = 1; k <= count; ++k) {
        ElementEntry e;
        // Each entry is read whole, with its continuation, even when it has no legend; otherwise
        // the next read would start in the middle of an element.
        if (!read_element_entry(unit, e)) {
            recio::try_close(unit);
            status = 1;
            return;
        }
        if (const int legend = legend_of(e); legend >= 0) ++counters[std::size_t(legend)];
    }
    // The entries are used up here. Closing before the legends are written means the write failure
    // below has no unit left to close.
    recio::try_close(unit);
    try {
        for (int legend = 0; legend < LEGEND_COUNT; ++legend) {
            if (counters[std::size_t(legend)] == 0) continue;
            write_line(legend_title(legend));
            for (const Line& line : legend_lines(legend)) write_line(compose(line));
            write_line("");
        }
    } catch (const recio::Error&) {
        status = 2;
        return;
    }
    status = 0;
}

// Reads and writes entry by entry, so a failure leaves the earlier elements in the listing. Unlike
// legend_pass, success leaves the unit open just after the last entry, ready for the record group
// that follows the elements.
void table_pass(int count, int unit, int& status)
{
    // No layout has M_TYPE 0, so the first element listed gets its headings.
    int32_t marker = 0;
    for (int k = 1; k <= count; ++k) {
        ElementEntry e;
        if (!read_element_entry(unit, e)) {
            recio::try_close(unit);
            status = 1;
            return;
        }
        if (const Layout* layout = layout_of(e)) {
            try {
                // Headings are repeated when M_TYPE differs from that of the entry before. For
                // M_TYPE 1, 1, 11, 1 the first, third and fourth elements get them.
                write_rows(*layout, e, e.m_type != marker);
            } catch (const recio::Error&) {
                recio::try_close(unit);
                status = 2;
                return;
            }
        }
        // Set for entries without a layout too, so for M_TYPE 1, 7, 1 the last element has its
        // headings written again.
        marker = e.m_type;
    }
    status = 0;
}

}  // namespace

// Lists the model count, then five heading and value row pairs per model, reading one model at a
// time; models written before a failure stay in the listing. The unit is closed in every outcome.
void LIST_RBI_RO_MODELS(const int& unit, int& status)
{
    static const std::array<Line, 5> headings{{
        {{5, "Γ11"}, {11, "DUMMY"}, {10, "DUMMY"}},
        {{6, "A1"}, {13, "A2"}, {12, "DUMMY"}, {10, "DUMMY"}, {10, "DUMMY"}, {10, "DUMMY"}},
        {{5, "Γ21"}, {11, "Γ22"}, {11, "Γ23"}, {11, "DUMMY"}, {10, "DUMMY"}, {10, "DUMMY"}},
        {{6, "B11"}, {12, "B12"}, {12, "B21"}, {12, "B22"}, {11, "DUMMY"}, {10, "DUMMY"}},
        {{6, "B31"}, {12, "B32"}, {12, "B41"}, {11, "DUMMY"}, {10, "DUMMY"}, {10, "DUMMY"}},
    }};
    // First value and count of each row.
    static constexpr std::array<std::array<int, 2>, 5> rows{{{0, 3}, {3, 6}, {9, 6}, {15, 6}, {21, 6}}};
    // Every exit goes through here, which keeps the closing of the unit and the setting of the
    // status together. A new return path must use it as well.
    const auto finish = [&](int s) {
        recio::try_close(unit);
        status = s;
    };
    status = 1;
    // Tested before the data unit, so status 2 is reported when neither is open.
    if (!recio::opened(LISTING_UNIT)) return finish(2);
    if (!recio::opened(unit)) return finish(1);
    try {
        write_line("");
        write_line("-------------------- 修正Bi-Linear・R-Oモデルデータ --------------------");
    } catch (const recio::Error&) {
        return finish(2);
    }
    int32_t count = 0;
    int read = 0;
    casehub::READ_RO_MODEL_COUNT(unit, count, read);
    if (read != 0 || count < 0) return finish(1);
    try {
        recio::write(LISTING_UNIT, "(A,I8)", "断面数＝", count);
    } catch (const recio::Error&) {
        return finish(2);
    }
    for (int32_t m = 1; m <= count; ++m) {
        casehub::RoModelValues model{};
        casehub::READ_RO_MODEL(unit, model, read);
        if (read != 0) return finish(1);
        // Single precision, as the file's values are meant.
        std::array<float, casehub::RO_MODEL_VALUES> v{};
        std::copy(model.begin(), model.end(), v.begin());
        try {
            // Each pair in rows is an offset into v and a length: {9, 6} prints v[9] to v[14]
            // under the third heading. The last pair, {21, 6}, reaches v[26], so a model must have
            // at least 27 values.
            for (std::size_t r = 0; r < rows.size(); ++r) {
                write_line(compose(headings[r]));
                const auto [first, n] = rows[r];
                recio::write(LISTING_UNIT, "(6F15.5)", std::span<const float>(v.data() + first, std::size_t(n)));
            }
        } catch (const recio::Error&) {
            return finish(2);
        }
    }
    finish(0);
}

namespace {

// The heading of a part row: bilinear (codes 1 and 2) or concrete (code 3).
std::string part_heading(bool concrete)
{
    return compose({{0, "部材番号"}, {1, "NM_TYPE"}, {3, "A(cm2)"}, {6, "RY(cm)"}, {6, "RZ(cm)"},
                    {8, concrete ? "AK_1" : "E_1"}, {9, concrete ? "AK_2" : "E_2"}, {9, "Q_1"}, {10, "G"},
                    {8, "AY(cm2)"}, {5, "AZ(cm2)"}});
}

// The heading of the extra values of a part: one name per value, the names
// of its code as far as they go.
std::string extra_heading(int32_t code, std::size_t n)
{
    // Code 2 has seven names and code 3 five. The other codes would fall to the concrete names,
    // but the caller asks only for 2 and 3.
    static const Line trilinear{{5, "E_3"}, {9, "Q_2"}, {8, "EC_1"}, {8, "EC_2"}, {8, "EC_3"}, {8, "QC_1"}, {8, "QC_2"}};
    static const Line concrete{{4, "AK_3"}, {8, "AK_4"}, {9, "Q_2"}, {9, "Q_3"}, {9, "Q_4"}};
    const Line& names = code == 2 ? trilinear : concrete;
    // With n = 5 a code 2 part is headed E_3 to EC_3. Values beyond the last name are still
    // printed, without a name, and n = 0 gives an empty line.
    return compose(Line(names.begin(), names.begin() + std::ptrdiff_t(std::min(n, names.size()))));
}

// Puts the number of values into the format as its repeat count: seven values with F12.4 make
// (7F12.4).
void write_reals(const char* field, std::span<const float> v)
{
    // A repeat count of zero is not a valid Fortran format, so an empty set is written as a blank
    // line instead.
    if (v.empty()) return write_line("");
    recio::write(LISTING_UNIT, "(" + std::to_string(v.size()) + field + ")", v);
}

}  // namespace

// Works through the sections in file order: a header record, an optional second record, then the
// parts, each with the extra values its code calls for. Each record is read before its own line is
// written, so status 1 leaves the listing ending at the last complete item. The unit is closed in
// every outcome.
void LIST_FIBER_ELEMENTS(const int& unit, int& status)
{
    static const char* const legend[] = {
        "●凡例",
        "NMM：エレメント数",
        "PNO：形状番号： １：鋼管 ２：角型鋼管 ３：Ｈ型鋼 ４：長方形",
        "PDM：ダミー",
        "鋼管の場合：             P1：直径(cm) P2：板厚(cm)",
        "角型鋼管、Ｈ型鋼の場合： P1：幅分割数 P2：せい分割数 P3：幅(cm)   P4：せい(cm) P5：幅板厚(cm) P6：せい板厚(cm)",
        "長方形の場合：           P1：幅分割数 P2：せい分割数 P3：鉄筋本数 P4：幅(cm)   P5：せい(cm)",
        "",
        "NM_TYPE：　１：バイリニア型：",
        " A(cm2)：断面積      RY(cm)：中立軸から断面中心までのｙ方向距離            RZ(cm)：中立軸から断面中心までのＺ方向距離",
        "    E_1：第一勾配       E_2：第二勾配               Q_1：第一折れ点             G：せん断剛性",
        "AY(cm2)：ｙ軸せん断用断面積                     AZ(cm2)：ｚ軸せん断用断面積",
        "",
        "NM_TYPE：　２：非対称トリリニア型：",
        " A(cm2)：断面積      RY(cm)：中立軸から断面中心までのｙ方向距離            RZ(cm)：中立軸から断面中心までのＺ方向距離",
        "    E_1：第一勾配       E_2：第二勾配               Q_1：第一折れ点             G：せん断剛性",
        "AY(cm2)：ｙ軸せん断用断面積                     AZ(cm2)：ｚ軸せん断用断面積",
        "    E_3：第三剛性       Q_2：第二折れ点            EC_1：圧縮側第一剛性      EC_2：圧縮側第二剛性",
        "   EC_3：圧縮側第三剛性                            QC_1：圧縮側第一折れ点    QC_2：圧縮側第二折れ点",
        "",
        "NM_TYPE：　３：コンクリート型：",
        " A(cm2)：断面積      RY(cm)：中立軸から断面中心までのｙ方向距離            RZ(cm)：中立軸から断面中心までのＺ方向距離",
        "   AK_1：圧縮と引張の第一勾配       AK_2：圧縮第二勾配               Q_1：引張強度             G：せん断剛性",
        "AY(cm2)：ｙ軸せん断用断面積      AZ(cm2)：ｚ軸せん断用断面積",
        "   AK_3：圧縮第三勾配               AK_4：引張第二勾配               Q_2：圧縮側第一折れ点の応力",
        "    Q_3：圧縮強度                    Q_4：圧縮流れ点",
        "",
        "",
    };
    const auto finish = [&](int s) {
        recio::try_close(unit);
        status = s;
    };
    status = 1;
    if (!recio::opened(LISTING_UNIT)) return finish(2);
    if (!recio::opened(unit)) return finish(1);
    try {
        write_line("");
        write_line("-------------------- ファイバー要素データ --------------------");
        for (const char* line : legend) write_line(line);
    } catch (const recio::Error&) {
        return finish(2);
    }
    int32_t sections = 0;
    if (!recio::try_read(unit, "*", sections).ok() || sections < 0) return finish(1);
    try {
        recio::write(LISTING_UNIT, "(A,I8)", "断面数＝", sections);
    } catch (const recio::Error&) {
        return finish(2);
    }
    std::string section_heading = compose({{0, "断面番号"}, {3, "NMM"}, {5, "PNO"}, {9, "PDM"}, {9, "P1"}});
    // Blanks and name together advance 12 columns, the width of the F12.2 values below: 10 + 2 for
    // P2 to P9 and 9 + 3 for P11 to P18.
    for (int k = 2; k <= 18; ++k) section_heading += std::string(k <= 10 ? 10 : 9, ' ') + "P" + std::to_string(k);
    for (int32_t s = 1; s <= sections; ++s) {
        int32_t number = 0, parts = 0;
        // The 20 header values follow the heading: PNO, PDM, then P1 to P18, so Pk sits at
        // header[k + 1].
        std::array<float, 20> header{}, second{};
        if (!recio::try_read(unit, "*", number, parts, header).ok() || parts < 0) return finish(1);
        // header[13], headed P12, tells whether a second record of 20 values follows. Misjudging
        // it would make the part records below start at the wrong place.
        const bool has_second = header[13] == 1.0f;
        if (has_second && !recio::try_read(unit, "*", second).ok()) return finish(1);
        try {
            write_line(section_heading);
            recio::write(LISTING_UNIT, "(I6,2X,I6,20F12.2)", number, parts, header);
            if (has_second) recio::write(LISTING_UNIT, "(14X,20F12.2)", second);
        } catch (const recio::Error&) {
            return finish(2);
        }
        for (int32_t k = 1; k <= parts; ++k) {
            int32_t part = 0, code = 0;
            std::array<float, 9> p{};
            if (!recio::try_read(unit, "*", part, code, p).ok()) return finish(1);
            // The number of extra values depends on the code, on header[7] (headed P6) and on the
            // last of the part's nine reals.
            const int n = casehub::FIBRE_EXTRA_VALUES(code, header[7], p[8]);
            // A negative count is raised to 0 first, since converted to an unsigned size it would
            // ask for an enormous vector.
            std::vector<float> extra(std::size_t(std::max(n, 0)));
            if (n > 0 && !recio::try_read(unit, "*", extra).ok()) return finish(1);
            // A part with another code is not listed, but this test must stay after the extra
            // values are read, or the next part would be read from them.
            if (code < 1 || code > 3) continue;
            try {
                // Written once per section and worded by the code of its first part: AK_1 and AK_2
                // for concrete, E_1 and E_2 for the others.
                if (k == 1) write_line(part_heading(code == 3));
                // A bilinear part takes a single row; extra values read for it, if there were any,
                // are not listed.
                if (code == 1) {
                    recio::write(LISTING_UNIT, "(I6,2X,I6,2X,9F12.4)", part, code, p);
                    continue;
                }
                // The part number and code take 8 columns here, against 16 in the bilinear row, so
                // the reals of the two kinds of row do not line up.
                recio::write(LISTING_UNIT, "(2I4,9F12.4)", part, code, p);
                write_line(extra_heading(code, extra.size()));
                write_reals("F12.4", extra);
            } catch (const recio::Error&) {
                return finish(2);
            }
        }
    }
    finish(0);
}

// Pass 1 writes the legends and closes the unit; pass 2 writes the table and, on success, leaves
// it open. Both start at the first element entry, so the caller must open and position the
// structure file again between them.
void LIST_SECTIONS(const int& count, const int& pass, const int& unit, int& status)
{
    // Set before the other arguments are read. They are references, so status must not be the same
    // variable as count, pass or unit.
    status = 0;
    if (pass != 1 && pass != 2) return;
    // Applies to pass 2 only: the unit stays open and untouched. Pass 1 with a count of 0 still
    // writes the element heading and closes the unit.
    if (pass == 2 && count <= 0) return;
    // Stands as the result if the structure file turns out not to be open; otherwise the chosen
    // pass overwrites it.
    status = 1;
    // The structure file is closed here as well, so that status 2 means a closed unit whether the
    // listing was missing from the start or a later write failed.
    if (!recio::opened(LISTING_UNIT)) {
        recio::try_close(unit);
        status = 2;
        return;
    }
    if (!recio::opened(unit)) return;
    if (pass == 1)
        legend_pass(count, unit, status);
    else
        table_pass(count, unit, status);
}

}  // namespace rg
