// modelwork/app/ui/sections/builtup_dialogs.h, namespace mw::secdlg
// The built-up sections of the steel section dialog's "ビルドアップ断面":
// a section given by its plates instead of a catalogue size. Each dialog
// edits the dimensions of its shape in cm and sets `confirmed` on OK.
#pragma once

#include <memory>

#include "appkit/logic/canvas.h"
#include "modelwork/app/ui/sections/steel_section_dialog.h"
#include "platform/ui/dialog.h"

namespace mw::secdlg {

// The picture of a shape (0 pipe, 1 box, 2 H, 3 solid rectangle), the
// label above the dialog's fields that shows it: 264, 268, 267, 269; 0
// for another shape.
int built_up_picture(int shape);

// The shape's section with the names of its dimensions, in the box
// [0, width) x [0, height).
void draw_built_up_shape(appkit::Canvas& c, int shape, int width, int height);

// The dimensions of one shape, under its picture and its name ("Ｈ-  H ×
// B × tw × tf" and the like): 1601 H (a pipe's outer diameter "R"), 1602
// B, 1603 tw (a pipe's t), 1604 tf, each in cm; the shape's own fields only.
class BuiltUpSection : public ui::Dialog {
public:
    BuiltUpSection(int resource, const char* caption, int shape, const SteelDimensions& dims);
    void on_ok() override;
    const SteelDimensions& dimensions() const { return dims_; }
    int confirmed = 0;

private:
    SteelDimensions dims_;
};

// CDlgBuildK (262 "ビルドアップ断面　鋼管"): "R" and "t".
class CDlgBuildK : public BuiltUpSection {
public:
    explicit CDlgBuildK(const SteelDimensions& d) : BuiltUpSection(262, "ビルドアップ断面　鋼管", 0, d) {}
};
// CDlgBuildKK (260 "ビルドアップ断面　角型鋼管"): H, B, tw, tf.
class CDlgBuildKK : public BuiltUpSection {
public:
    explicit CDlgBuildKK(const SteelDimensions& d) : BuiltUpSection(260, "ビルドアップ断面　角型鋼管", 1, d) {}
};
// CDlgBuildH (259 "ビルドアップ断面　H型鋼"): H, B, tw, tf.
class CDlgBuildH : public BuiltUpSection {
public:
    explicit CDlgBuildH(const SteelDimensions& d) : BuiltUpSection(259, "ビルドアップ断面　H型鋼", 2, d) {}
};
// CDlgBuildKukei (270 "ビルドアップ断面　矩形"): H and B.
class CDlgBuildKukei : public BuiltUpSection {
public:
    explicit CDlgBuildKukei(const SteelDimensions& d) : BuiltUpSection(270, "ビルドアップ断面　矩形", 3, d) {}
};

// The built-up dialog of a shape (0 pipe, 1 box, 2 H, 3 rectangle).
std::unique_ptr<BuiltUpSection> built_up_dialog(int shape, const SteelDimensions& dims);

}  // namespace mw::secdlg
