// casehub/info_head.h, namespace casehub
// The head of the information file ("info", kind 19), which the model
// builder writes beside the structure file: record 1 with the storey, level
// and grid-line counts, then the labels of the storeys, levels and the two
// sets of grid lines, the storey heights and the spans. The builder reads
// the head at start-up before the rest of the file; the reporter reads only
// the head (its story and grid-line names, the story heights). One reader
// for both, so that they agree on the counts' defaults.
//
// Record 1, nine list-directed integers in this order: storeys, the model
// option (the reporter's model kind: 1 shear-type, 2 frame), the first and
// the second grid-line count (the builder's Y and X lines; the reporter's
// X-frame and Y-frame lines), section parameters, the model state, levels,
// the X and the Y span counts. Then the labels, one "(A4)" record each:
// storeys, levels, first-set lines, second-set lines; then one list-directed
// read of the storey heights [cm], one of the Y spans and one of the X spans
// (a count of 0 reads nothing).
//
// Both readers throw recio::Error on an end of file or a malformed record
// (its unit, file and record named), on a refused count, and on a height or
// span that is not finite. Nothing is sized for a count before the file is
// seen to hold it: labels grow as they are read, and the reals are counted
// in the records before they are read.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace casehub {

inline constexpr int INFO_KIND = 19;
inline constexpr std::size_t INFO_LABEL_WIDTH = 4;

struct InfoHead {
    std::int32_t n_storey = 0;
    std::int32_t info_option = 1;
    std::int32_t n_y_line = 0, n_x_line = 0;   // record 1 items 3 and 4
    std::int32_t n_section_param = 0;
    std::int32_t model_state = 0;
    std::int32_t n_level = 0;
    std::int32_t n_x_span = 0, n_y_span = 0;
    // 1 lines in X only, 2 in Y only, else 0 (set by the defaults).
    std::int32_t plane_frame_flag = 0;
    // Labels as read, INFO_LABEL_WIDTH bytes each.
    std::vector<std::string> storey_labels, level_labels, y_line_labels, x_line_labels;
    std::vector<float> storey_heights, y_spans, x_spans;
};

// info_head_defaults  The counts as the rest of the head is read by them:
// no levels given means storeys + 1; no spans, the line count less one; no
// lines in a set, one line; and when the Y spans come to none, levels
// storeys + 1 and both span counts their lines less one. The plane-frame
// flag by the line counts.
void info_head_defaults(InfoHead& h);

// read_info_counts  Record 1 from the current position of `unit`, then the
// defaults. Refused: a negative count (the model option and the model state
// may be negative).
void read_info_counts(const int& unit, InfoHead& h);

// model_plane  The plane of the model whose information file is `path`,
// as its plane-frame flag gives it (record 1 and the defaults): 1 the X-Z
// plane, 2 the Y-Z plane; 0 for a three-dimensional model, and when the
// file is missing or its record 1 cannot be read. The file is read on
// `unit` and closed.
int model_plane(const std::string& path, int unit);

// read_info_labels  The labels, heights and spans by the counts of `h`
// (read_info_counts first); the unit stays open at the record after them.
void read_info_labels(const int& unit, InfoHead& h);

}  // namespace casehub
