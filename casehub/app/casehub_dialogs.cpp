// casehub/app/casehub_dialogs.cpp
#include "casehub/app/casehub_dialogs.h"

#include <cmath>
#include <string>

#include "platform/ui/commands.h"

namespace casehub::app {

namespace {

// Exchange() stores the chosen entry's index in the slot, not its text, so reordering this list
// would change what a saved value means.
const std::vector<std::string> SHEAR_CAPACITY = {"せん断耐力最小値", "せん断耐力最大値", "せん断耐力平均値"};

// The slot a control shows, as its label: the slot's kind and number.
std::string slot_label(const SlotSpec& s)
{
    // A real slot 3 reads "実数 3" or "Real 3", an integer one "整数 3" or "Integer 3".
    return (s.real ? std::string(ui::pick("実数", "Real")) : std::string(ui::pick("整数", "Integer"))) + " " +
           std::to_string(s.slot);
}

}  // namespace

// Builds the controls from the spec alone; values reach them later through exchange(). The form
// picks the dialog id here and the closing buttons at the end.
EditorDialog::EditorDialog(const EditorSpec& spec, Form form, EditorState& state)
    : ui::Dialog(form == Form::menu ? spec.menu_dialog : spec.seq_dialog, ui::pick(spec.caption_ja, spec.caption_en)),
      spec_(spec), form_(form), state_(state)
{
    int column = 0;
    for (const SlotSpec& s : spec.slot_specs) {
        switch (s.coding) {
        case Coding::check:
            check(s.control, slot_label(s));
            break;
        case Coding::either_of_two:
        case Coding::nested_two:
            check(s.control, slot_label(s) + " (1)");
            check(s.control2, slot_label(s) + " (2)");
            // A slot with two check boxes counts as two columns, this step and the one after the
            // switch.
            ++column;
            break;
        case Coding::combo:
            combo(s.control, slot_label(s), SHEAR_CAPACITY);
            break;
        default:
            edit(s.control, slot_label(s), 10);
            break;
        }
        // The test is >= because a two-box slot can jump past 4: starting at column 3 it leaves 5,
        // and that row holds five controls.
        if (++column >= 4) {
            next_row();
            column = 0;
        }
    }
    next_row();
    for (const EntrySpec& e : spec.entries) {
        check(e.read_check, ui::pick("読み込み可能にする", "Read Available"));
        edit(e.name_edit, ui::pick("ﾌｧｲﾙ名", "File name"), 30);
        edit(e.description_edit, {}, 20, true);
        next_row();
    }
    // Disabling waits until the loops above have created the controls it refers to.
    for (const SlotSpec& s : spec.slot_specs)
        if (s.disabled) enable(s.control, false);
    for (const EntrySpec& e : spec.entries) {
        if (!e.disabled) continue;
        enable(e.read_check, false);
        enable(e.name_edit, false);
    }
    if (form == Form::menu) {
        ok_cancel();
    } else {
        // The sequence form closes with -1, 0 or 1, so the caller can tell back, OK and next
        // apart.
        button(spec.back_id, "<<");
        button(spec.ok_id, "OK");
        button(spec.next_id, ">>");
        step_button(spec.back_id, -1);
        step_button(spec.ok_id, 0);
        step_button(spec.next_id, 1);
        if (spec.kind == 15) show_control(spec.next_id, false);
    }
    if (spec.kind == 13) {
        // Damping: the second mode's fields follow the chosen type.
        on_change(1006, [this] {
            // The new choice has to be in state_ first, since control_disabled() decides from the
            // state and not from the screen.
            update_data(true);
            for (int id : {1012, 1014, 1019}) enable(id, !control_disabled(spec_, state_, id));
        });
    }
}

// Back and next store and check the fields just as OK does; if update_data() fails, the dialog
// stays open.
void EditorDialog::step_button(int id, int code)
{
    on_button(id, [this, code] {
        if (update_data(true)) end(code);
    });
}

bool EditorDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The change handler runs only when the type changes, so the same rule is applied once here
    // for the type the dialog opens with.
    if (spec_.kind == 13)
        for (int id : {1012, 1014, 1019}) enable(id, !control_disabled(spec_, state_, id));
    return ok;
}

