// quakegen/app/logic/report_lines.cpp, namespace qg::app
#include "quakegen/app/logic/report_lines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <string_view>

#include "quakegen/app/logic/quakegen_state.h"

namespace qg::app {

namespace {

// The arbitrary spectrum's title without its padding.
std::string_view text_of_title(const QuakegenState& s)
{
    // The view points into the state's own title, so it is valid only while `s` lives unchanged;
    // the callers copy it into a std::string at once. A title of blanks only ends as an empty
    // view.
    std::string_view t = s.arbitrary.title;
    while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    return t;
}

// printf into a text as long as it needs.
std::string formatted(const char* f, ...)
{
    // Two argument lists are needed because the measuring call uses up `a`; reading it a second
    // time would be undefined, so the writing call takes the copy `b`.
    va_list a, b;
    va_start(a, f);
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, f, a);
    va_end(a);
    // The measured length leaves out the terminator, which vsnprintf still writes: for "%4.1f" and
    // 3.5 the length is 4, the buffer 5, and the resize below cuts the text back to 4. A negative
    // length, a formatting error, counts as 0 and gives an empty text.
    std::string out(std::size_t(std::max(n, 0)) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), f, b);
    va_end(b);
    out.resize(std::size_t(std::max(n, 0)));
    return out;
}

// The print comment's lines 1..3 at `first`, right of their caption.
void comment_lines(std::vector<ReportLine>& out, const std::string& comment, int first)
{
    // The caption is printed even when the comment is empty, on the same page line as the
    // comment's first line; the indent flag keeps the two apart.
    out.push_back({first, false, COMMENT_CAPTION, -1});
    std::vector<std::string> lines(1);
    for (char c : comment) {
        // Dropping CR makes a CR LF pair count as one break. Splitting by bytes does not cut a
        // CP932 character, since neither CR nor LF occurs as a trail byte.
        if (c == '\r') continue;
        if (c == '\n') lines.emplace_back();
        else lines.back() += c;
    }
    for (std::size_t k = 0; k < lines.size() && k < 3; ++k)
        if (!lines[k].empty()) out.push_back({first + int(k), true, lines[k], -1});
}

std::string envelope_decay(const QuakegenState& s)
{
    // The decay starts where the flat part printed by the callers ends, so this line belongs
    // directly below theirs. With times 10 and 30 it prints the range 10.0 to 30.0 and the
    // quotient (t-10.0)/(30.0-10.0).
    const double tc = s.EnvelopeTimes[1], td = s.EnvelopeTimes[2];
    return formatted("                         %4.1f  ≦ t ≦ %4.1f :  E(t)=exp{-log(0.1)(t-%4.1f)/(%4.1f-%4.1f)}", tc, td,
                     tc, td, tc);
}

std::string maxima(const QuakegenState& s)
{
    return formatted("・最大加速度   %7.2f gal  最大速度   %7.2f kine", double(s.display.amax), double(s.display.vmax));
}

}  // namespace

// The first page of a read wave: its name, its samples and its peaks; it
// has no fitting, target or envelope to print.
std::vector<ReportLine> read_wave_lines(const QuakegenState& s)
{
    std::vector<ReportLine> out;
    auto line = [&](int k, std::string t) { out.push_back({k, false, std::move(t)}); };
    line(0, "１．入力地震波（対象基盤：地震基盤）");
    line(1, "・地震波名　" + s.waveTitle);
    comment_lines(out, s.printComment, 2);
    line(5, "・入力地震波のデータ");
    line(6, formatted("  解析データ個数：%6d　　増分時間：%6.4f秒", s.params.NN, double(s.display.dt)));
    line(7, maxima(s));
    return out;
}

