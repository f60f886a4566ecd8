// structure/control/control_record.h, namespace dyn
// Control: the analysis switches of a dynamic run. SET_CONTROL fills it once
// per set-up from the control-data values; the driver, the step loop and the
// model readers read it; the window layer reads it directly.
#pragma once

#include <cstdint>

#include "platform/num/constants.h"

namespace dyn {

struct ControlRecord {
    std::int32_t IANAL = 0;          // 7 linear, 8 geometric, 9 elasto-plastic, 10 both
    std::int32_t IT_ANALYS = 0;      // plane analysis: isolators get 4 shear springs, not 16
    std::int32_t in_disp = 0;        // always 0
    std::int32_t in_stres = 0;       // always 0
    std::int32_t NINDIT = 0;         // nonzero: read the imperfection file
    double GINDIS = 0.0;             // imperfection amplitude
    double collapse_maxdisp = 0.0;   // collapse limit (echoed as DMAXCK) [cm]
    double SOUTSC = 0.0;
    std::int32_t IWSTP = 0;          // results every IWSTP-th step
    std::int32_t JIKUZERO = 0;
    double G_JIKUZERO_ALPH = 0.0;
    // Basis of the axial-stiffness floor: 0 the section's first fibre's
    // E A; 1 the section's initial axial stiffness, the sum of E A over its
    // fibres (the static program's rule). SET_CONTROL leaves it at 0.
    std::int32_t JIKUZERO_SECTION_BASIS = 0;
    std::int32_t IRC_NANKA = 0;
    std::int32_t IRC_NANKA_CL = 0;
    std::int32_t IRC_SENDAN = 0;
    // 1 only during the step at which the effective matrix is rebuilt for
    // segment 2; the step loop owns it and SET_CONTROL leaves it alone.
    std::int32_t segment_flag = 0;
    std::int32_t IRC_CONC_OUT_ST = 0;
    std::int32_t IRC_STRAIN_OUT = 0; // always 0
    std::int32_t IRC_BANE_OUT = 0;
    std::int32_t IRC_RCC_OUT = 0;
    std::int32_t IRC_RCW_OUT = 0;
    double AN_KAKUDO = 0.0;          // direction of the horizontal ground motion [deg]
    double AN_KAKUDO_COS = 0.0;
    double AN_KAKUDO_SIN = 0.0;
    std::int32_t IRC_SHEAR_BANE = 0;

    void reset() { *this = ControlRecord{}; }
    bool operator==(const ControlRecord&) const = default;
};
extern ControlRecord Control;

// The analysis's π: the seven-figure 3.1415925 in single precision, widened.
inline constexpr double PI_SINGLE = num::FLOAT_3_1415925;

// SET_CONTROL  Copies the values into `control`, derives the cosine and sine
// of AN_KAKUDO (1 and 0 exactly for 0 degrees) and echoes every member on
// the message log under " 構造体：Control: ". All arguments in except control.
void SET_CONTROL(ControlRecord& control, const int& analysis_code, const int& NINDIT, const double& GINDIS,
                 const int& IWSTP, const double& SOUTSC, const double& collapse_maxdisp, const int& in_disp,
                 const int& in_stres, const int& IT_ANALYS, const int& JIKUZERO, const double& G_JIKUZERO_ALPH,
                 const int& IRC_NANKA, const int& IRC_SENDAN, const int& IRC_CONC_OUT_ST,
                 const int& IRC_STRAIN_OUT, const int& IRC_BANE_OUT, const int& IRC_RCC_OUT,
                 const int& IRC_RCW_OUT, const int& IRC_NANKA_CL, const double& AN_KAKUDO,
                 const int& IRC_SHEAR_BANE);

}  // namespace dyn
