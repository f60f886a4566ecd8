// modelwork/members/isolator_sets.h, namespace mw
// Values of an isolator property set at a shear strain: each property is
// a run of strain-range rows of the store's isolation table, each row a
// polynomial in the strain (or a power law when its constant term is 0).
#pragma once

#include <string>
#include <vector>

#include "modelwork/store/model_tables.h"

namespace mw {

// The value of one row's coefficients at strain x.
double isolator_row_value(const IsolationRow& row, double x);

// The values of the set's properties at strain x, in row order. A strain
// not below the last upper bound of some property is refused: no row of
// that property covers it.
std::string isolator_property_values(const IsolationElement& set, double x, std::vector<double>& values);

// The design strain the dialogs evaluate at: the table's own, else 0.125.
double isolator_design_strain(const IsolationTable& t);

// The text the isolator data dialog shows for an analysis type number:
// types 1, 2 (steel bar, U-shaped damper), 11, 12 (high-damping rubber),
// 21, 22 (lead plug); nullptr for a type the table does not allow.
const char* isolator_type_information(int type);

// Spring counts of the multiple shear spring model: 0, 4, 8, ... 32.
bool mss_spring_count_allowed(int count);

}  // namespace mw
