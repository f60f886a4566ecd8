// casehub/wave_registration.h
// The earthquake waves of a case: where its wave files lie ("earth"
// beside the case folder), the form in which a wave file is named in the
// case control file, which of the case's files a path is, and the
// registration of a written wave as one of the case's input waves. Casehub's
// wave dialogs and the wave tools that write a wave for a case share them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/recio/recio.h"

namespace casehub {

struct Session;

// The wave kinds of a case, by direction: xeathf (X), yeathf (Y), zeathf (UD).
inline constexpr int WAVE_KIND_X = 57;
inline constexpr int WAVE_KIND_Y = 58;
inline constexpr int WAVE_KIND_Z = 59;
// The calculation control data (dcalcl), whose I(1..3) switch the input of
// the waves of kinds 57..59 on (1) or off (0), I(7) the analysis type (0
// three-dimensional, 1 the X-Z plane, 2 the Y-Z plane) and R(1) the
// duration of the run's second stage, the wave's [s].
inline constexpr int CALCULATION_CONTROL_KIND = 12;
inline constexpr int ANALYSIS_TYPE_SLOT = 7;
inline constexpr int WAVE_STAGE_SLOT = 1;

// The folder of a case's waves: "earth" beside the case folder
// (case_folder ends with '/'), as "<case folder>../earth".
std::string wave_folder(const std::string& case_folder);

// MakeCaseRelativePath: the form in which a chosen wave file is stored,
// relative to the case folder (which ends with '/') where the two share a
// folder below the root; the path itself otherwise. Compared byte-exactly
// and character by character, a double-byte character whole, so that a
// separator is never taken from inside one.
std::string MakeCaseRelativePath(const std::string& path, const std::string& case_folder);
inline constexpr std::size_t WAVE_PATH_LIMIT = 512;

// The kind (1..100) of the loaded case whose file is `path` (the same
// file, however the two paths are spelt), the wave kinds 57..59 left out;
// 0 when the path is no file of the case's.
int case_file_kind(const Session& s, const std::string& path);

// What a run's calculation control data took from a registered wave.
struct WaveFollow {
    bool changed = false;        // an entry of I or R changed
    float stage_lengthened = 0;  // R(1) raised to the wave's length [s]; 0 it was not
    int plane_set = 0;           // I(7) set to the model's plane (1, 2); 0 it was not
};

// follow_registered_wave  The calculation control data I[0..] and R[0..]
// (their counts in I[0] and R[0], as the file gives them) follow a wave
// registered as the case's wave of `kind` (57..59): its input is switched
// on (I(kind - 56) := 1), the run's second stage R(1) is lengthened to the
// wave's `duration` [s] (its N dt; 0 unknown) when it is shorter, so that
// the run covers the wave, and a three-dimensional analysis (I(7) 0) of a
// plane model (`plane` 1 the X-Z plane, 2 the Y-Z plane, as model_plane
// gives it; 0 none) becomes the analysis of its plane. Entries beyond the
// counts are left alone. Every registration of a wave in a case takes it.
WaveFollow follow_registered_wave(std::span<std::int32_t> I, std::span<float> R, int kind, double duration,
                                  int plane);

// wave_follow_note  What a registered wave changed in a run's calculation
// control data, as the user reads it, in Japanese or English: the second
// stage lengthened to `stage_lengthened` [s] (0 it was not), the analysis
// made that of the model's plane `plane_set` (1 X-Z, 2 Y-Z; 0 it was not).
// One line each, joined by '\n'; "" when nothing changed.
std::string wave_follow_note(float stage_lengthened, int plane_set, bool japanese);

// wave_outlasts_stage_note  What the user is told when a second stage of
// `stage` [s] that the user typed stands beside a wave of `wave_seconds`
// [s] that lasts longer: the stage is kept, and the wave's end is not
// analysed. One line, in Japanese or English.
std::string wave_outlasts_stage_note(float stage, float wave_seconds, bool japanese);

// What a registration did.
struct WaveRegistration {
    recio::Result result;        // Ok, or Error naming the file and what is wrong
    std::string stored;          // the name the case control file now holds
    bool input_switched = false; // dcalcl I(direction) set to 1 (or already 1)
    float stage_lengthened = 0;  // R(1) raised to the wave's length [s]; 0 it was not
    int plane_set = 0;           // I(7) set to the model's plane (1, 2); 0 it was not
    bool no_control_data = false;   // the case has no dcalcl file to switch in
    bool control_protected = false; // its dcalcl file is not to be written (flag B)
};

// register_wave  Names `wave_path` (a full path) as the case's wave of
// `kind` (57..59) in the case control file `ctl_path`, read permitted, and
// switches its input on in the case's calculation control data (dcalcl
// I(kind - 56) := 1, stamped), so that the next dynamic run reads it; the
// run's second stage is lengthened to the wave's `duration` (its N dt as
// its file gives it; 0 unknown) when it is shorter, so that the run covers
// the wave, and a three-dimensional analysis of a plane model (by its
// information file, model_plane) becomes the analysis of its plane. The
// case control file is loaded whole and rewritten once, with every other
// record as it was, under a hold of the file (casehub/case_lock.h) from the
// load to the rewrite. Refused, nothing changed: the case control file
// cannot be loaded, another writer held it longer than a hold waits (the
// holder named), holds no record of the kind, or the stored name is longer
// than the 50 bytes of its field; a dcalcl file that cannot be read or
// written leaves the case control file unchanged too. A case without a
// dcalcl file, or one not to be written, gets its wave named, and says so
// (no_control_data, control_protected).
WaveRegistration register_wave(const std::string& ctl_path, int kind, const std::string& wave_path,
                               double duration = 0.0);

}  // namespace casehub
