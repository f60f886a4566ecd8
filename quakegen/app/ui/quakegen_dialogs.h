// quakegen/app/ui/quakegen_dialogs.h, namespace qg::app
// The generator's dialogs over the window layer: the parameters (130) with
// the handlers that enable what each spectrum kind reads, the output of a
// wave (132), the print comment (133) and the design spectrum table (145). Each exchanges one plain struct
// the view owns, so the values typed stay until the next opening.
#pragma once
#include <string>

#include "platform/ui/dialog.h"
#include "quakegen/app/logic/design_spectrum_input.h"
#include "quakegen/app/logic/quakegen_state.h"

namespace qg::app {

class ParameterDialog : public ui::Dialog {
public:
    explicit ParameterDialog(ParameterInput& values, QWidget* parent = nullptr);
    // The same dialog checking its values against the state's parameters
    // on OK, the kind's set-up included (parameter_dialog_refusal).
    ParameterDialog(ParameterInput& values, const QuakegenState& state, QWidget* parent = nullptr);
    // Opens on the values in force (the last accepted, or the first
    // opening's), enabling what they read.
    bool on_init() override;
    // A value the kind uses that cannot be meant keeps the dialog open with
    // a message naming its field.
    void on_ok() override;
    // The handler of a control, as a click on it runs it.
    void handle(int id);

private:
    // A click on a kind: what it reads enabled, then its sample count or step.
    void kind_handler(int id);
    void kind_enables(int id);
    void enable_all(std::initializer_list<int> ids, bool on);
    ParameterInput& v_;
    const QuakegenState* state_ = nullptr;
};

// The output dialog's values beside the fields the view fills.
struct OutputValues {
    OutputInput in;
    float analysisStep = 0.0f;
    int analysisCount = 0;
    // The peaks of the waves the file would hold at its step and count
    // (output_peak), shown anew as they are edited, and the analysis' own.
    float bedrockPeak = 0.0f, layerPeak = 0.0f;
    float analysisBedrockPeak = 0.0f, analysisLayerPeak = 0.0f;
    // Why the file's step and count differ from the analysis' (default_output).
    std::string note;
    // The state whose waves the file would hold; nullptr shows the peaks as given.
    const QuakegenState* state = nullptr;
    // Register the written wave as the X wave of the case of `caseFile`
    // (its case control file; the view offers the case last worked on).
    int registerWave = 0;
    std::string caseFile;
};

class OutputDialog : public ui::Dialog {
public:
    explicit OutputDialog(OutputValues& values, QWidget* parent = nullptr);
    bool on_init() override;
    void on_ok() override;

    // The control of the note that says resampling changes the peak, and
    // those of the registration in a case.
    static constexpr int PEAK_NOTE = 1099;
    static constexpr int REGISTER = 1401, CASE_FILE = 1402, CASE_CHOICE = 1403;

private:
    void superpose_switched();
    void choose_superpose_file();
    void choose_case_file();
    // The peaks and the note for the step and count as typed.
    void show_peaks();
    OutputValues& v_;
};

class CommentDialog : public ui::Dialog {
public:
    explicit CommentDialog(std::string& comment, QWidget* parent = nullptr);

private:
    std::string& comment_;
};

class DesignSpectrumDialog : public ui::Dialog {
public:
    explicit DesignSpectrumDialog(DesignSpectrumInput& values, QWidget* parent = nullptr);
    bool on_init() override;
    // Control numbers of row i (1..15).
    static int period_id(int i);
    static int ordinate_id(int i);

private:
    void count_changed();
    void file_input();
    void file_output();
    DesignSpectrumInput& v_;
};

}  // namespace qg::app
