// structure/casefiles/result_case.h, namespace dyn
// What the result readers know of the case: per file kind, whether the case
// lets it be read (flag A) and the path built for it. The presenters fill it
// from their own case load, so that the readers beside the writers need no
// presenter and the writers' tests can read back what they wrote.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace dyn {

struct ResultCase {
    static constexpr int KINDS = 100;
    std::array<std::int32_t, KINDS> flag_a{};   // kind k at [k - 1]: 1 readable, else not
    std::array<std::string, KINDS> paths{};     // kind k at [k - 1]: "" for none

    // Flag A of a kind, 0 outside 1..100.
    int flag(int kind) const { return valid(kind) ? flag_a[std::size_t(kind - 1)] : 0; }
    // The kind's path ("" outside 1..100 or when it has none).
    const std::string& path(int kind) const
    {
        static const std::string none;
        return valid(kind) ? paths[std::size_t(kind - 1)] : none;
    }
    // Marks a kind readable at a path.
    void set(int kind, std::string path_of_kind)
    {
        if (!valid(kind)) return;
        flag_a[std::size_t(kind - 1)] = 1;
        paths[std::size_t(kind - 1)] = std::move(path_of_kind);
    }
    static bool valid(int kind) { return kind >= 1 && kind <= KINDS; }
};

// Result file kinds the readers open.
enum ResultKind : int {
    RESULT_NOFC_D = 36, RESULT_HING_D = 37, RESULT_DISP_D = 38, RESULT_DIBM_D = 39, RESULT_STSP_D = 40,
    RESULT_STBM_D = 41, RESULT_MODE_D = 42, RESULT_OMEG_D = 43, RESULT_SHAR_D = 44, RESULT_ACC_D = 45, RESULT_VEL_D = 46,
    RESULT_MAX_D = 47, RESULT_ABSA_D = 48, RESULT_AVE_D = 50, RESULT_BETA_D = 51, RESULT_STRA_D = 67,
    RESULT_C_EIGN = 69, RESULT_T_EIGN = 70,
};

// Units the readers keep their files on: the step files on 20, the fibre
// files and the stbm_d header on 5, the stbm_d histories on 59, beta_d on 35.
inline constexpr int STEP_READ_UNIT = 20;
inline constexpr int FIBRE_READ_UNIT = 5;
inline constexpr int SECTION_READ_UNIT = 59;
inline constexpr int BETA_READ_UNIT = 35;

// Opens a kind's file for reading on a unit (unformatted or formatted,
// status old); false when flag A is not 1, the kind has no path or the
// open fails, and then nothing is opened.
bool open_result_file(const ResultCase& c, int kind, int unit, bool unformatted);

}  // namespace dyn
