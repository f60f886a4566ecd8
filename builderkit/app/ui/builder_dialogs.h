// builderkit/app/ui/builder_dialogs.h, namespace sm::app
// The small dialogs both builders show, built in code with the control
// numbers of their resources: basic information 167, the detail dialogs of
// the laminated-rubber rules 237 and 170 and the file-name prompt 238. Each
// works on a plain value struct of the logic. Beside them the runs of the
// kit's dialogs 145 and 160 on the builders' magnifications and print
// settings.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "platform/ui/dialog.h"
#include "builderkit/app/logic/builder_window.h"
#include "builderkit/app/logic/dialog_logic.h"
#include "builderkit/app/logic/print_model.h"

namespace sm::app {

// A static text of a builder's dialog, numbered beyond every control
// number, each one after the last of all the builders' dialogs.
void note(ui::Dialog& d, std::string_view text);

// Dialog 167 "基本情報" over the counts of the input data (which fields
// are enabled).
class BasicInformationDialog : public ui::Dialog {
public:
    // nFramesY -1: one row of frame names for the frames of the analysis
    // direction; 0 or more: the X frame names (nFrames of them used) and the
    // Y frame names (1253..1272, nFramesY used), as the plane-frame editor
    // shows them.
    BasicInformationDialog(BasicInformation& values, int nStories, int nFrames, int nFramesY = -1);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;
    void on_ok() override;

    static int story_name_id(int k);    // 1-based
    static int level_name_id(int k);    // 1..41
    static int frame_name_id(int k);    // 1..20
    static int height_id(int k);        // 1..40
    static int frame_name_y_id(int k) { return 1252 + k; }   // 1..20

private:
    void set_heights();
    void toggle(bool stories);
    BasicInformation& v_;
    int stories_, frames_, framesY_;
};

// Dialog 237 "修正Bilinearデータ": OK writes the terms back, anything else
// leaves them.
class BilinearDialog : public ui::Dialog {
public:
    explicit BilinearDialog(BilinearTerms& terms);
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

private:
    void copy_bounds();
    BilinearTerms& t_;
    BilinearTerms work_;
    std::array<float, 6> copies_{};   // γ1, γ2, γ2, γ3, γ3, γ4 as shown beside the formulas
};

// Dialog 170 "修正R-Oデータ".
class RambergDialog : public ui::Dialog {
public:
    RambergDialog(RambergTerms& terms, float& area);
    void exchange(ui::DataExchange& dx) override;
    void on_ok() override;

private:
    RambergTerms& t_;
    float& area_;
    RambergTerms work_;
    float work_area_;
};

// Dialog 238 "ﾌｧｲﾙ名の変更".
struct RenameNames {
    std::string old_name, new_name;
};
class RenameDialog : public ui::Dialog {
public:
    explicit RenameDialog(RenameNames& names);
    void exchange(ui::DataExchange& dx) override;

private:
    RenameNames& v_;
};

// Magnification (dialog 145) on the builders' magnifications: OK keeps
// them all (true), the stress and strain magnifications also as the section
// window's own; Cancel changes nothing.
bool edit_magnifications(Magnifications& m);

// Comments of Graph (dialog 160) on the print settings, opening in black
// and white: OK keeps the comment, the colour or black-and-white printing,
// the two line widths and the frame's fill colour (true); Cancel changes
// nothing.
bool edit_comments(PrintSettings& print);

}  // namespace sm::app
