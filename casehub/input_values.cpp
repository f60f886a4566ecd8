#include "casehub/input_values.h"

#include <cstdio>
#include <string>

#include "casehub/log_writer.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace casehub {

void log_non_finite(int unit)
{
    const std::string path = recio::path_of(unit);
    log_format("(3A,I8)", " エラー：有限でない実数：", text::trim(path), " レコード：",
               static_cast<int>(recio::record_of(unit)));
}

void log_out_of_bounds(int unit, const std::string& what, double value)
{
    const std::string path = recio::path_of(unit);
    log_format("(5A,I8,A,1PE12.4)", " エラー：", what, "：", text::trim(path), " レコード：",
               static_cast<int>(recio::record_of(unit)), " 値：", value);
}

void log_unrecordable_ratio(std::string_view file, int step, int member, double ratio)
{
    log_format("(A,A,A,I8,A,I6,A,1PE12.4)", " エラー：", text::trim(file), " に書けない値（4 バイト実数を超える）：ステップ",
               step, " 部材", member, " 塑性比：", ratio);
}

void log_unrecordable_response(std::string_view file, int step, int unknown, double value)
{
    log_format("(A,A,A,I8,A,I8,A,1PE12.4)", " エラー：", text::trim(file), " に書けない値（4 バイト実数を超える）：ステップ",
               step, " 未知数", unknown, " 値：", value);
}

const char* force_bound_text(double v)
{
    return std::abs(v) < kMinForce ? "0 でない値が 1.0E-09 より小さい" : "値が 1.0E+15 より大きい";
}

namespace {

std::string real_text(double v)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.4E", v);
    return text;
}

}  // namespace

std::string element_record_refusal(int element, int m_type, const double* r, int code)
{
    if (m_type != 8) return {};
    const std::string who = "element " + std::to_string(element) + " (a spring, model type 8): ";
    if (code < 0 || code % 10 > kLastSpringDirectionDigit)
        return who + "its rule code (the last value) " + std::to_string(code) +
               " names no rule (ten times the rule family, plus the direction: 0 axial, 1 y, 2 z, 3 y and z)";
    if (!(r[0] >= kMinStiffness))
        return who + "its stiffness (value 1) " + real_text(r[0]) + " is not 1.0E-09 or more";
    const int digit = code % 10;
    if (digit >= 1 && digit <= 3 && r[5] != 0.0 && !(r[5] >= kMinStiffness))
        return who + "its axial stiffness (value 6) " + real_text(r[5]) + " is neither 0 nor 1.0E-09 or more";
    return {};
}

std::string fibre_line_refusal(int section, int fibre, int code, const double* x)
{
    const std::string who = "section " + std::to_string(section) + ", line of part " + std::to_string(fibre) +
                            " (code " + std::to_string(code) + "): ";
    // x[k - 1] is xk, the line's value k + 2.
    auto value = [&](int k, const char* name) {
        return std::string(name) + " (value " + std::to_string(k + 2) + " of the line) " + real_text(x[k - 1]);
    };
    if (code <= 10) {
        for (int k = 4; k <= 6; ++k)
            if (!(std::abs(x[k - 1]) <= kMaxMaterialStress))
                return who + value(k, k == 6 ? "its strength" : "its modulus") + " is beyond 1.0E+09, beyond any material";
        const bool yields = code <= 2 || code == 5 || code == 6;
        if (yields && !(x[5] >= kMinYieldStress))
            return who + value(6, "its yield stress") + " is not 1.0E-06 or more";
        return {};
    }
    if (code <= 13) {
        if (!(x[0] >= kMinStiffness && x[0] <= kMaxElementValue))
            return who + value(1, "its stiffness") + " is not between 1.0E-09 and 1.0E+20";
        if (!(x[1] >= 0.0 && x[1] <= kMaxElementValue))
            return who + value(2, "its least tangent") + " is not between 0 and 1.0E+20";
        if (!(x[3] >= 0.0) || !force_in_bounds(x[3]))
            return who + value(4, "its full-plastic capacity") + " is neither 0 nor between 1.0E-09 and 1.0E+15";
    }
    return {};
}

void back_to_record(int unit, long record)
{
    recio::rewind(unit);
    std::string line;
    while (recio::record_of(unit) < record)
        if (!recio::try_read_line(unit, line).ok())
            throw recio::Error(unit, recio::path_of(unit), record, "the records read before");
}

}  // namespace casehub