// Runs in both directions: dx.save() is true when the screen is read into state_. Slot values are
// kept as double whatever their coding, hence the typed local copy in each case.
void EditorDialog::exchange(ui::DataExchange& dx)
{
    for (const SlotSpec& s : spec_.slot_specs) {
        double& value = state_.values[s.control];
        switch (s.coding) {
        case Coding::check: {
            int v = static_cast<int>(value);
            ui::ddx_check(dx, s.control, v);
            if (dx.save()) value = v;
            break;
        }
        case Coding::either_of_two:
        // The two boxes are stored separately under their own control ids; nothing here reconciles
        // them.
        case Coding::nested_two: {
            int a = static_cast<int>(value), b = static_cast<int>(state_.values[s.control2]);
            ui::ddx_check(dx, s.control, a);
            ui::ddx_check(dx, s.control2, b);
            if (dx.save()) {
                value = a;
                state_.values[s.control2] = b;
            }
            break;
        }
        case Coding::combo: {
            int v = static_cast<int>(value);
            ui::ddx_combo_index(dx, s.control, v);
            if (dx.save()) value = v;
            break;
        }
        default:
            if (s.real) {
                // A saved value has passed through float, so 0.1 comes back as about 0.100000001.
                float v = static_cast<float>(value);
                ui::ddx_real(dx, s.control, v);
                if (dx.save()) value = v;
            } else {
                // Rounds where a cast would truncate: a stored 2.9999999 shows as 3, not 2.
                int v = static_cast<int>(std::lround(value));
                ui::ddx_int(dx, s.control, v);
                if (dx.save()) value = v;
            }
            break;
        }
    }
    // Specs and state entries are paired by position, and the shorter list ends the loop.
    for (std::size_t i = 0; i < spec_.entries.size() && i < state_.entries.size(); ++i) {
        const EntrySpec& e = spec_.entries[i];
        EntryField& f = state_.entries[i];
        ui::ddx_check(dx, e.read_check, f.read);
        ui::ddx_text(dx, e.name_edit, f.name);
        ui::ddv_max_chars(dx, f.name, NAME_LIMIT);
        // A copy is exchanged, so the description in state_ never changes from here.
        std::string shown = f.description;
        ui::ddx_text(dx, e.description_edit, shown);
    }
    // Ranges are checked only when saving and only if no field has failed already. The values are
    // in state_ by then, so a range failure does not restore the old ones.
    if (!dx.save() || dx.failed()) return;
    if (const auto bad = first_range_violation(spec_, state_)) {
        // Ties the failure to the offending control rather than to the last one exchanged above.
        dx.set_last_id(bad->control);
        dx.fail(bad->integer ? ui::message_integer_range(static_cast<long long>(bad->min),
                                                        static_cast<long long>(bad->max))
                             : ui::message_number_range(bad->min, bad->max));
    }
}

FileSetDialog::FileSetDialog(const FileSetForm& form, FileSetState& state)
    : ui::Dialog(form.dialog, ui::pick(form.caption_ja, form.caption_en)), form_(form), state_(state)
{
    if (form.title) {
        edit(TITLE_EDIT, ui::pick("ﾀｲﾄﾙ", "Title"), 40);
        next_row();
    }
    label(ui::pick("読み込み可能にする", "Read Available"));
    label(ui::pick("ﾌｧｲﾙ名", "File name"));
    label(ui::pick("書き込み可能にする", "Write Available"));
    label(ui::pick("日付", "Create date"));
    next_row();
    // Exchange() walks shown_rows() again and matches state_.rows by index, so both must keep the
    // same order.
    for (const FileRow* r : shown_rows(form)) {
        check(r->read_box, ui::pick(r->label_ja, r->label_en));
        edit(r->name_edit, {}, 30);
        check(r->write_box, "");
        edit(r->date_edit, {}, 20, true);
        next_row();
        if (row_disabled(form, r->kind))
            for (int id : {r->read_box, r->name_edit, r->write_box}) enable(id, false);
    }
    if (!form.check_all.empty()) {
        button(CHECK_ALL_BUTTON, "すべてにチェック");
        on_button(CHECK_ALL_BUTTON, [this] {
            // Reads the screen first; otherwise the refresh after check_all() would overwrite
            // names typed but not yet stored.
            update_data(true);
            check_all(form_, state_);
            update_data(false);
        });
    }
    if (!form.sequence) {
        ok_cancel();
    } else {
        button(1289, "<<");
        button(1290, "OK");
        button(1291, ">>");
        for (auto [id, code] : {std::pair{1289, -1}, std::pair{1290, 0}, std::pair{1291, 1}})
            on_button(id, [this, code = code] {
                if (update_data(true)) end(code);
            });
        if (form.back_hidden) show_control(1289, false);
    }
}

bool FileSetDialog::on_init() { return ui::Dialog::on_init(); }

void FileSetDialog::exchange(ui::DataExchange& dx)
{
    if (form_.title) {
        ui::ddx_text(dx, TITLE_EDIT, state_.title);
        ui::ddv_max_chars(dx, state_.title, NAME_LIMIT);
    }
    const std::vector<const FileRow*> rows = shown_rows(form_);
    for (std::size_t i = 0; i < rows.size() && i < state_.rows.size(); ++i) {
        RowField& f = state_.rows[i];
        ui::ddx_check(dx, rows[i]->read_box, f.read);
        ui::ddx_text(dx, rows[i]->name_edit, f.name);
        ui::ddv_max_chars(dx, f.name, NAME_LIMIT);
        ui::ddx_check(dx, rows[i]->write_box, f.write);
        // As with the descriptions, the date goes through a copy and is display only.
        std::string date = f.date;
        ui::ddx_text(dx, rows[i]->date_edit, date);
    }
}

}  // namespace casehub::app
