// quakegen/app/ui/soil_dialogs.h, namespace qg::app
// The soil dialogs over the window layer: the soil structure dialog (139)
// with its fifteen layer rows, the soil curve dialog (140) that each layer
// of a user-defined curve opens, and the comment of the files they write
// (144). Their decisions are logic/'s; each exchanges plain structs the
// view owns, so what was typed stays until the next opening.
#pragma once
#include <array>
#include <string>

#include "platform/ui/dialog.h"
#include "quakegen/app/logic/soil_analysis.h"
#include "quakegen/app/logic/soil_curve_input.h"

namespace qg::app {

class FileCommentDialog : public ui::Dialog {
public:
    explicit FileCommentDialog(std::string& comment, QWidget* parent = nullptr);

private:
    std::string& comment_;
};

class SoilCurveDialog : public ui::Dialog {
public:
    explicit SoilCurveDialog(SoilCurveInput& values, QWidget* parent = nullptr);
    bool on_init() override;
    void on_ok() override;

    // Control numbers of point k (1..9).
    static int strain_id(int k);
    static int ratio_id(int k);
    static int damping_id(int k);

private:
    void point_count_changed();
    void reference_curve();
    void data_set();
    void log_scale();
    void linear_scale();
    void file_data();
    void file_out();
    SoilCurveInput& v_;
};

// The values the soil structure dialog edits beside the column itself:
// the layers' soil curve dialogs and the file comment.
struct SoilDialogValues {
    SoilStructureInput column = soil_dialog_defaults();
    std::array<SoilCurveInput, SOIL_MAX_LAYERS> curves{};
    std::string comment;
};

class SoilStructureDialog : public ui::Dialog {
public:
    explicit SoilStructureDialog(SoilDialogValues& values, QWidget* parent = nullptr);
    bool on_init() override;
    void on_ok() override;

    // Control numbers of row k (1..15) by column.
    enum Column { TARGET, DEPTH, N_VALUE, SOIL_TYPE, VS, UNIT_WEIGHT, ALPHA, BETA, CURVE, GAMMA_R, HMAX };
    static int row_id(Column column, int k);

private:
    void layer_count_changed(bool reset_kinds);
    void method_changed(int method);
    void vs_estimate(int k, bool depth_field);
    void soil_type_changed(int k);
    void curve_kind_changed(int k);
    void apply_curve_kind(int k, bool loading);
    void file_read();
    void file_out();
    void enable_rows(int n);
    SoilDialogValues& v_;
};

}  // namespace qg::app
