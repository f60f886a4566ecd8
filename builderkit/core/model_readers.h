// builderkit/core/model_readers.h, namespace sm
// The readers of the model files the writers of Save lay out (structure,
// information, spring models, masses, loads), so that a builder can take
// up again a model the case already holds. Each reads one open file on a
// unit and throws recio::Error when it cannot be read as a whole; the caller
// decides what is dropped. Reads never create or delete a file.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "casehub/session.h"
#include "platform/recio/recio.h"
#include "builderkit/core/builder_model.h"
#include "builderkit/core/input_data.h"

namespace sm {

// Opens a kind's file on `unit` for reading: false (nothing open) when the
// case lists no file for it, it cannot be opened or it is empty — a new case
// has none of them, which is no fault.
bool open_kind_to_read(const casehub::Session& session, int kind, int unit);

// "path: what was wrong" for a file of the case that could not be read.
std::string read_problem(const casehub::Session& session, int kind, const recio::Error& e);

// Sizes the model's tables for the counts the structure file announces
// (the counts themselves are set by the reader afterwards).
using SizeModelTables = std::function<void(int nodes, int elements, int members)>;

// The structure file: its title lines (at most `max_titles` kept, the file's
// width), the counts, coordinates (nodeXyz and nodeXyzFile alike, nodeFlag 1)
// with each node's state word, local axes, restraints, elements, members and
// member rotations. Records naming a node or member outside the counts are
// skipped.
void READ_STRUCT_FILE(int unit, BuilderModel& m, std::vector<std::string>& titles, int max_titles,
                      std::vector<int32_t>& nodeState, const SizeModelTables& size);

// The information file into a fresh ShearModelInput (the case title kept):
// counts, model kind, direction (from the two frame counts), names and story
// heights. A file of either builder reads (nine or ten head values).
void READ_INFO_FILE(int unit, ShearModelInput& in);

// The spring model file: its records in file order, one per element that
// is a modified-bilinear or modified R-O spring.
std::vector<SpringModelRecord> READ_ROMODL_FILE(int unit);

// The mass file into nodeMass (nodes not listed 0).
void READ_MASS_FILE(int unit, BuilderModel& m);

// A load file into nodeLoads[which] (0 static 1, 1 static 2, 2 dynamic 1).
void READ_LOAD_FILE(int unit, BuilderModel& m, int which);

}  // namespace sm
