// structure/model/imperfections.h, namespace dyn
// Two small set-up steps: the low-pass filter of the semi-active dampers,
// designed from the filter data of the dynamic calculation control file, and
// the initial imperfections (kind 16 "inidis") added to the coordinates, so
// that the whole analysis runs on the imperfect geometry.
#pragma once

#include "structure/model/model_records.h"

namespace dyn {

// DESIGN_DAMPER_FILTER  Designs the dampers' low-pass filter (slot 1 of the
// filter record) when a cut-off frequency is given.
// DAMPER_FILTER_SPEC  in   4 reals: cut-off fc [Hz] (0: no filter),
//                          transition width [Hz], pass-band ripple [dB],
//                          stop-band attenuation [dB].
// dt                  in   time step [s]; the sampling frequency is 1 / dt.
// Model_type_table    out  filter_ready: 1 designed, else 0.
// error               out  0 (also when fc = 0: no filter); 1 the design
//                          refused the data (logged) or dt is not positive:
//                          output code 20.
void DESIGN_DAMPER_FILTER(Vec1<const double> DAMPER_FILTER_SPEC, const double& dt,
                          ModelTypeTable& Model_type_table, int& error);

// READ_INIDIS  Reads the imperfections from unit 5 (opened by the caller): a
// count m, then m entries of a node and three offsets. Each listed node gets
// imperfection = offsets x GINDIS (a node listed twice keeps the last), and
// every node's coordinates grow by its imperfection.
// GINDIS       in      imperfection amplitude.
// Node_data    in/out  imperfection(1..3), x, y, z.
// Parameter_C  in      node.
// error        out     0 applied; 1 a malformed or short file or a node
//                      outside 1..node (logged): nothing is changed, and the
//                      set-up stops with output code 24.
void READ_INIDIS(const double& GINDIS, Vec1<NodeData> Node_data, const ParameterC& Parameter_C, int& error);

}  // namespace dyn
