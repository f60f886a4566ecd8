// appkit/logic/case_start.h, namespace appkit
// What a window program says when it cannot open the case it was started
// on: the hand-off file in the temporary folder and the case control file it
// names are read as the program reads them; a failure is told in two
// lines, what is missing first, then the file and what was expected.
#pragma once

#include <string>

namespace appkit {

// CaseStartFailure  "" when the hand-off file `handoff` and the case
// control file it names both read; otherwise the message:
//   - the hand-off file missing or unreadable: "The hand-off file cannot be
//     read:" and, on the next line, the reader's reason (file, record,
//     what was expected);
//   - a hand-off file whose second record names no file: the same heading,
//     then the file and that its record 2 names no case control file;
//   - the case control file missing: " エラー：コントロールファイルが存在し
//     ません。" and the path on the next line;
//   - the case control file unreadable (cut, malformed): "The case control
//     file cannot be read:" and the reader's reason.
std::string CaseStartFailure(const std::string& handoff);

}  // namespace appkit
