/*
 * Turns weights into nodal masses, tests whether an analysis segment has any mass, and converts
 * damping ratios into mass and stiffness coefficients. Get_mass and SET_RAYLEIGH_DAMPING consume
 * unit 5 in sequence from wherever it stands, so the order of their reads is the file format.
 * EMPTY_MASS_SET reads no file and relies on the node masses already being filled. Failures come
 * back as a flag or an error code together with a log line. SET_RAYLEIGH_DAMPING writes its
 * results over its own inputs, so it must run once per set of ratios.
 */
#include "structure/model/mass_damping.h"

#include <algorithm>
#include <array>
#include <string>

#include "casehub/stamp_order.h"
#include "platform/text/text.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

using namespace model_io;

bool EMPTY_MASS_SET(const int& segment, Vec1<const NodeData> nodes, Vec1<const MemberData> members,
                    Vec1<const ElementData> elements, const ParameterC& p, const int& load_mass)
{
    // Bounds a count by the array it indexes: a count of 12 over 10 records gives 10, and a
    // negative count gives 0, which skips the loop.
    const auto upto = [](int32_t count, std::size_t size) {
        return count < 0 ? 0 : std::min<int32_t>(count, static_cast<int32_t>(size));
    };
    // Any segment other than 1 is taken as segment 2.
    const std::size_t s = segment == 1 ? 1 : 2;
    for (int32_t n = 1; n <= upto(p.node, nodes.size()); ++n)
        if (nodes(n).node_mass(s) != 0.0) return false;
    if (load_mass != 0)
        for (int32_t k = 1; k <= upto(p.memb, members.size()); ++k) {
            const int32_t e = members(k).nm_element;
            // A member without a valid element record adds no mass; the scan goes on with the next
            // member.
            if (e < 1 || e > upto(p.nelem, elements.size())) continue;
            if ((s == 1 ? elements(e).AM1 : elements(e).AM2) != 0.0) return false;
        }
    log_list(s == 1 ? " エラー：第1段階の質量がない。質量ファイルの第1段階節点重量がすべて 0 で、部材の質量もない。"
                      "Modelwork の質量の入力で第1段階節点重量を入れてください。"
                    : " エラー：第2段階の質量がない。質量ファイルの第2段階節点重量がすべて 0 で、部材の質量もない。"
                      "Modelwork の質量の入力で第2段階節点重量を入れてください。",
             std::string(text::rtrim(CaseFileTable.file_name(KIND_MASS))));
    return true;
}

void Get_mass(int& error, Vec1<NodeData> nodes, const ParameterC& p)
{
    error = 0;
    const int32_t node = p.node < 0 ? 0 : std::min<int32_t>(p.node, static_cast<int32_t>(nodes.size()));
    // Cleared before the count is read, so a failed read leaves zeros and not the masses of an
    // earlier model.
    for (int32_t n = 1; n <= node; ++n) nodes(n).node_mass.fill(0.0);
    int32_t count = 0;
    if (entry(count) != kRead) {
        error = 1;
        log_text(" 質量データの件数が読めない。");
        return;
    }
    log_format("(//A,I4)", " 質量節点数： ", count);
    // A count of zero or less reads no entry and still succeeds, with the masses left at 0.
    for (int32_t k = 1; k <= count; ++k) {
        int32_t n = 0;
        double w1 = 0.0, w2 = 0.0;
        const int o = entry(n, w1, w2);
        if (o != kRead) {
            error = 1;
            log_format("(A,I6,A)", " 質量データの", k, (o == kEnd ? "件目の前でファイルが終わる。" : "件目にエラーがある。"));
            return;
        }
        // The number is checked before it is used as an index, and both weights are checked before
        // either is stored, so a refused entry changes no node.
        if (n < 1 || n > node) {
            error = 1;
            log_format("(A,I8)", " 質量データの節点番号が範囲外：", n);
            return;
        }
        // The test is negated because a comparison with NaN is false: a NaN fails it just as too
        // large a value does. Negative weights pass when their magnitude is within the limit.
        for (const double w : {w1, w2})
            if (!(std::abs(w) <= casehub::kMaxForce)) {
                error = 1;
                casehub::log_out_of_bounds(kUnit, "節点 " + std::to_string(n) + " の重量：値が 1.0E+15 より大きい", w);
                return;
            }
        nodes(n).node_mass(1) = w1 / 980.0;
        nodes(n).node_mass(2) = w2 / 980.0;
        log_format("(I4,2F12.4)", n, nodes(n).node_mass(1), nodes(n).node_mass(2));
    }
}

namespace {

// One frequency table: the count in columns 1-6, a heading, the entries.
// The frequencies of modes `first` and `second` (0 when absent). Returns 0,
// or 1 for a malformed line; an end of file ends the table (and the file).
int read_frequency_table(int32_t first, int32_t second, double& w_first, double& w_second)
{
    // Set first because the end-of-file returns below report success: a mode that was not found
    // must come out as 0, the value the caller tests before it divides.
    w_first = 0.0;
    w_second = 0.0;
    std::string line;
    const int o = outcome(recio::try_read_line(kUnit, line));
    if (o == kEnd) return 0;   // no table at all: no modes
    if (o != kRead) return 1;
    int32_t k_modes = 0;
    if (!recio::try_read_string(line, "(I6)", k_modes).ok()) return 1;
    // The heading is read only to step over it; its text is not used.
    const int h = outcome(recio::try_read_line(kUnit, line));
    if (h == kEnd) return 0;
    if (h != kRead) return 1;
    // The loop does not stop once both modes are found: the remaining entries must be consumed so
    // that the next call starts at the count line of the second table.
    for (int32_t k = 1; k <= k_modes; ++k) {
        int32_t mode = 0;
        // An entry is a mode number and six reals, of which only the first is used. All six must
        // be requested, or an entry running over several lines would leave its rest to be read as
        // the next one.
        std::array<double, 6> v{};
        const int e = entry(mode, v);
        if (e == kEnd) return 0;
        if (e != kRead) return 1;
        if (mode == first) w_first = v[0];
        if (mode == second) w_second = v[0];
    }
    return 0;
}

}  // namespace

