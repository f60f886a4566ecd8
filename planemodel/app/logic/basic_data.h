// planemodel/app/logic/basic_data.h, namespace pm::app
// The information-data command's decisions: the sizes and kind of the
// model typed in dialog 234 "モデル基本データ", stored into the basic
// information with its arrays resized, and the names and heights of
// dialog 167 carried in from and out to the basic information.
#pragma once

#include "builderkit/app/logic/dialog_logic.h"
#include "builderkit/core/input_data.h"

namespace pm::app {

inline constexpr const char* MSG_SET_FRAMES = "フレーム数を設定して下さい。";

// The fields of dialog 234: stories 1..40, frames 0..20 per direction,
// model kind (0 shear type, 1 frame, -1 none chosen), direction (0 X, 1 Y,
// 2 three-dimensional, -1 none chosen).
struct PlaneBasicData {
    int stories = 1, framesX = 0, framesY = 0, modelKind = -1, direction = -1;
};

// Before each run: the stories when above 1 (else as they were), the frame
// counts, the direction and the model kind - 1 of the basic information.
void take_basic_data(PlaneBasicData& d, const sm::ShearModelInput& in);

// The check of OK: direction 0 needs X frames, 1 Y frames, any other both;
// the message, or nullptr.
const char* basic_data_refusal(const PlaneBasicData& d);

// After OK: the count of the direction not analysed cleared (Y for X, X
// for Y).
void clear_unused_frames(PlaneBasicData& d);

// The command's store after OK: counts, model kind + 1, direction, the
// larger frame count, then the five arrays resized (new tails zero). false
// when an allocation failed: the arrays are then freed and the counts 0.
bool store_basic_data(sm::ShearModelInput& in, const PlaneBasicData& d);

// Names and heights of the basic information into the dialog's values:
// stored names that are not empty and heights that are not 0, per story
// (at most 40), the base level, and the frames of each direction the model
// has (X unless the direction is Y, Y unless it is X). What is not taken
// keeps its value.
void transfer_in(const sm::ShearModelInput& in, sm::app::BasicInformation& b);

// The dialog's names and heights back into the basic information, for the
// stories, the base level and the frames of the directions the model has;
// each name into its slot whole (the rest of the slot cleared).
void transfer_out(const sm::app::BasicInformation& b, sm::ShearModelInput& in);

}  // namespace pm::app
