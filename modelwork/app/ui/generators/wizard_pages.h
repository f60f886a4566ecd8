// modelwork/app/ui/generators/wizard_pages.h, namespace mw::app
// The pages of the new-model wizard: the structure choice (132), the sizes
// of a plane frame (186) and of a three-dimensional frame (172), and the
// shape of a lattice roof (145), which runs the chosen generator dialog and
// registers the zones of the model it built. run_new_model_wizard chains
// them as the new-model command does.
#pragma once

#include <array>
#include <functional>
#include <memory>

#include "modelwork/app/ui/generators/generator_dialogs.h"
#include "modelwork/generators/new_model.h"
#include "platform/ui/dialog.h"

namespace mw::app {

// 132 "構造物の選択": the pictures 1250-1252 (wizard_pictures.h) choose -1
// plane frame, -2 three-dimensional frame, -3 lattice roof, the one chosen
// shown pressed; "次へ" (1014) makes the choice positive and ends with OK.
// Closed any other way the choice stays negative.
class SelectPage : public ui::Dialog {
public:
    SelectPage();
    int choice = -1;
    // Runs the page; the choice (1, 2, 3 to go on, negative to end).
    int run();

private:
    void pick_picture(int choice);
    void show_choice();
};

// 186 "構造物の規模（平面）": plane 0 "X-Z平面" / 1 "Y-Z平面", spans 1-100,
// storeys 0-100. "次へ" (1253) writes the grid block and ends with OK;
// Cancel sets result -1.
class PlaneSizePage : public ui::Dialog {
public:
    explicit PlaneSizePage(ModelCounts& counts);
    void on_cancel() override;
    int result = 0, spans = 0, plane = 0, storeys = 0;

private:
    ModelCounts& counts_;
};

// 172 "構造物の規模（立体）": X and Y spans 1-100, storeys 0-100; "次へ"
// (1248) writes the grid block.
class SolidSizePage : public ui::Dialog {
public:
    explicit SolidSizePage(ModelCounts& counts);
    void on_cancel() override;
    int result = 0, storeys = 0, x_spans = 0, y_spans = 0;

private:
    ModelCounts& counts_;
};

// 145: the eleven roof shapes (the paraboloid shells shown disabled),
// each with its preview beside the list (pictures 1251-1258; the shells
// have none), the first shown on opening and a shape's clicked shown in
// place of the others. "次へ" (1261) runs the shape's generator dialog; on
// its OK the zones of the shape's pattern are registered and the page ends
// with OK, otherwise it stays open with the same selection.
class ShapePage : public ui::Dialog {
public:
    explicit ShapePage(ModelStore& s);
    ~ShapePage() override;
    bool on_init() override;
    void on_cancel() override;
    // The picture control of a shape's preview, 0 for a shape without one.
    static int preview_id(int k);
    int result = 0;
    int shape = 0;
    // The generator dialog of a shape (0 .. SHAPE_COUNT - 1).
    GeneratorDialog& generator(int shape);
    void set_grid_lines(const GridLineStep& step);

private:
    void next();
    void show_preview(int chosen);
    ModelStore& store_;
    std::array<std::unique_ptr<GeneratorDialog>, SHAPE_COUNT> generators_;
};

// What the wizard needs of the program around it.
struct WizardHost {
    // The grid-line dialog of the frames (and the roofs' lower structures).
    GridLineStep grid_lines;
    // After a frame's grid was confirmed (roof false), and after the shape
    // page closed however it closed (roof true): the grid is defined, the
    // drawing centre follows the model and the windows are rebuilt.
    std::function<void(bool roof)> rebuild;
};

// The pages of one model window; they keep their values between showings.
struct WizardPages {
    explicit WizardPages(ModelStore& s) : plane(s.counts), solid(s.counts), shape(s) {}
    SelectPage select;
    PlaneSizePage plane;
    SolidSizePage solid;
    ShapePage shape;
};

// The wizard: structure choice; a frame's size and its grid lines (back to
// the size page when the grid-line dialog is not confirmed), its grid
// nodes and its zone; or a roof's shape page. True when a model or a grid
// was made, false when the user left the wizard.
bool run_new_model_wizard(ModelStore& s, WizardPages& pages, const WizardHost& host);

}  // namespace mw::app
