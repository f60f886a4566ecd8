// shearmodel/app/ui/shear_dialogs.h, namespace sm::app
// Shearmodel's own small dialogs, built in code with the control numbers of
// their resources: basic data 234, static horizontal load 239 and member
// information 169. Each works on a plain value struct of the logic. The
// dialogs both builders show are the kit's (builderkit/app/ui/builder_dialogs.h).
#pragma once

#include <array>

#include "platform/ui/dialog.h"
#include "shearmodel/app/logic/shear_program.h"
#include "shearmodel/app/logic/sheet_logic.h"

namespace sm::app {

// Dialog 234 "せん断型モデル基本データ".
class BasicDataDialog : public ui::Dialog {
public:
    explicit BasicDataDialog(BasicData& values);
    void exchange(ui::DataExchange& dx) override;

private:
    BasicData& v_;
};

// Dialog 239 "静的水平荷重" over the model's node count, its entries named
// by the input's levels; "データ設定" stores the entries into static load 1
// in direction d.
class StaticLoadDialog : public ui::Dialog {
public:
    StaticLoadDialog(std::array<float, LOAD_ENTRIES>& values, BuilderModel& model, const ShearModelInput& input,
                     int direction);
    void exchange(ui::DataExchange& dx) override;
    bool on_init() override;

private:
    std::array<float, LOAD_ENTRIES>& v_;
    BuilderModel& model_;
    const ShearModelInput& input_;
    int direction_;
};

// Dialog 169 "部材情報", read-only.
class MemberInformationDialog : public ui::Dialog {
public:
    explicit MemberInformationDialog(MemberInformation& info);
    void exchange(ui::DataExchange& dx) override;

private:
    MemberInformation& v_;
};

}  // namespace sm::app
