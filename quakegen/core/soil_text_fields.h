// quakegen/core/soil_text_fields.h, namespace qg
// The text fields the soil files share: the name a routine uses from its
// blank-padded field, a real in fixed columns that never turns into
// asterisks, and rows of values five to a record (F10.6) on a unit.
#pragma once

#include <string>

namespace qg {

// name(1..length) without trailing blanks.
std::string used_file_name(const std::string& name, int length);
// value in w columns with up to d decimals: fewer decimals when it does not
// fit, an exponent when even none fit. `blank_first` where fields follow
// each other without a separator: fewer decimals until the first column
// stays blank, so that a free-form reader can tell the values apart.
std::string fixed_field(float value, int w, int d, bool blank_first = false);
// count values five to a record from a new record (each with a blank
// first column); an empty record for
// count <= 0. recio::Error on a failed write.
void write_value_group(int unit, const float* v, int count);
// count values free-form from a new record (spanning records); for
// count <= 0 one record skipped. False when they are missing or not finite
// (v then untouched).
bool read_value_group(int unit, float* v, int count);

}  // namespace qg
