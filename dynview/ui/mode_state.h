// dynview/ui/mode_state.h, namespace dynview
// What the mode, spectrum and frequency-response windows keep: per window
// (ModeViewState, one member of the view) the eigenvalue data it holds, the
// mode it shows and the entries of its dialogs, which stay between
// showings; across windows (ModeShared, one member of the Program) the
// node masses the response estimate loads once (mode_shared.h).
#pragma once

#include "dynview/ui/dialogs/mode_dialogs.h"
#include "dynview/ui/dialogs/response_dialogs.h"
#include "dynview/ui/dialogs/spectrum_dialog.h"
#include "presenter/graphs/mode_data.h"

namespace dynview {

struct ModeViewState {
    CDynviewmode mode;              // the table of a mode window or the chosen mode's shape
    ModeChoice choice;              // what the last mode-window command chose
    ParticipationChoice participation;
    SpectrumSettings spectrum;
    FrequencySettings frequency;
    EstimateEntries estimate;
    EstimateModes estimate_modes;
};

}  // namespace dynview
