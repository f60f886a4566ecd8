// casehub/app/ui/casehub_dialogs.cpp
#include "casehub/app/ui/casehub_dialogs.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include <QGridLayout>
#include <QLabel>

#include "casehub/app/logic/editor_layouts.h"
#include "casehub/registry.h"
#include "platform/text/text.h"
#include "platform/ui/asker.h"
#include "platform/ui/commands.h"
#include "platform/ui/form_layout.h"

namespace casehub::app {

namespace {
// Ids of the wrapped explanation labels, beyond every control number.
constexpr int NOTE_IDS = 20000;
}  // namespace

// Builds the whole form from the layout table: each item becomes one call of the row, group or
// control builders, in table order. The table's disabled slots and entries, the closing buttons
// and the live handlers follow, because they address by id controls that must already exist.
EditorDialog::EditorDialog(const EditorSpec& spec, Form form, EditorState& state)
    : ui::Dialog(form == Form::menu ? spec.menu_dialog : spec.seq_dialog,
                 form == Form::menu ? ui::pick(spec.caption_ja, spec.caption_en) : spec.caption_ja),
      spec_(spec), form_(form), state_(state)
{
    // Counts the notes so that each gets an id of its own, 20000, 20001 and so on; the wrap
    // setting looks its label up by that id, and a shared one could find another note.
    int notes = 0;
    // The sequence forms exist in Japanese only.
    const bool japanese = form == Form::sequence || ui::language() == ui::Language::japanese;
    const std::span<const std::string> shear = shear_capacity_items(japanese);
    for (const LayoutItem& it : editor_layout(spec, form)) {
        const std::string text = caption_of(it, japanese);
        switch (it.put) {
        case Put::group: begin_group(text); break;
        case Put::end_group: end_group(); break;
        case Put::row: next_row(); break;
        case Put::label:
            // A heading of one language only takes no cell in the other.
            if (text.empty() && ((it.ja && *it.ja) || (it.en && *it.en))) break;
            // A label whose text is empty in both languages is still made, so it keeps its cell
            // and the items after it stay in their columns.
            label(text, it.id);
            break;
        case Put::note: {
            // Long explanations wrap within the dialog's width.
            const int id = NOTE_IDS + notes++;
            span_next(0);
            label(text, id);
            if (auto* l = qobject_cast<QLabel*>(control(id))) l->setWordWrap(true);
            break;
        }
        case Put::edit: edit(it.id, text, it.width); break;
        case Put::shown: edit(it.id, {}, it.width, true); break;
        case Put::check: check(it.id, text); break;
        case Put::radio_first: radio(it.id, text, true); break;
        case Put::radio: radio(it.id, text, false); break;
        case Put::combo: combo(it.id, text, std::vector<std::string>(shear.begin(), shear.end())); break;
        case Put::button: button(it.id, text); break;
        case Put::slider: slider(it.id, 0, 100); break;
        }
    }
    next_row();
    // A disabled radio slot names one control but stands for a whole group, so every button of the
    // group is switched off; any other slot is a single control.
    for (const SlotSpec& s : spec.slot_specs) {
        if (!s.disabled) continue;
        if (s.coding == Coding::radio || s.coding == Coding::radio_plus1)
            for (int id : radio_group(s.control)) enable(id, false);
        else
            enable(s.control, false);
    }
    // Only the read box and the name are closed here; the description field is left as it was
    // built.
    for (const EntrySpec& e : spec.entries) {
        if (!e.disabled) continue;
        enable(e.read_check, false);
        enable(e.name_edit, false);
    }
    if (form == Form::menu) {
        ok_cancel();
    } else {
        // The sequence form closes through three buttons whose end codes tell the caller where to
        // go: -1 for back, 0 for OK and 1 for next.
        button(spec.back_id, "<<");
        button(spec.ok_id, "OK");
        button(spec.next_id, ">>");
        step_button(spec.back_id, -1);
        step_button(spec.ok_id, 0);
        step_button(spec.next_id, 1);
        // The button is created and wired like the others and only then hidden, so its id stays
        // valid for this kind too.
        if (spec.kind == 15) show_control(spec.next_id, false);
    }
    if (spec.kind == 14) {
        // The method names stand right beside their buttons.
        if (QWidget* l = control(DEIGEN_METHOD_LABELS[0]))
            if (auto* grid = qobject_cast<QGridLayout*>(l->parentWidget()->layout())) grid->setColumnStretch(1, 1);
    }
    // Must come after the layout loop, since it attaches handlers to controls by id and disables
    // one of them.
    live_handlers();
    ui::scroll_when_larger(*this, ui::SCREEN_FIT_WIDTH, ui::SCREEN_FIT_HEIGHT);
}

// Attaches the reactions that run while the form is open, chosen by the editor's kind. Handlers
// that work on state_ first take the fields with update_data(true) and show the result with
// update_data(false); without the first step, input typed since the last exchange would be
// overwritten.
void EditorDialog::live_handlers()
{
    if (!member_number_controls(spec_.kind).empty()) {
        on_button(RESET_MEMBERS_BUTTON, [this] {
            update_data(true);
            reset_member_numbers(spec_, state_);
            update_data(false);
        });
    }
    switch (spec_.kind) {
    case 10:
        // Runs on each change of the field; the box appears only when interval_note returns a text
        // for what is typed at that moment.
        on_change(SOUTCL_INTERVAL_EDIT, [this] {
            if (const auto note = interval_note(text(SOUTCL_INTERVAL_EDIT)))
                ui::message_box(*note, ui::MB_OK, INTERVAL_NOTE_CAPTION);
        });
        break;
    case 13:
        // Damping: the generalized type is offered but not chosen here;
        // the second mode takes input for the Rayleigh types only.
        enable(1009, false);
        // Each button carries its own fixed answer, worked out when the handler is attached: 1008
        // opens 1012, 1014 and 1019, while 1006 and 1007 close them. The state on opening is set
        // in on_init.
        for (int id : {1006, 1007, 1008})
            on_button(id, [this, on = id == 1008] {
                for (int c : {1012, 1014, 1019}) enable(c, on);
            });
        break;
    case 14:
        // Here -1 means that this half of the choice was not clicked; eigen_choice then takes it
        // from state_.
        on_button(DEIGEN_MK, [this] { eigen_choice(0, -1); });
        on_button(DEIGEN_MCK, [this] { eigen_choice(1, -1); });
        on_button(DEIGEN_METHOD1, [this] { eigen_choice(-1, 0); });
        on_button(DEIGEN_METHOD2, [this] { eigen_choice(-1, 1); });
        on_button(DEIGEN_METHOD3, [this] { eigen_choice(-1, 2); });
        break;
    case 17:
        if (form_ != Form::menu) break;
        // Slider and scale field mirror each other, and quiet_ breaks the loop: while one handler
        // writes the other control, that control's own handler returns at once. Without it, moving
        // the slider would set the text, which would set the slider again.
        on_change(PERSCL_SLIDER, [this] {
            if (quiet_) return;
            quiet_ = true;
            set_text(PERSCL_SCALE_EDIT, scale_text_of_slider(slider(PERSCL_SLIDER)));
            quiet_ = false;
        });
        on_change(PERSCL_SCALE_EDIT, [this] {
            if (quiet_) return;
            const auto pos = slider_of_scale(text(PERSCL_SCALE_EDIT));
            // Text that gives no position, as can happen halfway through typing, leaves the slider
            // where it is.
            if (!pos) return;
            // A scale outside the range brings a message, but the slider still moves to the
            // position that came with it.
            if (pos->outside) ui::message_box(SCALE_RANGE_MESSAGE);
            quiet_ = true;
            set_slider(PERSCL_SLIDER, pos->position);
            quiet_ = false;
        });
        break;
    default:
        break;
    }
}

// A click on the eigenvalue problem (problem 0 or 1) or on a method
// (method 0 to 2): the fields are taken, the method labels follow the
// problem, and the starting vectors take input for MK with the first
// method only.
void EditorDialog::eigen_choice(int problem, int method)
{
    // Brings the half of the choice that was not clicked, and any typed vectors, into state_
    // before the final update_data(false) writes everything back to the controls.
    update_data(true);
    if (problem >= 0) {
        state_.values[DEIGEN_MK] = problem;
        const std::span<const char* const> labels = deigen_method_labels(problem, japanese());
        for (int k = 0; k < 3; ++k) set_text(DEIGEN_METHOD_LABELS[k], labels[static_cast<std::size_t>(k)]);
    }
    // A click on the second method arrives as (-1, 1): p is the stored problem and m is 1. A click
    // on MCK arrives as (1, -1): p is the 1 just stored and m comes from the DEIGEN_METHOD1 slot.
    const int p = static_cast<int>(state_.value(DEIGEN_MK));
    const int m = method >= 0 ? method : static_cast<int>(state_.value(DEIGEN_METHOD1));
    const bool on = deigen_start_vectors_enabled(p, m);
    for (int id : DEIGEN_START_VECTORS) enable(id, on);
    update_data(false);
}

// The same rule as in the constructor, for handlers that run later; the two must agree, or labels
// changed by a click would switch language.
bool EditorDialog::japanese() const
{
    return form_ == Form::sequence || ui::language() == ui::Language::japanese;
}

void EditorDialog::step_button(int id, int code)
{
    // The dialog ends only if the fields were taken without failure, so a value out of range keeps
    // it open even for "<<".
    on_button(id, [this, code] {
        if (update_data(true)) end(code);
    });
}

// The base class step runs first and supplies the return value; what follows adjusts labels,
// enabling and the slider to the state the form opens with.
bool EditorDialog::on_init()
{
    const bool ok = ui::Dialog::on_init();
    // The same three fields that the clicks on 1006 to 1008 switch, here set from the stored
    // state, as no click has happened yet.
    if (spec_.kind == 13)
        for (int id : {1012, 1014, 1019}) enable(id, !control_disabled(spec_, state_, id));
    if (spec_.kind == 14) {
        // The labels follow the problem read; the starting vectors open
        // enabled whatever the method.
        const std::span<const char* const> labels =
            deigen_method_labels(static_cast<int>(state_.value(DEIGEN_MK)), japanese());
        for (int k = 0; k < 3; ++k) set_text(DEIGEN_METHOD_LABELS[k], labels[static_cast<std::size_t>(k)]);
        for (int id : DEIGEN_START_VECTORS) enable(id, true);
    }
    if (spec_.kind == 17 && form_ == Form::menu) {
        // Keeps the slider's change handler from rewriting the scale text with the slider's
        // whole-step value.
        quiet_ = true;
        // The slider counts hundredths, so 0.5 gives 50. The small addend guards the truncating
        // cast: 0.29 * 100.0 is slightly below 29 in binary and would otherwise be cut to 28.
        set_slider(PERSCL_SLIDER, static_cast<int>(state_.value(PERSCL_SCALE_EDIT) * 100.0 + 1e-9));
        quiet_ = false;
    }
    return ok;
}

// Moves data both ways: from the controls into state_ when dx.save() is true, otherwise from
// state_ to the controls. Each slot passes through a local of the type the ddx call takes and is
// written back only on save, so showing a value never rounds the stored double.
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
        // Both radio codings are exchanged alike: state_ holds the number that ddx_radio gives for
        // the group, with no offset added here.
        case Coding::radio:
        case Coding::radio_plus1: {
            int v = static_cast<int>(value);
            ui::ddx_radio(dx, s.control, v);
            if (dx.save()) value = v;
            break;
        }
        // Two check boxes, each stored under its own control number; no relation between them is
        // enforced at this point.
        case Coding::either_of_two:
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
            // Real values go through float, so a saved 0.1 is kept as the nearest float, not the
            // nearest double. Whole numbers are rounded on the way out, so a stored 2.9999 shows
            // as 3 and not 2.
            if (s.real) {
                float v = static_cast<float>(value);
                ui::ddx_real(dx, s.control, v);
                if (dx.save()) value = v;
            } else {
                int v = static_cast<int>(std::lround(value));
                ui::ddx_int(dx, s.control, v);
                if (dx.save()) value = v;
            }
            break;
        }
    }
    // Specs and state are matched by position; if the lists differ in length, the surplus of the
    // longer one is left alone.
    for (std::size_t i = 0; i < spec_.entries.size() && i < state_.entries.size(); ++i) {
        const EntrySpec& e = spec_.entries[i];
        EntryField& f = state_.entries[i];
        ui::ddx_check(dx, e.read_check, f.read);
        ui::ddx_text(dx, e.name_edit, f.name);
        ui::ddv_max_chars(dx, f.name, NAME_LIMIT);
        // The description is exchanged through a copy, so whatever the field holds on save is
        // dropped and the stored text stays.
        std::string shown = f.description;
        ui::ddx_text(dx, e.description_edit, shown);
    }
    // The range check reads the whole of state_, so it waits until every slot has been saved, and
    // it is skipped if an earlier step already failed.
    if (!dx.save() || dx.failed()) return;
    // The values are already in state_ by now; a violation fails the exchange but does not restore
    // the former ones.
    if (const auto bad = first_range_violation(spec_, state_)) {
        // After the loops the last id is that of whichever control was exchanged last, so the
        // failure has to be pointed at the offending one.
        dx.set_last_id(bad->control);
        dx.fail(bad->integer ? ui::message_integer_range(static_cast<long long>(bad->min),
                                                        static_cast<long long>(bad->max))
                             : ui::message_number_range(bad->min, bad->max));
    }
}

