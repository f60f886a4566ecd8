// reportgen/core/story_steps.cpp, namespace rg
#include "reportgen/core/story_steps.h"

#include <algorithm>
#include <array>
#include <exception>
#include <string_view>
#include <utility>

#include "structure/output/member_records.h"
#include "structure/output/node_records.h"
#include "platform/recio/recio.h"

namespace rg {

// Loads the per-step spring forces and node motions of a dynamic analysis into the arrays of one
// StorySteps, and reports failure through a status: 1 file not available, 2 a step missing, 3 no
// memory. Both readers follow one protocol through an in/out mode: 0 to begin, 1 for each step
// with a slot from 0, -1 to finish. The reader writes its outcome back into that variable, so it
// is set again before every call. Spring forces come first, because loading them resets the whole
// StorySteps; node files are tried once that has succeeded.
void READ_STSP_D_REPORT(const dyn::ResultCase& c, int& mode, const int& slot, const int& N,
                        Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                        Vec1<const int32_t> m_type, std::span<int32_t> F_stat_spring, std::span<float> F_fay,
                        std::span<float> F_n_spring, std::span<float> F_my_spring, std::span<float> F_mz_spring,
                        std::span<float> F_mt_spring, std::span<float> F_qy_spring, std::span<float> F_qz_spring)
{
    dyn::READ_SPRING_STRESS_AS_WRITTEN(c, mode, slot, N, point_kind, member_element, F_stat_spring, F_fay,
                                       F_n_spring, F_my_spring, F_mz_spring, m_type, F_mt_spring, F_qy_spring,
                                       F_qz_spring);
}

// Probes the first record for the shape of one integer and seven reals. The answer is false when a
// record is there but does not read that way; a file that cannot be opened or that ends at once
// gives true, so true does not prove the file is present.
bool spring_steps_hold_shears(const dyn::ResultCase& c)
{
    constexpr int unit = dyn::STEP_READ_UNIT;
    if (!dyn::open_result_file(c, dyn::RESULT_STSP_D, unit, true)) return true;
    int32_t code = 0;
    std::array<float, 7> values{};
    const recio::Result r = recio::try_read_record(unit, code, values);
    recio::try_close(unit);
    return r.ok() || r.end();
}

// Sizes the seven real arrays and the integer state array to `forces` zeros each. It is all or
// nothing: on failure every array is emptied and failed_array names the one being sized at that
// moment.
bool allocate_spring_steps(StorySteps& steps, std::size_t forces)
{
    struct Named { const char* name; std::vector<float>* array; };
    const Named reals[] = {{"F_fay", &steps.F_fay},           {"F_n_spring", &steps.F_n_spring},
                           {"F_my_spring", &steps.F_my_spring}, {"F_mz_spring", &steps.F_mz_spring},
                           {"F_mt_spring", &steps.F_mt_spring}, {"F_qy_spring", &steps.F_qy_spring},
                           {"F_qz_spring", &steps.F_qz_spring}};
    const char* trying = "F_stat_spring";
    try {
        for (const Named& a : reals) {
            trying = a.name;
            a.array->assign(forces, 0.0f);
        }
        trying = "F_stat_spring";
        steps.F_stat_spring.assign(forces, 0);
    } catch (const std::exception&) {   // bad_alloc, length_error
        // Swapping with an empty temporary gives the memory back, which clear() need not do. The
        // arrays that had already succeeded are released too.
        for (const Named& a : reals) std::vector<float>().swap(*a.array);
        std::vector<int32_t>().swap(steps.F_stat_spring);
        steps.failed_array = trying;
        return false;
    }
    return true;
}

// Compares the name by content, not by pointer. A null or unlisted name gets the general text
// without a bracketed array name. The returned texts are literals, so the caller never frees them.
const char* allocation_failure_message(const char* name)
{
    static constexpr std::array<std::pair<std::string_view, const char*>, 14> messages{{
        {"F_fay", "Sorry! Memory allocation failure.[F_fay]"},
        {"F_n_spring", "Sorry! Memory allocation failure.[F_n_spring]"},
        {"F_my_spring", "Sorry! Memory allocation failure.[F_my_spring]"},
        {"F_mz_spring", "Sorry! Memory allocation failure.[F_mz_spring]"},
        {"F_mt_spring", "Sorry! Memory allocation failure.[F_mt_spring]"},
        {"F_qy_spring", "Sorry! Memory allocation failure.[F_qy_spring]"},
        {"F_qz_spring", "Sorry! Memory allocation failure.[F_qz_spring]"},
        {"F_stat_spring", "Sorry! Memory allocation failure.[F_stat_spring]"},
        {"F_disp", "Sorry! Memory allocation failure.[F_disp]"},
        {"F_vel", "Sorry! Memory allocation failure.[F_vel]"},
        {"F_accab", "Sorry! Memory allocation failure.[F_accab]"},
        {"m_shear", "Sorry! Memory allocation failure.[m_shear]"},
        {"m_shear_mem", "Sorry! Memory allocation failure.[m_shear_mem]"},
        {"FF_mass", "Sorry! Memory allocation failure.[FF_mass]"},
    }};
    for (const auto& [n, text] : messages)
        if (name && n == name) return text;
    return "Sorry! Memory allocation failure.";
}

namespace {

// One node file through the step reader: 0, 1 not available, 2 short, 3
// the array cannot be had.
int read_node_file(const dyn::ResultCase& c, int selector, int S, int node_count, std::vector<float>& array)
{
    try {
        // The casts come before the products so that the size is not computed in int: 20000 steps
        // of 40000 nodes need 2.4e9 values, more than a 32-bit int holds. The zero fill also
        // discards anything from an earlier load.
        array.assign(std::size_t(S) * std::size_t(node_count) * 3, 0.0f);
    } catch (const std::exception&) {   // bad_alloc, length_error
        std::vector<float>().swap(array);
        return 3;
    }
    int status = 0, count = S;
    dyn::READ_STEP_RECORD(c, selector, array, status, 0, node_count, count);
    if (status != 0) return 1;
    for (int k = 0; k < S; ++k) {
        // Set again on each pass because the reader reports a step it could not deliver by turning
        // this same variable into -1.
        status = 1;
        dyn::READ_STEP_RECORD(c, selector, array, status, k, node_count, count);
        if (status == -1) return 2;
    }
    status = -1;
    dyn::READ_STEP_RECORD(c, selector, array, status, 0, node_count, count);
    return 0;
}

}  // namespace

void read_spring_steps(const dyn::ResultCase& c, const int& S, const int& member_count,
                       Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                       Vec1<const int32_t> m_type, StorySteps& steps, int& status, int& missing_kind)
{
    // Drops the node arrays and failed_array of an earlier load as well, so node steps must be
    // read after this call, not before it.
    steps = StorySteps{};
    missing_kind = 0;
    status = 0;
    // Negative counts become 0; otherwise the conversion to size_t below would turn them into huge
    // sizes.
    const int s = std::max(S, 0), memb = std::max(member_count, 0);
    const std::size_t forces = std::size_t(s) * std::size_t(memb) * 5;
    if (!allocate_spring_steps(steps, forces)) {
        // missing_kind stays 0 here, since no file is at fault; failed_array carries the detail.
        status = 3;
        return;
    }
    int mode = 0;
    READ_STSP_D_REPORT(c, mode, 0, memb, point_kind, member_element, m_type, steps.F_stat_spring, steps.F_fay,
                       steps.F_n_spring, steps.F_my_spring, steps.F_mz_spring, steps.F_mt_spring, steps.F_qy_spring,
                       steps.F_qz_spring);
    if (mode != 0) {
        status = 1;
        missing_kind = dyn::RESULT_STSP_D;
        return;
    }
    // Without members there is no slot to fill, so the file is merely opened and closed.
    for (int k = 0; k < s && memb > 0; ++k) {
        mode = 1;
        READ_STSP_D_REPORT(c, mode, k, memb, point_kind, member_element, m_type, steps.F_stat_spring, steps.F_fay,
                           steps.F_n_spring, steps.F_my_spring, steps.F_mz_spring, steps.F_mt_spring,
                           steps.F_qy_spring, steps.F_qz_spring);
        if (mode == -1) {
            // The step read in part: clear it and everything after it.
            const auto from = std::ptrdiff_t(std::size_t(k) * std::size_t(memb) * 5);
            std::fill(steps.F_stat_spring.begin() + from, steps.F_stat_spring.end(), 0);
            for (auto* a : {&steps.F_fay, &steps.F_n_spring, &steps.F_my_spring, &steps.F_mz_spring,
                            &steps.F_mt_spring, &steps.F_qy_spring, &steps.F_qz_spring})
                std::fill(a->begin() + from, a->end(), 0.0f);
            status = 2;
            missing_kind = dyn::RESULT_STSP_D;
            return;
        }
    }
    mode = -1;
    READ_STSP_D_REPORT(c, mode, 0, memb, point_kind, member_element, m_type, steps.F_stat_spring, steps.F_fay,
                       steps.F_n_spring, steps.F_my_spring, steps.F_mz_spring, steps.F_mt_spring, steps.F_qy_spring,
                       steps.F_qz_spring);
}

// Leaves the spring arrays as they are and stops at the first file that fails, so the arrays of
// later files are not touched. Unlike the spring reader, it sets missing_kind for a memory failure
// too, so status has to be checked to tell the two cases apart.
void read_node_steps(const dyn::ResultCase& c, const int& S, const int& node_count, StorySteps& steps, int& status,
                     int& missing_kind)
{
    status = 0;
    missing_kind = 0;
    const int s = std::max(S, 0);
    struct File { int selector, kind; std::vector<float>* array; const char* name; };
    const File files[] = {{1, dyn::RESULT_DISP_D, &steps.F_disp, "F_disp"},
                          {2, dyn::RESULT_VEL_D, &steps.F_vel, "F_vel"},
                          {4, dyn::RESULT_ABSA_D, &steps.F_accab, "F_accab"}};
    for (const File& f : files) {
        const int r = read_node_file(c, f.selector, s, std::max(node_count, 0), *f.array);
        if (r != 0) {
            status = r;
            missing_kind = f.kind;
            if (r == 3) steps.failed_array = f.name;
            return;
        }
    }
}

// With `floors` false just the displacements are loaded, which is the one motion that story drift
// needs; F_vel and F_accab then stay as the reset left them. With it true, velocities and absolute
// accelerations are loaded too, for the floor maxima.
void read_story_steps(const dyn::ResultCase& c, const int& S, const int& node_count, const int& member_count,
                      Vec1<const int32_t> point_kind, Vec1<const int32_t> member_element,
                      Vec1<const int32_t> m_type, const bool& floors, StorySteps& steps, int& status,
                      int& missing_kind)
{
    read_spring_steps(c, S, member_count, point_kind, member_element, m_type, steps, status, missing_kind);
    if (status != 0) return;
    if (floors) {
        read_node_steps(c, S, node_count, steps, status, missing_kind);
        return;
    }
    const int r = read_node_file(c, 1, std::max(S, 0), std::max(node_count, 0), steps.F_disp);
    if (r != 0) {
        status = r;
        missing_kind = dyn::RESULT_DISP_D;
        if (r == 3) steps.failed_array = "F_disp";
    }
}

}  // namespace rg
