// structure/model/static_records.h, namespace statsolve
// The static solver's global records: its own Control (other members, other
// order than the dynamic solver's), and the counts record and model-type
// table, which have the dynamic solver's members (dyn::ParameterC,
// dyn::ModelTypeTable; word numbers below count from the table's count
// word). Each driver of the static program fills its own instance in its
// input stage and no other thread touches it during the run.
#pragma once

#include <cstdint>

#include "structure/model/model_records.h"

namespace statsolve {

// Control: the switches of a static run, stored by SET_CONTROL_STATIC from
// the control data; the static driver sets final_step before each step.
struct ControlRecord {
    std::int32_t type_analysis = 0;   // AnalysisType 5 -> 5, 1..4 -> 7..10
    std::int32_t IT_ANALYS = 0;       // 0 3-D, 1 plane x-z, 2 plane y-z
    std::int32_t method = 0;          // 0 displacement, 1 arc-length increments after the loads
    std::int32_t init_disp = 0;
    std::int32_t init_stress = 0;
    std::int32_t init_imperfection = 0;
    double amp_imperfection = 0.0;    // [cm]
    std::int32_t nn_step = 0;         // nm_load + nm_disp
    dyn::Fixed1<std::int32_t, 3> load_point;   // active point-load cases; (3) always 0
    std::int32_t nm_load = 0;
    std::int32_t nm_disp = 0;
    double collapse_maxdisp = 0.0;    // [cm]
    double r_eps = 0.0;
    std::int32_t n_roop = 0;
    double beta = 0.0;
    std::int32_t jikuzero = 0;
    double jikuzero_alph = 0.0;
    std::int32_t concrete_nanka = 0;
    std::int32_t tangent_update = 0;
    std::int32_t limit_increment = 0;
    double increment_limit = 0.0;
    std::int32_t n_sendan = 0;
    std::int32_t final_step = 0;
    std::int32_t concrete_stress_out = 0;
    std::int32_t strain_out = 0;
    std::int32_t bane_out = 0;
    std::int32_t rcc_sendan = 0;
    std::int32_t rcw_sendan = 0;
    std::int32_t shear_bane = 0;
    void reset() { *this = ControlRecord{}; }
};

using ParameterRecord = dyn::ParameterC;
using ModelTypeTableRecord = dyn::ModelTypeTable;

extern ControlRecord Control;
extern ParameterRecord Parameter;
extern ModelTypeTableRecord Model_type_table;
void reset_static_records();

// SET_CONTROL_STATIC  Stores the switches (load_point(3) always 0,
// type_analysis from analysis_type) and echoes them under " 構造体：Control ".
void SET_CONTROL_STATIC(ControlRecord& c, const int& analysis_type, const int& init_imperfection,
                        const double& amp_imperfection, const int& init_disp, const int& init_stress,
                        const int& nn_step, const int& nm_load, const int& nm_disp, const int& load_point1,
                        const int& load_point2, const int& load_point3, const double& collapse_maxdisp,
                        const int& IT_ANALYS, const double& r_eps, const int& n_roop, const int& method,
                        const double& beta, const int& jikuzero, const double& jikuzero_alph,
                        const int& concrete_nanka, const int& tangent_update, const int& limit_increment,
                        const double& increment_limit, const int& n_sendan, const int& concrete_stress_out,
                        const int& strain_out, const int& bane_out, const int& rcc_sendan,
                        const int& rcw_sendan, const int& shear_bane);

// INIT_MODEL_TYPE_TABLE_STATIC  The default slots of the static solver: the
// dynamic solver's, with 5 sub-elements in slots 18 and 19 (types 13, 33);
// words 501-505, 508-510 and 515 cleared.
void INIT_MODEL_TYPE_TABLE_STATIC(ModelTypeTableRecord& t);

// READ_PARAMETER_C_STATIC  Counts pass over the structure file open on unit
// 5 at its first record: the six counts, n_free = 6, n_S_comp_model and
// nE_New_Element, echoed on the log.
// code  out  0 read (an end of file among the records also gives 0: the
//            structure reader reports it as 18); 1 a malformed or negative
//            count, or a malformed node, local-system, boundary or element
//            record (the log says which group).
void READ_PARAMETER_C_STATIC(ParameterRecord& p, int& code);

}  // namespace statsolve