// Builds one line of controls per file row, with group boxes, headings and closing buttons around
// them. Later exchanges find the controls by the ids in the row table, not by their place on the
// screen.
FileSetDialog::FileSetDialog(const FileSetForm& form, FileSetState& state)
    : ui::Dialog(form.dialog, form.sequence ? form.caption_ja : ui::pick(form.caption_ja, form.caption_en)),
      form_(form), state_(state)
{
    // The sequence forms exist in Japanese only.
    const bool japanese = form.sequence || ui::language() == ui::Language::japanese;
    // Falls back to the Japanese text when there is no English one.
    const auto tr = [japanese](const char* ja, const char* en) { return japanese || !en ? ja : en; };
    if (form.title) {
        edit(TITLE_EDIT, tr("ﾀｲﾄﾙ", "Title"), 40);
        next_row();
    }
    const char* const common[] = {tr("読み込み可能にする", "Read Available"), tr("ﾌｧｲﾙ名", "File name"),
                                  tr("書き込み可能にする", "Write Available"), tr("日付", "Create date")};
    const auto headings = [&] {
        for (std::size_t k = 0; k < 4; ++k) label(form.headings[k] ? form.headings[k] : common[k]);
        next_row();
    };
    // The wave rows pick their files through a button that carries the
    // row's label; the English standard form has no such buttons.
    const bool wave_buttons = japanese;
    // Neighbouring rows of the same group share one box. For rows in groups A, A, none, B, the box
    // A opens at the first row and closes before the third, and B opens at the fourth.
    const RowGroup* open_group = nullptr;
    bool headed = false;
    for (const FileRow* r : screen_rows(form, japanese)) {
        // A row the English form lacks keeps its controls, hidden, so that
        // its record goes back as it came.
        const bool absent = !japanese && form.caption_en && !r->label_en;
        const RowGroup* g = absent ? open_group : group_of(form, r->kind);
        if (g != open_group) {
            if (open_group) end_group();
            if (g) begin_group(tr(g->ja, g->en));
            open_group = g;
        }
        // The column headings stand once, over the first row.
        if (!headed) headings();
        headed = true;
        // Zero means that the row has no wave button; its label then goes on the read box.
        const int wave = wave_buttons ? wave_button(form, r->kind) : 0;
        check(r->read_box, wave || absent ? "" : row_label(form, *r, japanese));
        edit(r->name_edit, {}, 30);
        check(r->write_box, "");
        edit(r->date_edit, {}, 20, true);
        if (wave) {
            button(wave, row_label(form, *r, japanese));
            on_button(wave, [this, kind = r->kind] { pick_wave(kind); });
        }
        next_row();
        if (absent)
            for (int id : {r->read_box, r->name_edit, r->write_box, r->date_edit}) show_control(id, false);
        if (row_disabled(form, r->kind))
            for (int id : {r->read_box, r->name_edit, r->write_box}) enable(id, false);
        // For these kinds the write box alone is locked; the read box and the name still take
        // input.
        if (std::find(form.fixed_write_kinds.begin(), form.fixed_write_kinds.end(), r->kind) !=
            form.fixed_write_kinds.end())
            enable(r->write_box, false);
    }
    if (open_group) end_group();
    // Needs the complete set of rows, so it comes after the last group has been closed.
    ui::align_group_columns(*this);
    // The English standard forms have no check-all button.
    if (!form.check_all.empty() && japanese) {
        button(CHECK_ALL_BUTTON, "すべてにチェック");
        // check_all works on state_, so the typed names are taken first and come back unchanged
        // with the new ticks.
        on_button(CHECK_ALL_BUTTON, [this] {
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
        // The init capture copies the code into the handler; before C++20 a structured binding
        // cannot be captured by its plain name.
        for (auto [id, code] : {std::pair{1289, -1}, std::pair{1290, 0}, std::pair{1291, 1}})
            on_button(id, [this, code = code] {
                if (update_data(true)) end(code);
            });
        if (form.back_hidden) show_control(1289, false);
    }
    ui::scroll_when_larger(*this, ui::SCREEN_FIT_WIDTH, ui::SCREEN_FIT_HEIGHT);
}

bool FileSetDialog::on_init() { return ui::Dialog::on_init(); }

// The wave button of row `kind`: the controls' values are taken, the
// chosen file's stored form becomes the row's name, and the controls show
// the values again; the row's boxes stay as they are.
void FileSetDialog::pick_wave(int kind)
{
    // Names typed in other rows are taken before the file dialog opens; the update_data(false) at
    // the end would otherwise put the older ones back.
    update_data(true);
    const std::string folder = CaseFileTable.folder();
    const auto pick = [&folder] {
        // The dialog starts in the "earth" folder beside the case folder.
        ui::FileRequest r;
        // With an error code the check reports a missing or unreadable folder as false instead of
        // throwing, and the dialog starts in the case folder.
        std::error_code ec;
        const std::string earth = wave_folder(folder);
        r.folder = std::filesystem::is_directory(text::os_path(earth), ec) ? earth : folder;
        r.filter = WAVE_FILTER;
        r.default_ext = WAVE_DEFAULT_EXT;
        return ui::asker().file(r);
    };
    const auto message = [](const std::string& text, const std::string& caption) {
        ui::message_box(text, ui::MB_OK, caption);
    };
    const std::optional<std::string> stored =
        choose_wave_file(folder, form_.sequence, pick, message);
    // No stored form came back, so the row keeps its name and the controls are not refreshed.
    if (!stored) return;
    // state_.rows runs parallel to shown_rows, the same pairing that exchange uses; changing the
    // order in one place would put names into the wrong rows.
    const std::vector<const FileRow*> rows = shown_rows(form_);
    for (std::size_t i = 0; i < rows.size() && i < state_.rows.size(); ++i)
        if (rows[i]->kind == kind) state_.rows[i].name = *stored;
    update_data(false);
}

void FileSetDialog::exchange(ui::DataExchange& dx)
{
    // The title field is built only for forms with a title, so its exchange hangs on the same
    // condition.
    if (form_.title) {
        ui::ddx_text(dx, TITLE_EDIT, state_.title);
        ui::ddv_max_chars(dx, state_.title, NAME_LIMIT);
    }
    const std::vector<const FileRow*> rows = shown_rows(form_);
    for (std::size_t i = 0; i < rows.size() && i < state_.rows.size(); ++i) {
        RowField& f = state_.rows[i];
        ui::ddx_check(dx, rows[i]->read_box, f.read);
        ui::ddx_text(dx, rows[i]->name_edit, f.name);
        // The length check directly follows the exchange of its own field, so that a failure
        // belongs to that control.
        ui::ddv_max_chars(dx, f.name, NAME_LIMIT);
        ui::ddx_check(dx, rows[i]->write_box, f.write);
        // As with the descriptions in the editor form, a copy keeps the stored date out of reach
        // of the save.
        std::string date = f.date;
        ui::ddx_text(dx, rows[i]->date_edit, date);
    }
}

}  // namespace casehub::app
