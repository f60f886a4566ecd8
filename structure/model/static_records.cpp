/*
 * Holds the static solver's global records and the routines that put them in their starting state.
 * The control switches are stored and echoed here, while the type table and the counts are filled
 * by the dynamic solver's routines with the static settings added. Apart from the reset, the
 * routines work on the record passed to them and not on the globals.
 */
#include "structure/model/static_records.h"

#include <string>

#include "structure/casefiles/message_log.h"
#include "structure/model/structure_file.h"
#include "platform/text/text.h"

namespace statsolve {

ControlRecord Control;
ParameterRecord Parameter;
ModelTypeTableRecord Model_type_table;

// The globals last as long as the process, so without this call a further run would start from the
// values of the one before.
void reset_static_records()
{
    Control.reset();
    Parameter.reset();
    Model_type_table.reset();
}

namespace {

// Echo label: a 26-byte field, longer labels whole.
std::string label26(const char* s)
{
    // A short label such as "nn_step" is brought to 26 bytes, whereas
    // "Control.concrete_stress_out" has 27 and is returned unchanged, so its value starts one
    // column later.
    const std::string t(s);
    return t.size() >= 26 ? t : text::fixed(t, 26);
}

}  // namespace

// Many neighbouring parameters share a type, so two swapped arguments compile without complaint;
// the order here also differs from that of the record's members. Every member except final_step is
// assigned.
void SET_CONTROL_STATIC(ControlRecord& c, const int& analysis_type, const int& init_imperfection,
                        const double& amp_imperfection, const int& init_disp, const int& init_stress,
                        const int& nn_step, const int& nm_load, const int& nm_disp, const int& load_point1,
                        const int& load_point2, const int& /*load_point3*/, const double& collapse_maxdisp,
                        const int& IT_ANALYS, const double& r_eps, const int& n_roop, const int& method,
                        const double& beta, const int& jikuzero, const double& jikuzero_alph,
                        const int& concrete_nanka, const int& tangent_update, const int& limit_increment,
                        const double& increment_limit, const int& n_sendan, const int& concrete_stress_out,
                        const int& strain_out, const int& bane_out, const int& rcc_sendan,
                        const int& rcw_sendan, const int& shear_bane)
{
    // Types 1 to 4 become 7 to 10; without the exception, type 5 would become 11.
    c.type_analysis = analysis_type == 5 ? 5 : analysis_type + 6;
    c.init_imperfection = init_imperfection;
    c.amp_imperfection = amp_imperfection;
    // Stored as given and not summed here, so the caller must pass a value that agrees with
    // nm_load and nm_disp.
    c.init_disp = init_disp;
    c.init_stress = init_stress;
    c.nn_step = nn_step;
    c.nm_load = nm_load;
    c.nm_disp = nm_disp;
    c.load_point(1) = load_point1;
    c.load_point(2) = load_point2;
    c.load_point(3) = 0;   // a third point-load case has no file of its own in a static case
    c.collapse_maxdisp = collapse_maxdisp;
    c.IT_ANALYS = IT_ANALYS;
    c.r_eps = r_eps;
    c.n_roop = n_roop;
    c.method = method;
    c.beta = beta;
    c.jikuzero = jikuzero;
    c.jikuzero_alph = jikuzero_alph;
    c.concrete_nanka = concrete_nanka;
    c.tangent_update = tangent_update;
    c.limit_increment = limit_increment;
    c.increment_limit = increment_limit;
    c.n_sendan = n_sendan;
    c.concrete_stress_out = concrete_stress_out;
    c.strain_out = strain_out;
    c.bane_out = bane_out;
    c.rcc_sendan = rcc_sendan;
    c.rcw_sendan = rcw_sendan;
    c.shear_bane = shear_bane;

    // The echo reads the stored members and not the arguments, so it shows the converted type and
    // the zero third load case. It is not a full list: collapse_maxdisp, tangent_update,
    // limit_increment, increment_limit and strain_out are stored without a log line.
    dyn::log_section(" 構造体：Control ");
    auto echo = [](const char* label, const auto& value) { dyn::log_list(label26(label), value); };
    echo("type_analysis", c.type_analysis);
    echo("init_disp", c.init_disp);
    echo("init_stress", c.init_stress);
    echo("init_imperfection", c.init_imperfection);
    echo("amp_imperfection", c.amp_imperfection);
    echo("nn_step", c.nn_step);
    echo("nm_load", c.nm_load);
    echo("nm_disp", c.nm_disp);
    echo("IT_ANALYS", c.IT_ANALYS);
    echo("load_point(1)", c.load_point(1));
    echo("load_point(2)", c.load_point(2));
    echo("load_point(3)", c.load_point(3));
    echo("Control.n_roop", c.n_roop);
    echo("Control.r_eps", c.r_eps);
    echo("Control.beta", c.beta);
    echo("Control.method", c.method);
    echo("Control.jikuzero", c.jikuzero);
    echo("Control.jikuzero_alph", c.jikuzero_alph);
    echo("Control.concrete_nanka", c.concrete_nanka);
    echo("Control.n_sendan", c.n_sendan);
    echo("Control.concrete_stress_out", c.concrete_stress_out);
    echo("Control.bane_out", c.bane_out);
    echo("Control.rcc_sendan", c.rcc_sendan);
    echo("Control.rcw_sendan", c.rcw_sendan);
    echo("Control.shear_bane", c.shear_bane);
}

void INIT_MODEL_TYPE_TABLE_STATIC(ModelTypeTableRecord& t)
{
    // The shared defaults go in first, because the lines below replace some of them. Slot numbers
    // are not type numbers: types 13 and 33 sit in slots 18 and 19.
    dyn::INIT_MODEL_TYPE_TABLE(t);
    // The static chains of types 13 and 33 carry five sub-elements.
    t.segment_count(18) = 5;
    t.segment_count(19) = 5;
    t.n_isolator_spring = 0;
}

void READ_PARAMETER_C_STATIC(ParameterRecord& p, int& code)
{
    // The count and its error code come unchanged from the shared reader; the last argument
    // selects the static solver's form of the echo.
    dyn::READ_PARAMETER_C(p, code, dyn::StructureEcho::static_solver);
}

}  // namespace statsolve