std::string report_heading(const QuakegenState& s)
{
    if (s.waveRead) return "入力地震波　" + s.waveTitle;
    // The order of the titles is the numbering of spectrumKind, 0 to 5. The clamp below keeps an
    // unknown kind inside the table: 7 prints the last title, -1 the first.
    static const char* const titles[] = {
        "応答スペクトルフィッティングによる模擬地震動 大崎スペクトル（一般建築用）",
        "応答スペクトルフィッティングによる模擬地震動 安中スペクトル ",
        "応答スペクトルフィッティングによる模擬地震動 大崎スペクトル（原子力用）",
        "応答スペクトルフィッティングによる模擬地震動 建築基準法",
        "応答スペクトルフィッティングによる模擬地震動 建築センター",
        "応答スペクトルフィッティングによる模擬地震動 スペクトル入力"};
    return titles[std::clamp(s.params.spectrumKind, 0, 5)];
}

bool report_prints_graph(const QuakegenState& s, int graph)
{
    // The range test has to come first, because `graph` indexes graphValid below. For a generated
    // wave the validity flags are not looked at.
    if (graph < 0 || graph >= GRAPH_COUNT) return false;
    return !s.waveRead || s.graphValid[std::size_t(graph)] != 0;
}

std::vector<ReportLine> fitting_report_lines(const QuakegenState& s)
{
    if (s.waveRead) return read_wave_lines(s);
    const GeneratorParams& p = s.params;
    std::vector<ReportLine> out;
    auto line = [&](int k, std::string t, bool indented = false) { out.push_back({k, indented, std::move(t)}); };
    line(0, "１．スペクトルフィッティング（対象基盤：地震基盤）");
    static const char* const names[] = {
        "・スペクトル名　大崎スペクトル（一般建築用）", "・スペクトル名　安中スペクトル",
        "・スペクトル名　大崎スペクトル（原子力用）",
        "・スペクトル名　建築基準法によるスペクトル(擬似速度応答スペクトル)",
        "・スペクトル名　建築センターによるスペクトル", "・スペクトル名　"};
    line(1, names[std::clamp(p.spectrumKind, 0, 5)]);
    // The title is appended to the line pushed last, so this must run before comment_lines adds
    // its own lines.
    if (p.spectrumKind == 5) out.back().text += std::string(text_of_title(s));
    comment_lines(out, s.printComment, 2);
    line(5, "・フィッティングのパラメータ");
    int k = 6;
    if (p.spectrumKind == 3)
        line(k++, formatted(p.limitState == 2 ? "  安全限界　地域係数：%6.1f" : "  損傷限界　地域係数：%6.1f",
                            double(p.zoneFactor)));
    // Both texts of the choice take the same placeholders in the same order, so one argument list
    // serves either; a change to one text must be made in the other. The same holds for the limit
    // state, phase and convergence lines.
    if (p.spectrumKind == 4)
        line(k++, formatted(p.component == 2 ? "  上下地震動　　レベル：%1d　地域：%1d　活動度：%6.1f"
                                             : "  水平地震動　　レベル：%1d　地域：%1d　活動度：%6.1f",
                            p.level, p.region, double(p.activity)));
    if (p.spectrumKind == 5)
        line(k++, p.quantity == 2 ? "  目標スペクトル入力　速度スペクトル " : "  目標スペクトル入力　加速度スペクトル ");
    if (p.spectrumKind != 4)
        line(k++, formatted("  マグニチュード：%6.1f　　震央距離：%6.1f　km　　震源深さ：%6.1f　km ", double(p.magnitude),
                            double(p.distance), double(p.depth)));
    static const char* const phases[] = {
        "  位相設定方法：乱数使用　　解析データ個数：%6d　　増分時間：%6.4f秒",
        "  位相設定方法：位相差分使用　　解析データ個数：%6d　　増分時間：%6.4f秒",
        "  位相設定方法：実地震位相使用　　解析データ個数：%6d　　増分時間：%6.4f秒"};
    line(k++, formatted(phases[std::clamp(p.phaseMethod, 0, 2)], p.NN, double(s.display.dt)));
    line(k++, formatted(p.criteriaMode == 1 ? "  収束条件：AND  [%s]  収束回数  %6d　( %6d )　  "
                                            : "  収束条件：OR  [%s]  収束回数  %6d　(%6d)　  ",
                        s.display.status.c_str(), s.display.passCount, s.iterationLimit));
    // A criterion switched off prints 0 for its bound; the value reached
    // prints all the same.
    auto on = [](int flag, float v) { return flag ? double(v) : 0.0; };
    // Each measure prints as the value reached, followed by its bound in brackets.
    line(k++, formatted("  判定条件：最小スペクトル比α1：%7.3f (%7.3f)　変動係数α2：%7.3f (%7.3f)　平均値の誤差α3：%7.3f (%7.3f)",
                        double(s.FitMeasures[0]), on(p.alpha1On, p.alpha1Min), double(s.FitMeasures[1]),
                        on(p.alpha2On, p.alpha2Max), double(s.FitMeasures[2]), on(p.alpha3On, p.alpha3Max)));
    // The damping line names the correction the set-up computes.
    const bool corrected = p.dampingCorrection == 1;
    const double h = p.damping;
    switch (p.spectrumKind) {
    case 1:
        line(k++, corrected ? formatted("  設計用速度スペクトルの減衰定数h:%6.3f)", h) : "  設計用速度スペクトルの減衰定数h:0.05");
        break;
    case 3:
        line(k++, corrected ? formatted("  設計用加速度スペクトルの補正　減衰定数h:%6.3f 建研式補正( 1.5/(1+10h) )", h)
                            : "  設計用加速度スペクトルの補正なし　減衰定数h:0.05");
        break;
    case 4:
        line(k++, corrected ? formatted("  設計用速度スペクトルの補正　減衰定数h:%6.3f 建築センター式補正( 1.+(15.5h-0.77)/(33h+1)*d(T) )", h)
                            : "  設計用速度スペクトルの補正なし　減衰定数h:0.05");
        break;
    case 5:
        line(k++, corrected ? formatted("  設計用速度スペクトルの補正　減衰定数h:%6.3f％ 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )", h)
                            : "  設計用速度スペクトルの補正なし　減衰定数５％");
        break;
    // Kinds 0 and 2 share this text, as does a kind outside the table.
    default:
        line(k++, corrected ? formatted("  設計用速度スペクトルの補正　減衰定数h:%6.3f 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )", h)
                            : "  設計用速度スペクトルの補正なし　減衰定数h:0.05");
        break;
    }
    // The envelope rises to 1 at the first time and stays there until the second: with 2 and 10 it
    // prints (t/2.0)^2 up to 2.0, which reaches 1 exactly there, then E(t)=1 up to 10.0.
    const double tb = s.EnvelopeTimes[0], tc = s.EnvelopeTimes[1];
    if (p.spectrumKind == 4)
        line(k++, formatted("・包絡形状(建築センター）　　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    else if (p.spectrumKind == 3)
        line(k++, formatted("・包絡形状(Jennings)　　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    else
        line(k++, formatted("・包絡形状(Jennings)　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    line(k++, envelope_decay(s));
    line(k++, maxima(s));
    return out;
}

std::vector<ReportLine> soil_report_lines(const QuakegenState& s)
{
    std::vector<ReportLine> out;
    auto line = [&](int k, std::string t) { out.push_back({k, false, std::move(t), -1}); };
    line(0, "２．重複反射理論に基づく地表面地震動の推定");
    line(1, "２－１　地盤の物理定数");
    comment_lines(out, s.printComment, 2);
    const SoilRecords& r = s.soil;
    // The clamp keeps the row loop inside the layer arrays and makes a negative count print no
    // rows.
    const int n = std::clamp(r.layerCount, 0, SOIL_MAX_LAYERS);
    line(5, formatted("総層数：%5d", r.layerCount));
    static const char* const head[2][6] = {{"層", "層厚", "単位体積重量", "Ｓ波速度", "散乱減衰", "材料減"},
                                          {"番号", "(m)", " (tf/m^3)", "　(m/s)", "定数(1/s)", "衰定数"}};
    // The header takes two page lines, 7 and 8, with one entry per column, so that units stand
    // under their names.
    for (int row = 0; row < 2; ++row)
        for (int c = 0; c < 6; ++c) out.push_back({SOIL_TABLE_LINE + 1 + row, false, head[row][c], c});
    for (int i = 1; i <= n; ++i) {
        const std::size_t k = std::size_t(i - 1);
        const int at = SOIL_TABLE_LINE + 3 + i;
        const auto cell = [&](int c, std::string t) { out.push_back({at, false, std::move(t), c}); };
        cell(0, formatted("%3d:", i));
        // The last layer is a half-space. Its stored H is a nominal figure set by ApplySoilData,
        // so the infinity sign is printed instead.
        cell(1, i == n ? "  ∞ " : formatted("%6.2f", double(r.layers[k].H)));
        cell(2, formatted("%6.2f", double(r.unitWeight[k])));
        cell(3, formatted("%6.2f", double(r.Vs[k])));
        cell(4, formatted("%5.2f", double(r.alpha[k])));
        cell(5, formatted("%6.2f", double(r.beta[k])));
    }
    return out;
}

std::vector<ReportLine> surface_report_lines(const QuakegenState& s)
{
    const GeneratorParams& p = s.params;
    std::vector<ReportLine> out;
    auto line = [&](int k, std::string t) { out.push_back({k, false, std::move(t), -1}); };
    line(0, "２．重複反射理論に基づく地表面地震動の推定");
    line(1, "２－２　地表面の地震動");
    static const char* const bases[] = {
        "・基盤における地震動：大崎スペクトル（一般建築用）にフィッティングさせた模擬地震動",
        "・基盤における地震動：安中スペクトルにフィッティングさせた模擬地震動",
        "・基盤における地震動：大崎スペクトル（原子力用）にフィッティングさせた模擬地震動",
        "・基盤における地震動：建築基準法によるスペクトルにフィッティングさせた模擬地震動",
        "・基盤における地震動：建築センターによるスペクトルにフィッティングさせた模擬地震動"};
    if (s.waveRead) {
        // A read wave: its name; no fitting, no envelope.
        line(2, "・基盤における地震動：入力地震波 " + s.waveTitle);
        comment_lines(out, s.printComment, 8);
        line(SURFACE_LAST_LINE, maxima(s));
        return out;
    }
    // Kind 5 has no entry in `bases`, being named by its own title; the clamp to 4 serves the
    // other kinds.
    line(2, p.spectrumKind == 5 ? "・基盤における地震動：" + std::string(text_of_title(s)) + "にフィッティングさせた模擬地震動"
                                : bases[std::clamp(p.spectrumKind, 0, 4)]);
    line(3, "・フィッティングのパラメータ");
    line(4, formatted("  マグニチュード：%6.1f　　震央距離：%6.1f　km　　震源深さ：%6.1f　km   解析データ個数：%5d",
                      double(p.magnitude), double(p.distance), double(p.depth), p.NN));
    // The bound of α2 as set, checked or not: this page states the set-up.
    line(5, formatted("  収束条件：最大収束回数  %6d　　収束誤差：%6.2f　％  ", s.iterationLimit,
                      100.0 * double(p.alpha2Max)));
    const double tb = s.EnvelopeTimes[0], tc = s.EnvelopeTimes[1];
    line(6, formatted("・包絡形状　　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1", tb, tb, tb, tc));
    line(7, envelope_decay(s));
    comment_lines(out, s.printComment, 8);
    line(SURFACE_LAST_LINE, maxima(s));
    return out;
}

}  // namespace qg::app
