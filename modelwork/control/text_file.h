// modelwork/control/text_file.h, namespace mw
// The design tools' text files (controller files, design data, CSV
// tables) are written whole or not at all: the records go to a temporary
// file that replaces the old one only when every record is in.
#pragma once

#include <string>
#include <vector>

namespace mw {

// WRITE_TEXT_RECORDS  The records, one a line, on `unit`. false when the
// path is empty, the file does not open or a record is not written (an old
// file stays as it was).
bool WRITE_TEXT_RECORDS(const std::string& path, const std::vector<std::string>& records, int unit);

}  // namespace mw
