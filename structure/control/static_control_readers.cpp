/*
 * Reads the static control data by kind name, checks it and hands the items on through reference
 * arguments. The readers of "scontl", "soutcl" and "seigen" work on a copy of their image in
 * Static_control_images and replace the image only after a successful read. READ_SOUTCL has to run
 * before READ_SCONTL, because it supplies the output step interval to which the stage steps are
 * cut down. Failures come back as err 1.
 */
#include "structure/control/static_control_readers.h"

#include <cmath>
#include <cstdio>
#include <optional>

#include "casehub/input_values.h"
#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"

namespace statsolve {

StaticControlImages Static_control_images;

namespace {

// Reads a kind into a copy of its image, so that a failed read leaves the
// image as it was.
std::optional<dyn::ControlDataImage> read_image(const char* kind, const dyn::ControlDataImage& image)
{
    // The read starts from the previous image, so a slot it does not write keeps its earlier
    // value. READ_SOUTCL passes in a cleared copy for this reason.
    dyn::ControlDataImage copy = image;
    int result = 0;
    CTL_DATA_FILE_IO_STATIC(result, kind, copy.i, copy.r);
    // The different failure codes are folded into one empty result; the callers turn it into err
    // 1.
    if (result != 0) return std::nullopt;
    return copy;
}

// Step of a stage cut down to a multiple of the interval (toward zero).
std::int32_t cut_down(std::int32_t step, int interval) { return interval * (step / interval); }

// The record of real `place` in a control-data file of NI integers: the
// counts line, the integers ten to a line, then the reals five to a line.
int real_record(int NI, int place) { return 2 + (NI > 0 ? (NI + 9) / 10 : 0) + (place - 1) / 5; }

// The first increment of the stages in use that no structure takes, as the
// refusal names it, or "": a load stage's factor on S1 (real 1 + i) or S2
// (real 13 + i) beyond casehub::kMaxLoadFactor, a displacement stage's
// increment (reals 26..29, 32..37) beyond casehub::kMaxCoordinate [cm].
std::string stage_value_refusal(const dyn::ControlDataImage& m, int loads, int disps)
{
    char text[240];
    // Stage 1 is checked at reals 2 and 14, stage 12 at reals 13 and 25. Only the first offender
    // is reported, in stage order with S1 before S2. A count of zero skips the loop.
    for (int i = 1; i <= loads; ++i)
        for (const int place : {1 + i, 13 + i}) {
            const double v = m.R(place);
            // Written as "within the limit, go on" so that a NaN, which fails every comparison, is
            // refused too. A value equal to the limit passes.
            if (std::abs(v) <= casehub::kMaxLoadFactor) continue;
            // The record number lets the user find the line in the file: with 53 integers, real 14
            // is in record 2 + 6 + 13 / 5 = 10.
            std::snprintf(text, sizeof text,
                          "record %d: the load increment of load stage %d on %s (real %d), %.4E, is beyond %.0E, "
                          "more than any structure carries",
                          real_record(m.I(0), place), i, place <= 13 ? "S1" : "S2", place, v,
                          casehub::kMaxLoadFactor);
            return text;
        }
    for (int i = 1; i <= disps; ++i) {
        // Stages 1 to 4 use reals 26 to 29 and stages 5 to 10 use reals 32 to 37. The gap is
        // needed because reals 30 and 31 hold r_eps and beta.
        const int place = i <= 4 ? 25 + i : 27 + i;
        const double v = m.R(place);
        if (std::abs(v) <= casehub::kMaxCoordinate) continue;
        std::snprintf(text, sizeof text,
                      "record %d: the displacement increment of displacement stage %d (real %d), %.4E cm, is "
                      "beyond %.0E cm",
                      real_record(m.I(0), place), i, place, v, casehub::kMaxCoordinate);
        return text;
    }
    return {};
}

}  // namespace

void CTL_DATA_FILE_IO_STATIC(int& result, const std::string& kind_name, std::span<std::int32_t> ints,
                             std::span<float> reals)
{
    dyn::CTL_DATA_FILE_IO(result, kind_name, ints, reals);
}

// Every check comes before the first output is assigned, so on err 1 only err has changed and the
// image is still the previous one. New checks belong above that point too.
void READ_SCONTL(int& err, const int& analysis_type, int& init_imperfection, double& amp_imperfection,
                 int& integer28, int& nm_load, Mat1<double> load_amps, Vec1<std::int32_t> load_steps,
                 int& nm_disp, Mat1<std::int32_t> disp_stages, Vec1<double> disp_amps, int& integer30,
                 int& IT_ANALYS, double& r_eps, int& n_roop, int& method, double& beta, int& jikuzero,
                 double& jikuzero_alph, int& integer53, const int& step_interval)
{
    err = 0;
    std::optional<dyn::ControlDataImage> read = read_image("scontl", Static_control_images.scontl);
    if (!read) {
        err = 1;
        return;
    }
    dyn::ControlDataImage& m = *read;
    const bool buckling = (analysis_type == 5);
    // Linear buckling ignores the load stages, so their count and increments are not checked
    // either. The displacement stages are still checked and counted.
    const int loads = buckling ? 0 : m.I(2);
    const int disps = m.I(3);
    // The item layout holds 12 load and 10 displacement stages; a larger
    // count would read other items as stages.
    if (loads > MAX_LOAD_STAGES || disps > MAX_DISP_STAGES) {
        dyn::log_format("(A,2I8)", " エラー：ファイル[ scontl ]の荷重段階数または変位段階数が多すぎます。",
                        loads, disps);
        dyn::note_control_refusal("scontl", "it holds " + std::to_string(loads) + " load and " +
                                                std::to_string(disps) + " displacement stages; at most " +
                                                std::to_string(MAX_LOAD_STAGES) + " and " +
                                                std::to_string(MAX_DISP_STAGES) + " are taken");
        err = 1;
        return;
    }
    // cut_down divides by the interval, so zero must not get through. Without stages the interval
    // is not used and its value does not matter.
    if ((loads > 0 || disps > 0) && step_interval < 1) {
        dyn::log_format("(A,I8)", " エラー：出力ステップ間隔が不正です。", step_interval);
        err = 1;
        return;
    }
    // Has to follow the count check, which keeps the places looked at within the reals of the
    // stage layout.
    if (const std::string why = stage_value_refusal(m, loads, disps); !why.empty()) {
        dyn::log_text(" エラー：ファイル[ scontl ]の荷重増分または変位増分が大きすぎます。");
        dyn::note_control_refusal("scontl", why);
        dyn::log_text(" " + dyn::control_failure_text("scontl"));
        err = 1;
        return;
    }
    init_imperfection = m.I(1);
    amp_imperfection = m.R(1);
    integer28 = m.I(28);
    integer30 = m.I(30);
    IT_ANALYS = m.I(31);
    n_roop = m.I(32);
    method = m.I(33);
    jikuzero = m.I(52);
    integer53 = m.I(53);
    r_eps = m.R(30);
    beta = m.R(31);
    jikuzero_alph = m.R(38);
    nm_disp = disps;
    // The stage arrays are left unfilled here, and the stage steps go into the image as read, not
    // cut down.
    if (buckling) {
        nm_load = 0;
        Static_control_images.scontl = m;
        return;
    }
    nm_load = m.I(2);
    for (int i = 1; i <= loads; ++i) {
        // A reference into the working copy, so the cut-down step reaches both the caller and the
        // stored image. With an interval of 10, step 25 becomes 20 and step 7 becomes 0.
        std::int32_t& step = m.i[static_cast<std::size_t>(3 + i)];
        step = cut_down(step, step_interval);
        load_steps(i) = step;
        load_amps(i, 1) = m.R(1 + i);
        load_amps(i, 2) = m.R(13 + i);
    }
    for (int i = 1; i <= disps; ++i) {
        // Stages 1-4 in the first item group of each column, 5-10 in the second.
        const bool first = (i <= 4);
        // Stage 1 reads items 16, 20, 24 and real 26; stage 5 reads items 34, 40, 46 and real 32;
        // stage 10 reads items 39, 45, 51 and real 37.
        const int step_item = first ? 15 + i : 29 + i;
        const int point_item = first ? 19 + i : 35 + i;
        const int free_item = first ? 23 + i : 41 + i;
        const int amp_item = first ? 25 + i : 27 + i;
        std::int32_t& step = m.i[static_cast<std::size_t>(step_item)];
        step = cut_down(step, step_interval);
        disp_stages(i, 1) = step;
        disp_stages(i, 2) = m.I(point_item);
        disp_stages(i, 3) = m.I(free_item);
        disp_amps(i) = m.R(amp_item);
    }
    // Stored last, once the steps are cut down; an earlier copy would keep the steps as read.
    Static_control_images.scontl = m;
}

void READ_SOUTCL(int& err, int& step_interval, int& load_node, int& load_direction, int& displacement_node,
                 int& displacement_direction, double& real1, Vec1<std::int32_t> list, int& integer16,
                 int& integer17, int& integer18, int& integer19, double& real2, int& integer20,
                 int& integer21, int& integer22, int& integer23, int& zero, int& integer25,
                 int& integer26, int& integer27, int& integer24)
{
    err = 0;
    dyn::ControlDataImage cleared = Static_control_images.soutcl;
    // Clears the copy, so items absent from a shorter file read as 0 and not as values of an
    // earlier read, while a failed read still leaves the image alone. The real slots are not
    // cleared.
    for (int k = 1; k <= 29; ++k) cleared.i[static_cast<std::size_t>(k)] = 0;
    std::optional<dyn::ControlDataImage> read = read_image("soutcl", cleared);
    if (!read) {
        err = 1;
        return;
    }
    // The image is replaced before the interval is checked. A refusal below therefore leaves the
    // outputs untouched but the newly read values in the image.
    const dyn::ControlDataImage& m = Static_control_images.soutcl = *read;
    if (m.I(1) < 1) {
        dyn::log_format("(A,I8)", " エラー：ファイル[ soutcl ]の出力ステップ間隔が不正です。", m.I(1));
        dyn::note_control_refusal("soutcl", "its output step interval (integer 1) is " + std::to_string(m.I(1)) +
                                                "; 1 or more expected");
        err = 1;
        return;
    }
    auto node = [](std::int32_t v) { return v < 1 ? 1 : v; };
    // Both 0 and 7 become direction 3, while 1 to 6 pass unchanged.
    auto direction = [](std::int32_t v) { return (v < 1 || v > 6) ? 3 : v; };
    step_interval = m.I(1);
    load_node = node(m.I(2));
    displacement_node = node(m.I(3));
    load_direction = direction(m.I(4));
    displacement_direction = direction(m.I(5));
    real1 = m.R(1);
    real2 = m.R(2);
    // Zeroed first, because the packing below fills only as many places as there are non-zero
    // items. Items 0, 12, 0, 7 followed by zeros give the list 2, 12, 7, 0 and so on.
    for (std::size_t k = 1; k <= list.size(); ++k) list(k) = 0;
    int count = 0;
    for (int item = 6; item <= 15; ++item) {
        if (m.I(item) == 0) continue;
        ++count;
        // The size test protects a caller's shorter list; the count still includes the items that
        // did not fit.
        if (static_cast<std::size_t>(count + 1) <= list.size()) list(static_cast<std::size_t>(count + 1)) = m.I(item);
    }
    if (list.size() >= 1) list(1) = count;
    integer16 = m.I(16);
    integer17 = m.I(17);
    integer18 = m.I(18);
    integer19 = m.I(19);
    integer20 = m.I(20);
    integer21 = m.I(21);
    integer22 = m.I(22);
    integer23 = m.I(23);
    // integer24 is the last argument, after integer27, and integer25 follows zero. The types are
    // alike, so the compiler does not notice a swap at the call.
    integer24 = m.I(24);
    integer25 = m.I(25);
    integer26 = m.I(26);
    integer27 = m.I(27);
    zero = 0;
}

void Get_static_loadf(int& has_sload1, int& has_sload2)
{
    // A flag value other than 1 is reported as 0, so callers can rely on exactly 0 or 1.
    has_sload1 = dyn::CaseFileTable.input_flag(3) == 1 ? 1 : 0;
    has_sload2 = dyn::CaseFileTable.input_flag(4) == 1 ? 1 : 0;
}

void READ_SEIGEN(int& err, int& nmode, int& iter, double& epsj)
{
    err = 0;
    std::optional<dyn::ControlDataImage> read = read_image("seigen", Static_control_images.seigen);
    if (!read) {
        err = 1;
        return;
    }
    // Reached only after a good read. The three values are handed on without a range check.
    const dyn::ControlDataImage& m = Static_control_images.seigen = *read;
    nmode = m.I(1);
    iter = m.I(2);
    epsj = m.R(1);
}

void READ_DEIGEN_STATIC(int& err, int& integer1, int& integer2, double& real1, int& integer3,
                        int& integer4, int& integer6, int& integer5, double& real2)
{
    // integer6 comes before integer5 in both argument lists; keep the two in step, as a swap would
    // still compile.
    dyn::READ_DEIGEN(err, integer1, integer2, real1, integer3, integer4, integer6, integer5, real2);
}

}  // namespace statsolve
