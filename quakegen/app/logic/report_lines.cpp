// quakegen/app/logic/report_lines.cpp, namespace qg::app
#include "quakegen/app/logic/report_lines.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>

#include "quakegen/app/logic/quakegen_state.h"

namespace qg::app {

namespace {

// printf into a text as long as it needs.
std::string formatted(const char* f, ...)
{
    va_list a, b;
    va_start(a, f);
    va_copy(b, a);
    const int n = std::vsnprintf(nullptr, 0, f, a);
    va_end(a);
    std::string out(std::size_t(std::max(n, 0)) + 1, '\0');
    std::vsnprintf(out.data(), out.size(), f, b);
    va_end(b);
    out.resize(std::size_t(std::max(n, 0)));
    return out;
}

}  // namespace

std::vector<ReportLine> fitting_report_lines(const QuakegenState& s)
{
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
    line(2, "・コメント：");
    {
        std::vector<std::string> lines(1);
        for (char c : s.printComment) {
            if (c == '\r') continue;
            if (c == '\n') lines.emplace_back();
            else lines.back() += c;
        }
        for (std::size_t k = 0; k < lines.size() && k < 3; ++k)
            if (!lines[k].empty()) line(2 + int(k), lines[k], true);
    }
    line(5, "・フィッティングのパラメータ");
    int k = 6;
    if (p.spectrumKind == 3)
        line(k++, formatted(p.limitState == 2 ? "  安全限界　地域係数：%6.1f" : "  損傷限界　地域係数：%6.1f",
                            double(p.zoneFactor)));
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
    auto on = [](int flag, float v) { return flag ? double(v) : 0.0; };
    line(k++, formatted("  判定条件：最小スペクトル比α1：%7.3f (%7.3f)　変動係数α2：%7.3f (%7.3f)　平均値の誤差α3：%7.3f (%7.3f)",
                        on(p.alpha1On, s.FitMeasures[0]), on(p.alpha1On, p.alpha1Min), on(p.alpha2On, s.FitMeasures[1]),
                        on(p.alpha2On, p.alpha2Max), on(p.alpha3On, s.FitMeasures[2]), on(p.alpha3On, p.alpha3Max)));
    // The damping line names the correction the set-up computes.
    const bool corrected = p.dampingCorrection == 1;
    const double h = p.damping;
    switch (p.spectrumKind) {
    case 1:
        line(k++, corrected ? formatted("  設計用速度スペクトルの減衰定数h:%6.3f", h) : "  設計用速度スペクトルの減衰定数h:0.05");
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
        line(k++, corrected ? formatted("  設計用速度スペクトルの補正　減衰定数h:%6.3f 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )", h)
                            : "  設計用速度スペクトルの補正なし　減衰定数５％");
        break;
    default:
        line(k++, corrected ? formatted("  設計用速度スペクトルの補正　減衰定数h:%6.3f 大崎式補正( 1./sqrt(1+17(h-0.05)exp(-2.5T/Td)) )", h)
                            : "  設計用速度スペクトルの補正なし　減衰定数h:0.05");
        break;
    }
    const double tb = s.EnvelopeTimes[0], tc = s.EnvelopeTimes[1], td = s.EnvelopeTimes[2];
    if (p.spectrumKind == 4)
        line(k++, formatted("・包絡形状(建築センター）　　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    else if (p.spectrumKind == 3)
        line(k++, formatted("・包絡形状(Jennings)　　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    else
        line(k++, formatted("・包絡形状(Jennings)　0  ≦ t ≦ %4.1f :  E(t)=(t/%4.1f)^2 :   %4.1f  ≦ t ≦ %4.1f :  E(t)=1",
                            tb, tb, tb, tc));
    line(k++, formatted("                         %4.1f  ≦ t ≦ %4.1f :  E(t)=exp{-log(0.1)(t-%4.1f)/(%4.1f-%4.1f)}", tc, td,
                        tc, td, tc));
    line(k++, formatted("・最大加速度   %7.2f gal  最大速度   %7.2f kine", double(s.display.amax), double(s.display.vmax)));
    return out;
}

}  // namespace qg::app
