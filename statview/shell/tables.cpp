/*
 * Writes result tables as text through one shared unit, either comma-separated with headings or as
 * plain fixed-width columns. Each public writer hands its rows as a callback to one routine that
 * opens the file, runs the callback, and closes or deletes the file, so status is 0 only for a
 * finished table. The callbacks build their lines from small formatting helpers that write to the
 * unit already open. Stress-strain, history and story tables have one body for both forms, chosen
 * by a csv flag. Series values are read through a bounds-checked accessor, so short arrays give
 * zeros.
 */
#include "statview/shell/tables.h"

#include <functional>
#include <initializer_list>
#include <string_view>

#include "platform/recio/recio.h"
#include "statview/shell/window_dispatch.h"

namespace statview {

namespace {

constexpr const char* SEP = ",";

// Opens the file, runs `body` and commits the file only when all of it was
// written.
void write_table(const std::string& path, int& status, const std::function<bool()>& body)
{
    // Failure is assumed first and cleared only after the close succeeds, so each early return
    // below already reports it.
    status = 1;
    std::string name = path;
    while (!name.empty() && name.back() == ' ') name.pop_back();
    // The length is tested after trailing blanks are dropped, so padding does not count towards
    // the limit and a name of blanks only is refused.
    if (name.empty() || name.size() > TABLE_PATH_WIDTH) return;
    recio::OpenOptions o;
    o.status = recio::Status::Replace;
    o.access = recio::Access::Write;
    o.atomic = true;
    if (!recio::try_open(TABLE_UNIT, name, o).ok()) return;
    try {
        // A body that returns false abandons the table: the unit is closed with Delete and status
        // stays 1. The history writer uses this for a mode it does not know.
        if (!body()) {
            (void)recio::try_close(TABLE_UNIT, recio::Dispose::Delete);
            return;
        }
        // The close stays inside the try because a write error may surface only here; it then
        // takes the same path as an error in a row.
        recio::close(TABLE_UNIT);
        status = 0;
    } catch (const recio::Error&) {
        (void)recio::try_close(TABLE_UNIT, recio::Dispose::Delete);
    }
}

// Needs TABLE_UNIT open, so it may be called only from a body run by write_table. An error it
// throws is caught there.
void line(std::string_view text)
{
    recio::write(TABLE_UNIT, "(A)", text);
}

void header(std::initializer_list<std::string_view> texts)
{
    std::string s;
    for (std::string_view t : texts) {
        if (!s.empty()) s += SEP;
        s += t;
    }
    line(s);
}

std::string I(int width, int v)
{
    return recio::format("(I" + std::to_string(width) + ")", static_cast<std::int32_t>(v));
}
std::string E(int width, float v)
{
    // Width 16 builds the format "(E16.8)"; the eight decimals do not depend on the width.
    return recio::format("(E" + std::to_string(width) + ".8)", static_cast<double>(v));
}
std::string F(float v)
{
    return recio::format("(F18.6)", static_cast<double>(v));
}

// Fields joined by literal commas (csv) or side by side.
std::string join(std::initializer_list<std::string> fields, bool csv)
{
    std::string s;
    // A flag marks the first field, not a test for empty text, so the number of commas is one less
    // than the number of fields whatever they contain.
    bool first = true;
    for (const std::string& f : fields) {
        if (!first && csv) s += SEP;
        s += f;
        first = false;
    }
    return s;
}

float at(std::span<const float> v, std::size_t i)
{
    // An index past the end reads as 0, so a series shorter than the row count fills its column
    // with zeros and the row keeps its shape.
    return i < v.size() ? v[i] : 0.0f;
}

}  // namespace

void WRITE_MEMBER_CSV_STATIC(const std::string& path, int& status, const MemberTable& t)
{
    // Beams carry bending moments; springs and devices shear forces.
    const bool moments = t.m_type == 1 || t.m_type > 10;
    // The order here fixes the meaning of the rows of t.current and t.maximum: axial force, y, z,
    // then the plastic function value. Types 2 to 10, like any below 1, get the shear labels.
    const char* const labels[4] = {" 軸力:", moments ? " y軸曲げモーメント:" : " y軸せん断力:",
                                   moments ? " z軸曲げモーメント:" : " z軸せん断力:", " 塑性関数値:"};
    // The three values of a row are the left end, the centre and the right end, as the head line
    // names them. The same four labels serve the current and the maximum block.
    const auto block = [&](const char* head, const std::array<std::array<float, 3>, 4>& v) {
        line(head);
        for (std::size_t r = 0; r < 4; ++r) {
            std::string s = labels[r];
            for (float x : v[r]) s += SEP + F(x);
            line(s);
        }
    };
    write_table(path, status, [&] {
        line(" 部材情報の出力");
        line(" 部材番号," + I(6, t.member) + ",部材タイプ," + I(6, t.m_type) + ",荷重番号," + I(12, t.step));
        line("");
        block("現在応力,左端,中央,右端", t.current);
        line("");
        block("最大応力,左端,中央,右端", t.maximum);
        return true;
    });
}

void WRITE_NODE_CSV_STATIC(const std::string& path, int& status, const NodeTable& t)
{
    // The three components follow the label in x, y, z order, for the current displacement as well
    // as for the two extremes.
    const auto row = [](const char* label, const std::array<float, 3>& v) {
        std::string s = label;
        for (float x : v) s += SEP + F(x);
        line(s);
    };
    write_table(path, status, [&] {
        line(" 節点情報の出力");
        line(" 節点番号," + I(6, t.node) + ",荷重番号," + I(10, t.step));
        row(" 変位:(cm)", t.displacement);
        line("");
        line("解析結果の最大値,ｘ方向,ｙ方向,ｚ方向");
        row(" 負方向変位:(cm)", t.negative);
        row(" 正方向変位:", t.positive);
        return true;
    });
}

namespace {

void stress_strain(const std::string& path, int N, std::span<const float> stress, std::span<const float> strain,
                   int& status, int interval, bool csv)
{
    write_table(path, status, [&] {
        if (csv) {
            line("応力とひずみの関係");
            header({"No.ステップ", "ひずみ", "応力"});
        }
        // With N of 0 or less no row is written, yet the table still counts as written: the csv
        // form then holds its headings only.
        for (int i = 1; i <= N; ++i) {
            const auto k = static_cast<std::size_t>(i - 1);
            // Strain is written before stress, the reverse of the parameter order, to match the
            // headings.
            line(join({I(csv ? 8 : 6, SolverLoadStep(i, interval)), E(16, at(strain, k)), E(16, at(stress, k))}, csv));
        }
        return true;
    });
}

void history(int mode, const std::string& path, float step_scale, int N, std::span<const float> H,
             std::span<const float> L, int& status, float dmax, float lmax, int interval, bool csv)
{
    // A negative N becomes 0 before the conversion, since it would otherwise wrap to a huge
    // unsigned count and drive both the loop and the series offsets.
    const auto n = static_cast<std::size_t>(N > 0 ? N : 0);
    write_table(path, status, [&] {
        if (mode > 6) return false;
        const auto title = [&](const char* t, std::initializer_list<std::string_view> h) {
            if (!csv) return;
            line(t);
            header(h);
        };
        // Modes 2 and 3 share one table and modes 5 and 6 another. Mode 4 differs from 5 and 6 in
        // its titles only; its rows come from the same last branch below.
        if (mode <= 0)
            title("荷重と変位の関係", {"N.ステップ", "変位(cm)", "荷重係数:No.1", "荷重係数:No.2"});
        else if (mode == 1)
            title("変位波形の出力", {"N.ステップ", "変位(cm)"});
        else if (mode <= 3)
            title("塑性関数など時刻歴の出力", {"N.ステップ", "塑性関数", "Np", "Mpy", "Mpz"});
        else if (mode == 4)
            title("軸力時刻歴の出力", {"N.ステップ", "変位(cm)", "軸力(kN)"});
        else
            title("せん断力時刻歴の出力", {"N.ステップ", "変位(cm)", "せん断力(kN)"});
        // H and L hold whole series one after another, each n values long, so the offset n + k
        // picks row k of the second series. With n = 100, row 0 of a four-series table reads H at
        // 0, 100, 200 and 300.
        for (std::size_t k = 0; k < n; ++k) {
            // Row k is stored step k + 1, named by the solver's load step; the
            // real step column is that load step in clock units.
            const int i = SolverLoadStep(static_cast<int>(k) + 1, interval);
            const float s = static_cast<float>(i) * step_scale;
            // The scales dmax and lmax apply only to modes up to 1, and lmax only to the two load
            // factors of modes up to 0; the other modes write H as stored. Modes 4 to 6 take the
            // displacement from the third series and the force from the second, and leave the
            // first unwritten.
            if (mode <= 0)
                line(join({I(6, i), E(16, at(H, k) * dmax), E(16, at(L, k) * lmax), E(16, at(L, n + k) * lmax)}, csv));
            else if (mode == 1)
                line(csv ? join({I(6, i), E(16, at(H, k) * dmax)}, true)
                         : join({I(6, i), E(16, s), E(16, at(H, k) * dmax)}, false));
            else if (mode <= 3)
                line(csv ? join({E(16, s), E(16, at(H, k)), E(16, at(H, n + k)), E(16, at(H, 2 * n + k)),
                                 E(16, at(H, 3 * n + k))},
                                true)
                         : join({I(6, i), E(16, s), E(16, at(H, k)), E(16, at(H, n + k)), E(16, at(H, 2 * n + k)),
                                 E(16, at(H, 3 * n + k))},
                                false));
            else
                line(csv ? join({I(6, i), E(16, at(H, 2 * n + k)), E(16, at(H, n + k))}, true)
                         : join({I(6, i), E(16, s), E(16, at(H, 2 * n + k)), E(16, at(H, n + k))}, false));
        }
        return true;
    });
}

void story_shear(const std::string& path, int G, int N, std::span<const float> pairs, int& status,
                 std::span<const int> stories, int drift_angle, int interval, bool csv)
{
    write_table(path, status, [&] {
        if (csv) {
            line("層せん断力と層間変位の関係");
            // The drift_angle flag changes the heading only; the values in pairs are not
            // converted, so the caller must supply the quantity named.
            header({"N.ステップ", drift_angle == 1 ? "層間変形角" : "層間変位(cm)", "層せん断力(kN)"});
        }
        for (int g = 1; g <= G; ++g) {
            const auto gi = static_cast<std::size_t>(g - 1);
            // A group without an entry in stories is still written, with story number 0.
            const int number = gi < stories.size() ? stories[gi] : 0;
            // Each group starts with its own record of group number, story number and N, in both
            // forms, so a reader can tell how many step rows follow.
            line(join({I(6, g), I(6, number), I(6, N)}, csv));
            for (int j = 1; j <= N; ++j) {
                // The pairs lie group by group, N steps each, shear first and drift second. With N
                // = 10, group 2, step 3 gives 2 * (10 + 2) = 24: shear at 24, drift at 25. The row
                // writes drift first.
                const std::size_t k = 2 * (gi * static_cast<std::size_t>(N) + static_cast<std::size_t>(j - 1));
                line(join({I(6, SolverLoadStep(j, interval)), E(16, at(pairs, k + 1)), E(16, at(pairs, k))}, csv));
            }
        }
        return true;
    });
}

}  // namespace

void WRITE_STRESS_STRAIN_CSV_STATIC(const std::string& path, const int& N, std::span<const float> stress,
                                    std::span<const float> strain, int& status, const int& output_interval)
{
    stress_strain(path, N, stress, strain, status, output_interval, true);
}

void WRITE_STRESS_STRAIN_OUT_STATIC(const std::string& path, const int& N, std::span<const float> stress,
                                    std::span<const float> strain, int& status, const int& output_interval)
{
    stress_strain(path, N, stress, strain, status, output_interval, false);
}

void WRITE_HISTORY_CSV_STATIC(const int& mode, const std::string& path, const float& step_scale, const int& N,
                              std::span<const float> H, std::span<const float> L, int& status, const float& dmax,
                              const float& lmax, const int& output_interval)
{
    history(mode, path, step_scale, N, H, L, status, dmax, lmax, output_interval, true);
}

void WRITE_HISTORY_OUT_STATIC(const int& mode, const std::string& path, const float& step_scale, const int& N,
                              std::span<const float> H, std::span<const float> L, int& status, const float& dmax,
                              const float& lmax, const int& output_interval)
{
    history(mode, path, step_scale, N, H, L, status, dmax, lmax, output_interval, false);
}

void WRITE_ENERGY_CSV_STATIC(const std::string& path, const int& M, std::span<const float> energy, int& status,
                             const int& output_interval)
{
    // Clamped as in the history table, because m is also the distance between the three energy
    // series: with m = 50, row 0 reads entries 0, 50 and 100.
    const auto m = static_cast<std::size_t>(M > 0 ? M : 0);
    write_table(path, status, [&] {
        line("エネルギーの変位履歴");
        header({"No.ステップ", "ひずみエネルギー", "静的外力の成す仕事その１", "静的外力の成す仕事その２"});
        for (std::size_t k = 0; k < m; ++k)
            line(join({I(10, SolverLoadStep(static_cast<int>(k) + 1, output_interval)), E(18, at(energy, k)), E(18, at(energy, m + k)),
                       E(18, at(energy, 2 * m + k))},
                      true));
        return true;
    });
}

void WRITE_STORY_SHEAR_CSV_STATIC(const std::string& path, const int& G, const int& N, std::span<const float> pairs,
                                  int& status, std::span<const int> stories, const int& drift_angle,
                                  const int& output_interval)
{
    story_shear(path, G, N, pairs, status, stories, drift_angle, output_interval, true);
}

void WRITE_STORY_SHEAR_OUT_STATIC(const std::string& path, const int& G, const int& N, std::span<const float> pairs,
                                  int& status, std::span<const int> stories, const int& output_interval)
{
    // The 0 for drift_angle has no effect here, since that flag is looked at only while csv
    // headings are written.
    story_shear(path, G, N, pairs, status, stories, 0, output_interval, false);
}

}  // namespace statview