void SET_RAYLEIGH_DAMPING(NewmarkRecord& nm, int& error)
{
    log_format("(//A,I4)", "レーリー減衰", nm.n_damp_type);
    error = 0;
    // Frequencies of a structure since changed damp the run at the wrong
    // frequencies: the log says so before the run.
    constexpr std::size_t KIND_STRUCT = 1, KIND_OMEG_D = 43;
    const std::string stale =
        casehub::OLDER_RESULT_NOTICE(CaseFileTable.file_name(KIND_OMEG_D), CaseFileTable.description(KIND_OMEG_D),
                                     CaseFileTable.file_name(KIND_STRUCT), CaseFileTable.description(KIND_STRUCT));
    if (!stale.empty()) log_text(stale);
    const bool two_modes = nm.n_damp_type == 3;
    // Outside type 3 no second mode is wanted. This number stands for none, so w1b and w2b stay 0
    // unless a table really lists it.
    const int32_t second = two_modes ? nm.n_damp_2 : -2147483647;
    double w1 = 0.0, w1b = 0.0, w2 = 0.0, w2b = 0.0;
    // The left operand is evaluated first, which ties the first table to segment 1 and the second
    // to segment 2. A malformed first table skips the second read.
    if (read_frequency_table(nm.n_damp_1, second, w1, w1b) != 0 ||
        read_frequency_table(nm.n_damp_1, second, w2, w2b) != 0) {
        error = 1;
        log_text(" 固有振動数ファイルにエラーがある。");
        return;
    }
    log_list("Newmark_P.alf1_1:", nm.alf1_1);
    log_list("Newmark_P.alf1_2:", nm.alf1_2);
    log_list("Newmark_P.alf2_1:", nm.alf2_1);
    log_list("Newmark_P.alf2_2:", nm.alf2_2);
    log_list("Newmark_P.n_damp_1:", nm.n_damp_1);
    log_list("Newmark_P.n_damp_2:", nm.n_damp_2);
    log_list("OMG1_1:", w1);
    log_list("OMG1_2:", w1b);
    log_list("OMG2_1:", w2);
    log_list("OMG2_2:", w2b);

    // The ratios are copied because the cases below overwrite these fields while later formulas
    // still need them: in case 3, alf1_2 is computed from h1 after alf1_1 has been replaced.
    const double h1 = nm.alf1_1, h1b = nm.alf1_2, h2 = nm.alf2_1, h2b = nm.alf2_2;
    auto fail = [&] {
        error = 1;
        log_text(" エラー：減衰の振動数が 0 か、2 つのモードの振動数が等しい。");
    };
    switch (nm.n_damp_type) {
    case 1:
        // No division here, so a zero frequency is accepted and gives a zero coefficient.
        nm.alf1_1 = 2.0 * h1 * w1;
        nm.alf2_1 = 2.0 * h2 * w2;
        nm.alf1_2 = 0.0;
        nm.alf2_2 = 0.0;
        break;
    case 2:
        // A mode missing from its table arrives here as frequency 0 and is refused before the
        // division.
        if (w1 == 0.0) { fail(); return; }
        nm.alf1_2 = 2.0 * h1 / w1;
        if (w2 == 0.0) { fail(); return; }
        nm.alf2_2 = 2.0 * h2 / w2;
        nm.alf1_1 = 0.0;
        nm.alf2_1 = 0.0;
        break;
    case 3: {
        // Solves a / (2 w) + b w / 2 = h at both frequencies. With w1 = 2, w1b = 6 and both ratios
        // 0.05, v = 32, a = 24 * 0.2 / 32 = 0.15 and b = 0.4 / 32 = 0.0125; at w = 2 that gives
        // 0.0375 + 0.0125 = 0.05 again. v is also 0 when both modes are missing. If just one is
        // missing, a becomes 0 and b is 2 h / w of the other.
        const double v = w1b * w1b - w1 * w1;
        if (v == 0.0) { fail(); return; }
        nm.alf1_1 = 2.0 * w1 * w1b * (w1b * h1 - w1 * h1b) / v;
        nm.alf1_2 = 2.0 * (w1b * h1b - w1 * h1) / v;
        const double w = w2b * w2b - w2 * w2;
        if (w == 0.0) { fail(); return; }
        nm.alf2_1 = 2.0 * w2 * w2b * (w2b * h2 - w2 * h2b) / w;
        nm.alf2_2 = 2.0 * (w2b * h2b - w2 * h2) / w;
        break;
    }
    default: break;
    }
    log_list("Newmark_P.alf1_1:", nm.alf1_1);
    log_list("Newmark_P.alf1_2:", nm.alf1_2);
    log_list("Newmark_P.alf2_1:", nm.alf2_1);
    log_list("Newmark_P.alf2_2:", nm.alf2_2);
}

}  // namespace dyn
