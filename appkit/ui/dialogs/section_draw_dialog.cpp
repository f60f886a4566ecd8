// appkit/ui/dialogs/section_draw_dialog.cpp, namespace appkit
#include "appkit/ui/dialogs/section_draw_dialog.h"

#include <algorithm>

namespace appkit {
namespace {

// Edits the drawing section of each member model in table_, a working copy that the caller sets
// and reads back. Choosing a model loads its stored shape, and the model and shape together decide
// the labels, values and open state of these four boxes. Typed parameters reach the table through
// data_set, run by button 1281. The handlers share the members through update_data: true reads the
// controls, false writes them.
constexpr int EDITS[4] = {1135, 1136, 1137, 1138};

}  // namespace

// The form is moved into form_, so the body must read form_ and not the parameter.
SectionDrawDialog::SectionDrawDialog(SectionForm form) : ui::Dialog(231, "図形描画用断面設定"), form_(std::move(form))
{
    label("注意：変更はモデルを設定した後、データ設定ボタンを押す。継続は同様の操作を行う。   変更した場合、Open GL用ファイルを出力すること。");
    next_row();
    begin_group("接合部");
    radio(1255, "なし", true);
    radio(1256, "球");
    label("半径：");
    edit(1131, {}, 8);
    end_group();
    button(1281, "データ設定");
    next_row();
    begin_group("部材モデル");
    // Models use table rows 0 to 9, since row 10 is the joint's. The minimum means the list is cut
    // but never padded: 12 models become 10, 3 stay 3.
    form_.models.resize(std::min<std::size_t>(form_.models.size(), 10));
    form_.shapes.resize(std::min<std::size_t>(form_.shapes.size(), 7));
    for (std::size_t k = 0; k < form_.models.size(); ++k) {
        if (k == 5) next_row();
        radio(form_.model_controls[k], form_.models[k], k == 0);
    }
    end_group();
    next_row();
    begin_group("断面形状");
    for (std::size_t k = 0; k < form_.shapes.size(); ++k) radio(form_.shape_controls[k], form_.shapes[k], k == 0);
    end_group();
    next_row();
    begin_group("パラメータ設定");
    for (int k = 0; k < 4; ++k) {
        // The label has an id of its own so that the exchange can replace its text when the shape
        // changes.
        label(labels_[std::size_t(k)], form_.label_controls[std::size_t(k)]);
        edit(EDITS[k], {}, 8);
        if (k == 1) next_row();
    }
    end_group();
    next_row();
    ok_cancel();
    set_exchange([this](ui::DataExchange& dx) {
        ui::ddx_radio(dx, form_.model_controls[0], model_);
        ui::ddx_radio(dx, 1255, joint_);
        ui::ddx_real(dx, 1131, radius_, ui::FLOAT_DIGITS);
        for (int k = 0; k < 4; ++k) {
            ui::ddx_real(dx, EDITS[k], values_[std::size_t(k)], ui::FLOAT_DIGITS);
            ui::ddx_text(dx, form_.label_controls[std::size_t(k)], labels_[std::size_t(k)]);
        }
        ui::ddx_radio(dx, form_.shape_controls[0], shape_);
    });
    for (std::size_t k = 0; k < form_.models.size(); ++k)
        on_button(form_.model_controls[k], [this] {
            update_data(true);
            // Column 0 of a model's row holds its shape index as a float.
            if (model_known()) shape_ = int(table_[std::size_t(model_)][0]);
            // The new shape must reach the radio buttons first, because show_shape_fields starts
            // by reading them and would otherwise take the old shape.
            update_data(false);
            show_shape_fields();
        });
    for (std::size_t k = 0; k < form_.shapes.size(); ++k) on_button(form_.shape_controls[k], [this] { show_shape_fields(); });
    on_button(1281, [this] { data_set(); });
    on_button(1255, [this] {
        // Reads the controls first, so that writing back the new radius does not undo other
        // entries.
        update_data(true);
        enable(1131, false);
        radius_ = 0.0f;
        update_data(false);
    });
    on_button(1256, [this] {
        update_data(true);
        enable(1131, true);
        // Brings back the radius stored in the table, which choosing no joint leaves alone.
        radius_ = table_[10][1];
        update_data(false);
    });
}

bool SectionDrawDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // No model is chosen at the start (model_ is -1), so there are no parameters to edit yet.
    for (int id : EDITS) enable(id, false);
    enable(1131, joint_ == 1);
    return ok;
}

void SectionDrawDialog::show_shape_fields()
{
    update_data(true);
    // Closes all four boxes first; they stay closed if the model or the shape is not known.
    for (int id : EDITS) enable(id, false);
    if (model_known()) {
        const ShapeFields f = shape_fields(table_[std::size_t(model_)], shape_, form_.kinds());
        if (f.known)
            for (int k = 0; k < 4; ++k) {
                labels_[std::size_t(k)] = f.labels[std::size_t(k)];
                // Replaces what was typed with the values for this model and shape, so parameters
                // not yet stored are lost on a change of either.
                values_[std::size_t(k)] = f.values[std::size_t(k)];
                enable(EDITS[k], f.enabled[std::size_t(k)]);
            }
    }
    update_data(false);
}

void SectionDrawDialog::data_set()
{
    update_data(true);
    // Relies on the read above having brought values_ and shape_ up to date.
    if (model_known()) store_shape_fields(table_[std::size_t(model_)], shape_, values_, form_.kinds());
    if (joint_ == 1) {
        table_[10][1] = radius_;
        table_[10][0] = 7.0f;
    }
    update_data(false);
}

}  // namespace appkit
