// quakegen/app/logic/wave_case.h, namespace qg::app
// The case a written wave is for: where the save dialog starts and what it
// proposes (the case's wave folder, "earth" beside the case folder, and the
// name of the case's X wave), the refusal of a path that is a file of a
// case's model, and the registration of the written wave in the case the
// user chose in the output dialog, in the words the window shows. Plain code over the case
// library; the view asks.
#pragma once
#include <string>

namespace qg::app {

// The case the hand-off file names, when it loads: the last case a program
// was started on, the one the user most likely writes the wave for.
struct WaveCase {
    std::string ctl_path;   // the case control file; "" when there is no case
    std::string folder;     // the case folder, ending with '/'
    std::string title;      // the case title without its padding
    std::string wave_name;  // the name the case gives its X wave ("" blank)
};
WaveCase handoff_wave_case();
// The case of the case control file `ctl_path`; ctl_path "" when it does
// not load.
WaveCase wave_case(const std::string& ctl_path);

// Where the save dialog of a wave starts: the case's wave folder when it
// exists, else the case folder; "" (the current folder) without a case.
std::string wave_save_folder(const WaveCase& c);
// The name it proposes: that of the case's X wave, else the kind's own
// default ("xeathf.dat").
std::string wave_save_name(const WaveCase& c);
// The save dialog's filter: `filter` (the earthquake files, *.dat, first)
// with the earthquake files of the proposed name's own extension before it
// when that is another ("*.wav" for "groundx.wav"), so that the dialog
// keeps the name it proposes and lists the case's waves, not its model
// files.
std::string wave_save_filter(const WaveCase& c, const std::string& filter);

// The refusal (CP932) of a path that is one of the files of a case's model
// or control data: of the case `c`, or of a case whose control file lies
// in the path's folder; it names the file, the case and the file's kind,
// in Japanese or English. Empty when the path is no such file.
std::string model_file_refusal(const WaveCase& c, const std::string& path, bool japanese);

// Registers the wave file `path` as the X wave of the case `ctl_path`
// (casehub::register_wave), `duration` [s] its length as the file gives
// it: the message that says what the case now reads, or why nothing was
// registered, in Japanese or English.
std::string register_x_wave(const std::string& ctl_path, const std::string& path, double duration, bool& registered,
                            bool japanese);

}  // namespace qg::app
