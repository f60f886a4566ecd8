// consolesolvers/stepsolve/dynamic_load.h, namespace con
// Stepsolve's excitation and damping: nodal loads that rise along load
// curves during period 1 (0..t1) and then hold, ground accelerations from
// earthquake wave files during period 2 (after t1), each record scaled to
// its requested peak, and Rayleigh damping C = a0 M + a1 K per period from
// the frequencies of an earlier eigenvalue run ("omeg_d").
#pragma once

#include "consolesolvers/common/records.h"
#include "consolesolvers/stepsolve/dynamic_model.h"

namespace con {

// SET_DYNAMIC_LOAD_CON  Stores the switches, peaks and member-mass switch;
// clears the time steps and counts; echoes the record.
void SET_DYNAMIC_LOAD_CON(DynamicLoadRecord& record, const std::array<int, 3>& load_s,
                          const std::array<int, 3>& load_d, const std::array<double, 3>& amp_load_d,
                          const int& load_mass);

// READ_EARTHQUAKE_WAVES_CON  mode 1 counts (n_load_dynamic, time steps),
// mode 2 reads and scales each switched-on record to its peak into
// model.load_dynamic (3 x n_load_dynamic, sized by the caller).
// fail out: 1 when a file of a switched-on direction cannot be opened (the
// direction is switched off), or holds a malformed or missing title, count,
// time step (must be > 0) or value; a time step or value that is not finite
// is malformed (the log names the file).
void READ_EARTHQUAKE_WAVES_CON(const int& mode, DynamicModel& model, DynamicLoadRecord& record, int& fail);

// READ_NODAL_LOADS_CON  Reads "dload1".."dload3" of the switched-on
// directions into model.node_load. fail out: 0 read; 1 a file could not be
// opened (its direction switched off), or a record is malformed (a load
// that is not finite too) or names a node outside 1..n_point.
void READ_NODAL_LOADS_CON(DynamicModel& model, const ParameterRecord& parameter, DynamicLoadRecord& record,
                          int& fail);

// READ_NODAL_LOAD_HISTORY_CON  mode 1 sizes the load factors (n_load_point =
// n_step_1 when a direction is on), mode 2 generates them.
void READ_NODAL_LOAD_HISTORY_CON(const int& mode, DynamicModel& model, DynamicLoadRecord& record, int& fail,
                                 const NewmarkRecord& p);

// GENERATE_LOAD_CURVE_CON  The load factor of direction d at the times
// k * h, k = 1..n, from the direction's breakpoints (straight or half-sine
// rises), held after the last one.
void GENERATE_LOAD_CURVE_CON(const double& h, const int& n_minus_1, const double& t1, Mat1<const double> time,
                             Mat1<const double> value, Mat1<const int> type, Mat1<double> out, const int& n,
                             const int& d);

// ASSEMBLE_LOAD_PATTERN_CON  The nodal loads of each direction on the unknowns
// (turned into a node's own axes when it has a local system).
void ASSEMBLE_LOAD_PATTERN_CON(DynamicModel& model, const ParameterRecord& parameter,
                               const DynamicLoadRecord& record);

// GROUND_ACCELERATION_CON  Ground acceleration of direction d at time t:
// 0 in period 1, a ramp to the first value over the first interval, linear
// between the values, the last value held.
double GROUND_ACCELERATION_CON(const double& t, const int& d, DynamicModel& model,
                               const DynamicLoadRecord& record, const double& t1);

// NODAL_LOAD_FACTOR_CON  Nodal load factor of direction d at time t.
double NODAL_LOAD_FACTOR_CON(const double& t, const int& d, DynamicModel& model,
                             const DynamicLoadRecord& record);

// ADD_LOAD_PATTERN_CON  r += f1 P(1) + f2 P(2) + f3 P(3).
void ADD_LOAD_PATTERN_CON(const double& f1, const double& f2, const double& f3, Vec1<double> r,
                          const int& n_unknown, Mat1<const double> pattern);

// NODE_GROUND_LOAD_CON  r -= m_p ag at every node's translational unknowns.
void NODE_GROUND_LOAD_CON(const int& period, const double& agX, const double& agY, const double& agZ,
                          Vec1<double> r, const DynamicModel& model, const ParameterRecord& parameter);

// MEMBER_GROUND_LOAD_CON  r -= M_m g for the members with a mass in the period.
void MEMBER_GROUND_LOAD_CON(const int& period, const double& agX, const double& agY, const double& agZ,
                            Vec1<double> r, const DynamicModel& model, const ParameterRecord& parameter);

// READ_DAMPING_FREQUENCIES_CON  The circular frequencies of the damping
// modes from the two mode tables of "omeg_d" (open on unit 5). fail out: 1 on
// a malformed record (a value that is not finite too), or a damping mode outside the table's modes (the log
// names it).
void READ_DAMPING_FREQUENCIES_CON(const int& n_damp_type, const int& n_damp_1, const int& n_damp_2,
                                  double& OMG1_1, double& OMG1_2, double& OMG2_1, double& OMG2_2, int& fail);

// SET_RAYLEIGH_DAMPING_CON  Turns the damping ratios of Newmark_P into the
// coefficients a0 (mass) and a1 (stiffness) of each period, in the same
// places. fail out: 1 when the frequencies cannot be read, a frequency of a
// stiffness-proportional definition is 0, or the two frequencies of a
// Rayleigh definition are equal.
void SET_RAYLEIGH_DAMPING_CON(NewmarkRecord& p, int& fail);

// The Rayleigh coefficients of ratios h1, h2 at circular frequencies w1, w2:
// a0 = 2 w1 w2 (h1 w2 - h2 w1) / (w2² - w1²), a1 = 2 (h2 w2 - h1 w1) / (w2² - w1²).
bool rayleigh(int type, double h1, double h2, double w1, double w2, double& a0, double& a1);

}  // namespace con
