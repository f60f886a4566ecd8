// modelwork/app/ui/generators/generator_dialogs.h, namespace mw::app
// The eleven generator dialogs of the new-model wizard's shape page, as four
// classes: the paraboloid shells (151, 149, 188), the single-layer barrel
// vaults (152, 148), the double-layer flat grid and barrel vault (147, 150)
// and the domes (146, 233, 234 single-layer, 232 double-layer). Each holds
// its values as the plain input of its generator in modelwork/generators,
// generates through it on OK and says which elements to register next; a
// refused input leaves the model as it was and the dialog open.
#pragma once

#include <string_view>

#include "modelwork/generators/dome_generators.h"
#include "modelwork/generators/new_model.h"
#include "modelwork/generators/roof_generators.h"
#include "platform/ui/dialog.h"

namespace mw::app {

// The frame every generator dialog shares: OK reads the controls (a value
// that does not read stops it there, nothing generated), refuses missing
// basic data with the family's message, generates, shows the element note
// and ends with OK. Messages go out with the caption "VARDO".
class GeneratorDialog : public ui::Dialog {
public:
    GeneratorDialog(int resource, std::string_view caption, ModelStore& s);
    void on_ok() override;

    GridLineStep grid_lines;

protected:
    // The message of missing basic data, or nullptr when the values will do.
    virtual const char* missing_data() const = 0;
    virtual GeneratorResult generate() = 0;
    // The note on the elements to register, or nullptr.
    virtual const char* element_note() const = 0;

    ModelStore& store_;
};

// 151 "Single EP Shell パラメータ入力", 149 "Single HP Shell のパラメータ入力"
// and 188 "Single HP Shell B のパラメータ入力": kind 0, 1 or 2.
class ShellDialog : public GeneratorDialog {
public:
    enum Kind : int { ELLIPTIC = 0, HYPERBOLIC = 1, HYPERBOLIC_DIAGONAL = 2 };
    ShellDialog(ModelStore& s, int kind);
    ParaboloidInput values;

private:
    const char* missing_data() const override { return nullptr; }
    GeneratorResult generate() override { return generate_paraboloid(store_, values); }
    const char* element_note() const override { return nullptr; }
    int kind_;
};

// 152 "Single Layer Cylinder (Rectangle)のパラメータ入力" and 148 "Single
// Layer Cylinder(Truss)パラメータ入力": truss 0 or 1.
class SingleVaultDialog : public GeneratorDialog {
public:
    SingleVaultDialog(ModelStore& s, int truss);
    bool on_init() override;
    VaultInput values;

private:
    const char* missing_data() const override;
    GeneratorResult generate() override { return generate_single_vault(store_, values, truss_); }
    const char* element_note() const override;
    void lower_grid_lines();
    int truss_;
};

// 147 "Double Layer Flat パラメータ入力" and 150 "Double Layer Cylinder
// パラメータ入力": vault 0 or 1.
class DoubleLayerDialog : public GeneratorDialog {
public:
    DoubleLayerDialog(ModelStore& s, int vault);
    bool on_init() override;
    DoubleLayerInput values;

private:
    const char* missing_data() const override;
    GeneratorResult generate() override { return generate_double_layer(store_, values); }
    const char* element_note() const override;
    void lower_grid_lines();
    int vault_;
};

// 146, 233, 234 (single-layer parallel lamella, lamella, network) and 232
// (double-layer): the pattern of DomeInput.
class DomeDialog : public GeneratorDialog {
public:
    DomeDialog(ModelStore& s, int pattern);
    bool on_init() override;
    DomeInput values;

private:
    const char* missing_data() const override;
    GeneratorResult generate() override;
    const char* element_note() const override;
    void storeys_changed();
    void spans_changed();
    int pattern_;
};

}  // namespace mw::app
