// dynview/ui/mode_window.h, namespace dynview
// The windows of the eigenvalue results and of the frequency domain: the
// mode window (the natural periods or the participation factors of every
// mode), the time history of one mode's generalised displacement, the
// Fourier spectrum of a graph's curve and the frequency response from the
// complex modes; and the commands that give a window these kinds.
//
// The graph windows of the other groups reach the spectrum through
// open_spectrum_window (their "Properties of Window"); the mode window
// command's structure form reaches this group through choose_mode and
// open_mode_history_window (window_parts.h).
#pragma once

#include <string>
#include <vector>

#include "dynview/ui/dialogs/response_dialogs.h"
#include "dynview/ui/dialogs/spectrum_dialog.h"
#include "dynview/ui/program.h"
#include "presenter/graphs/wave_graph.h"
#include "presenter/ui/window_content.h"

namespace dynview {

class CDynviewView;

// Commands 32798 and 32795: the mode window of the natural periods (table
// type 0) or of the participation factors (1); false when omeg_d could not
// be opened (the message shown) or its table not had.
bool open_mode_table_window(Program& p, CDynviewView& v, int table_type);

// "Properties of Window" on a mode window of participation factors: dialog
// 155, then the graph drawn again. False for any other window or a cancel.
bool participation_properties(Program& p, CDynviewView& v);

// The first half of command 32800: dialog 130, then the chosen mode's shape
// read into the window's mode object (the message shown when it cannot be).
// False when cancelled or not read. The window's choice then says which
// form the command goes on with.
bool choose_mode(Program& p, CDynviewView& v);

// "Properties of Window" on a graph window that holds a wave object's
// curve (input wave, node wave, mode history, member history): dialog 150,
// then the window becomes the Fourier spectrum of the chosen block. A
// window without such a curve (a story-shear or energy graph: wave null or
// of the energy kind) is refused with a message. False when nothing
// changed.
bool open_spectrum_window(Program& p, CDynviewView& v, const CDynviewwave* wave);

// The set-up without the dialog: the spectrum of `wave`'s curve with the
// settings given (the screenshots and a re-run use it).
bool open_spectrum_window_with(Program& p, CDynviewView& v, const CDynviewwave& wave, const SpectrumSettings& s);

// The wave object of a window this group made (the mode history, or the
// curve a spectrum window analysed); null for other windows.
const CDynviewwave* mode_group_wave(const CDynviewView& v);

// The amplitudes of a spectrum window: N raw, then N smoothed; null for
// other windows.
const std::vector<float>* spectrum_values(const CDynviewView& v);

// Command 32882: dialog 172, the checks, the response computed and the
// window made a frequency-response window (kind 17).
bool open_frequency_response(Program& p, CDynviewView& v);

// The computation of command 32882 with settings that passed the checks:
// the window made a frequency-response window, or, when the complex modes
// cannot be read, the message and the window as it was.
bool compute_frequency_response(Program& p, CDynviewView& v, const FrequencySettings& f);

// Command 32840: dialog 159 over the window's entries.
void estimate_response(Program& p, CDynviewView& v);

}  // namespace dynview
