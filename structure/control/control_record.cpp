/*
 * Fills a ControlRecord from the caller's values, derives the cosine and sine of the ground-motion
 * angle and echoes the result on the message log. SET_CONTROL stores first, then derives, then
 * echoes; the last two stages read the record and not the arguments, so the log shows the stored
 * values. The values are taken as given, with no range check.
 */
#include "structure/control/control_record.h"

#include <cmath>

#include "structure/casefiles/message_log.h"

namespace dyn {

ControlRecord Control;

// JIKUZERO_SECTION_BASIS and segment_flag are neither set nor echoed here, so a second call on the
// same record keeps what they held; reset() beforehand puts them back to 0.
void SET_CONTROL(ControlRecord& control, const int& analysis_code, const int& NINDIT, const double& GINDIS,
                 const int& IWSTP, const double& SOUTSC, const double& collapse_maxdisp, const int& in_disp,
                 const int& in_stres, const int& IT_ANALYS, const int& JIKUZERO, const double& G_JIKUZERO_ALPH,
                 const int& IRC_NANKA, const int& IRC_SENDAN, const int& IRC_CONC_OUT_ST,
                 const int& IRC_STRAIN_OUT, const int& IRC_BANE_OUT, const int& IRC_RCC_OUT,
                 const int& IRC_RCW_OUT, const int& IRC_NANKA_CL, const double& AN_KAKUDO,
                 const int& IRC_SHEAR_BANE)
{
    ControlRecord& c = control;
    c.IANAL = analysis_code;
    c.NINDIT = NINDIT;
    c.GINDIS = GINDIS;
    c.IWSTP = IWSTP;
    c.SOUTSC = SOUTSC;
    c.collapse_maxdisp = collapse_maxdisp;
    c.in_disp = in_disp;
    c.in_stres = in_stres;
    c.IT_ANALYS = IT_ANALYS;
    c.JIKUZERO = JIKUZERO;
    c.G_JIKUZERO_ALPH = G_JIKUZERO_ALPH;
    c.IRC_NANKA = IRC_NANKA;
    c.IRC_SENDAN = IRC_SENDAN;
    c.IRC_CONC_OUT_ST = IRC_CONC_OUT_ST;
    c.IRC_STRAIN_OUT = IRC_STRAIN_OUT;
    c.IRC_BANE_OUT = IRC_BANE_OUT;
    c.IRC_RCC_OUT = IRC_RCC_OUT;
    c.IRC_RCW_OUT = IRC_RCW_OUT;
    c.IRC_NANKA_CL = IRC_NANKA_CL;
    c.AN_KAKUDO = AN_KAKUDO;
    c.IRC_SHEAR_BANE = IRC_SHEAR_BANE;

    // Exactly 1 and 0 for the usual case; any other angle goes through the
    // single-precision pi that the whole analysis uses.
    if (c.AN_KAKUDO == 0.0) {
        c.AN_KAKUDO_COS = 1.0;
        c.AN_KAKUDO_SIN = 0.0;
    } else {
        // PI_SINGLE lies slightly below pi, so right angles do not come out exact: 90 degrees
        // gives a cosine of about 7.5e-8, not 0. Readers of AN_KAKUDO_COS must not test for a true
        // zero there.
        const double radians = c.AN_KAKUDO * PI_SINGLE / 180.0;
        c.AN_KAKUDO_COS = std::cos(radians);
        c.AN_KAKUDO_SIN = std::sin(radians);
    }

    // Has to follow the derivation, since the last two lines print the cosine and sine.
    log_section(" 構造体：Control: ");
    log_echo(c.IANAL, "       =  IANAL");
    log_echo(c.in_disp, "       =  in_disp");
    log_echo(c.in_stres, "       =  in_stres");
    log_echo(c.NINDIT, "       =  NINDIT");
    log_echo(c.GINDIS, "       =  GINDIS");
    log_echo(c.collapse_maxdisp, "       =  DMAXCK");
    log_echo(c.SOUTSC, "       =  SOUTSC");
    log_echo(c.IWSTP, "       =  IWSTP");
    log_echo(c.IT_ANALYS, "       =  IT_ANALYS");
    log_echo(c.JIKUZERO, "       =  JIKUZERO");
    log_echo(c.G_JIKUZERO_ALPH, "       =  G_JIKUZERO_ALPH");
    log_echo(c.IRC_NANKA, "       =  IRC_NANKA");
    log_echo(c.IRC_SENDAN, "       =  IRC_SENDAN");
    log_echo(c.IRC_CONC_OUT_ST, "       =  IRC_CONC_OUT_ST");
    log_echo(c.IRC_STRAIN_OUT, "       =  IRC_STRAIN_OUT");
    log_echo(c.IRC_BANE_OUT, "       =  IRC_BANE_OUT");
    log_echo(c.IRC_RCC_OUT, "       =  IRC_RCC_OUT");
    log_echo(c.IRC_RCW_OUT, "       =  IRC_RCW_OUT");
    log_echo(c.IRC_NANKA_CL, "       =  IRC_NANKA_CL");
    log_echo(c.AN_KAKUDO, "              =  AN_KAKUDO");
    log_echo(c.IRC_SHEAR_BANE, "              =  IRC_SHEAR_BANE");
    log_echo(c.AN_KAKUDO_COS, "           =  AN_KAKUDO_COS");
    log_echo(c.AN_KAKUDO_SIN, "           =  AN_KAKUDO_SIN");
}

}  // namespace dyn
