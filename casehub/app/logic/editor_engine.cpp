// casehub/app/logic/editor_engine.cpp
#include "casehub/app/logic/editor_engine.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>

#include "casehub/checks.h"
#include "casehub/control_data.h"
#include "casehub/info_head.h"
#include "casehub/registry.h"
#include "casehub/units.h"
#include "casehub/wave_registration.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"
#include "waves/wave_file.h"

namespace casehub::app {

namespace {

double slot_value(const SlotSpec& s, const SlotBuffers& b)
{
    return s.real ? static_cast<double>(b.reals.at(static_cast<std::size_t>(s.slot)))
                  : static_cast<double>(b.integers.at(static_cast<std::size_t>(s.slot)));
}

void store_slot(const SlotSpec& s, double value, SlotBuffers& b)
{
    if (s.real)
        b.reals.at(static_cast<std::size_t>(s.slot)) = static_cast<float>(value);
    else
        b.integers.at(static_cast<std::size_t>(s.slot)) = static_cast<std::int32_t>(std::lround(value));
}

// One slot value into its fields.
void show_slot(const SlotSpec& s, double x, EditorState& state)
{
    switch (s.coding) {
    case Coding::number:
    case Coding::radio:
    case Coding::combo:
        state.values[s.control] = x;
        break;
    case Coding::number_zero_is_8:
        state.values[s.control] = x == 0.0 ? 8.0 : x;
        break;
    case Coding::check:
        state.values[s.control] = x == 1.0 ? 1.0 : 0.0;
        break;
    case Coding::radio_plus1:
        state.values[s.control] = x - 1.0;
        break;
    case Coding::either_of_two:
        state.values[s.control] = x == 1.0 ? 1.0 : 0.0;
        state.values[s.control2] = x == 2.0 ? 1.0 : 0.0;
        break;
    case Coding::nested_two:
        state.values[s.control] = x >= 1.0 ? 1.0 : 0.0;
        state.values[s.control2] = x == 2.0 ? 1.0 : 0.0;
        break;
    }
}

// The fields of a slot as the slot's value.
double take_slot(const SlotSpec& s, const EditorState& state)
{
    const double x = state.value(s.control);
    switch (s.coding) {
    case Coding::number:
    case Coding::number_zero_is_8:
    case Coding::radio:
    case Coding::combo:
        return x;
    case Coding::check:
        return x == 1.0 ? 1.0 : 0.0;
    case Coding::radio_plus1:
        return x + 1.0;
    case Coding::either_of_two:
        return state.value(s.control2) == 1.0 ? 2.0 : (x == 1.0 ? 1.0 : 0.0);
    case Coding::nested_two:
        return x != 1.0 ? 0.0 : (state.value(s.control2) == 1.0 ? 2.0 : 1.0);
    }
    return x;
}

bool two_boxes(const SlotSpec& s)
{
    return s.coding == Coding::either_of_two || s.coding == Coding::nested_two;
}

void message_of(const EditorHost& host, const CheckOutcome& out)
{
    if (out.message && host.message) host.message(out.message, out.caption);
}

bool uses_load_c(const EditorSpec& spec, Form form) { return form == Form::sequence && spec.seq_uses_load_c; }

// Rewrites the case control file; false (reported) when it fails.
bool rewrite(const EditorSpec& spec, Form form, CaseView& view, const EditorHost& host)
{
    int mode = 1;
    registry_call(uses_load_c(spec, form), mode, view);
    if (mode != REGISTRY_WRITE_FAILED) return true;
    if (host.message) host.message(rewrite_failed_message(CaseFileTable.error), "");
    return false;
}

struct EntryGet {
    int flag_a = -1, flag_b = -1, length = 0;
    std::string name, description;
};
EntryGet get_entry(int kind)
{
    EntryGet e;
    int mode = 0;
    CTL_KIND_ENTRY(mode, kind, e.flag_a, e.name, e.length, e.flag_b, e.description);
    return e;
}

// Whether the case reads a load file: its kind is to be read and its file
// lies where the case names it.
bool case_reads_load_file(int kind)
{
    const CaseFileEntry& e = CaseFileTable.entry(kind);
    if (e.flag_a != 1) return false;
    const std::string path = CaseFileTable.file_path(kind);
    std::error_code ec;
    return !path.empty() && std::filesystem::is_regular_file(text::os_path(path), ec);
}

// The rows of the first basic load (D1) of a new dynamic control file
// emptied: a case without a load file to read would otherwise stop its
// first time history at the missing file.
void clear_first_basic_load(const EditorSpec& spec, EditorState& state)
{
    for (const SlotSpec& s : spec.slot_specs)
        if ((!s.real && s.slot >= 2 && s.slot <= 11) || (s.real && s.slot >= 3 && s.slot <= 22))
            show_slot(s, 0.0, state);
}

// The length of the case's wave of `kind` [s], N dt as its file gives
// them; 0 when the kind is not read, or its file is no wave file.
double registered_wave_seconds(int kind)
{
    if (CaseFileTable.entry(kind).flag_a != 1) return 0.0;
    std::string path = CaseFileTable.file_path(kind);
    if (path.empty()) return 0.0;
    // The wave reader takes names of at most 100 characters: a longer path
    // is read by its name from its own folder, the current one kept.
    std::error_code ec;
    const std::filesystem::path here = std::filesystem::current_path(ec);
    const std::size_t slash = path.rfind('/');
    bool moved = false;
    if (path.size() > std::size_t(qg::WAVE_NAME_WIDTH) && slash != std::string::npos && !ec) {
        std::filesystem::current_path(text::os_path(slash == 0 ? std::string("/") : path.substr(0, slash)), ec);
        moved = !ec;
        if (moved) path = path.substr(slash + 1);
    }
    int mode = 0, n = 0;
    float dt = 0.0f, peak = 0.0f;
    qg::READ_WAVE_FILE(mode, path, static_cast<int>(path.size()), n, dt, Vec1<float>(), peak);
    if (moved) std::filesystem::current_path(here, ec);
    if (mode != 0) return 0.0;
    recio::close(qg::WAVE_FILE_UNIT);
    return static_cast<double>(n) * dt;
}

// A new calculation control file follows the case: each wave the case
// reads is used, the second stage lasts as long as the longest of them,
// and a plane model (by its information file) is analysed in its plane.
void follow_the_case(const EditorSpec& spec, EditorState& state)
{
    double longest = 0.0;
    std::array<bool, 3> registered{};
    for (int d = 0; d < 3; ++d) {
        const double seconds = registered_wave_seconds(WAVE_KIND_X + d);
        registered[std::size_t(d)] = seconds > 0.0;
        longest = std::max(longest, seconds);
    }
    const int plane =
        CaseFileTable.entry(INFO_KIND).flag_a == 1 ? model_plane(CaseFileTable.file_path(INFO_KIND), INPUT_UNIT) : 0;
    for (const SlotSpec& s : spec.slot_specs) {
        if (!s.real && s.slot >= 1 && s.slot <= 3 && registered[std::size_t(s.slot - 1)]) show_slot(s, 1.0, state);
        if (s.real && s.slot == WAVE_STAGE_SLOT && longest > state.value(s.control))
            show_slot(s, static_cast<float>(longest), state);
        if (!s.real && s.slot == ANALYSIS_TYPE_SLOT && plane != 0) show_slot(s, plane, state);
    }
}

// A wave named in the calculation control data's own dialog is registered
// as the case's wave: the run follows it as it follows a wave registered
// by Quakegen (follow_registered_wave), in what the user left as the
// dialog showed it. The buffers hold the dialog's slots and the case its
// new entries; the note says what changed, "" nothing.
std::string follow_named_waves(const EditorSpec& spec, const EditorState& shown, const EditorState& state,
                               SlotBuffers& buffers, bool japanese)
{
    const SlotBuffers typed = buffers;
    double longest_named = 0.0;   // [s], of the waves named anew
    const int plane =
        CaseFileTable.entry(INFO_KIND).flag_a == 1 ? model_plane(CaseFileTable.file_path(INFO_KIND), INPUT_UNIT) : 0;
    for (std::size_t i = 0; i < spec.entries.size() && i < state.entries.size() && i < shown.entries.size(); ++i) {
        const EntryField& now = state.entries[i];
        const EntryField& was = shown.entries[i];
        if (now.read != 1 || now.name.empty() || (now.name == was.name && was.read == 1)) continue;
        const int kind = spec.entries[i].kind;
        const double seconds = registered_wave_seconds(kind);
        longest_named = std::max(longest_named, seconds);
        follow_registered_wave(buffers.integers, buffers.reals, kind, seconds, plane);
    }
    for (const SlotSpec& s : spec.slot_specs)
        if (take_slot(s, state) != take_slot(s, shown)) store_slot(s, slot_value(s, typed), buffers);
    const float stage = buffers.reals[WAVE_STAGE_SLOT];
    const int type = buffers.integers[ANALYSIS_TYPE_SLOT];
    std::string note = wave_follow_note(stage != typed.reals[WAVE_STAGE_SLOT] ? stage : 0.0f,
                                        type != typed.integers[ANALYSIS_TYPE_SLOT] ? type : 0, japanese);
    // A stage the user typed stands, but not without a word when a wave
    // named with it outlasts it.
    if (longest_named > double(stage) && stage > 0.0f) {
        if (!note.empty()) note += "\n";
        note += wave_outlasts_stage_note(stage, float(longest_named), japanese);
    }
    return note;
}

// The driver of both forms; the menu form's result is ignored.
int run_editor(const EditorSpec& spec, Form form, CaseView& view, EditorState& state, const EditorHost& host)
{
    if (const CheckOutcome need = require_control_file(view.ctl_state); need.refused) {
        message_of(host, need);
        return -2;
    }
    int loaded = 0;
    registry_call(uses_load_c(spec, form), loaded, view);
    const int read = read_kind_file(spec, form, view, state);
    if (form == Form::sequence) {
        if (read != 0 && read != -1) {
            message_of(host, report_file_state(read));
            return -3;
        }
    } else if (read == -1 && spec.notice_new_file) {
        if (host.message) host.message(new_file_message(CaseFileTable.file_path(spec.kind), host.japanese), "");
    } else if (read != -1) {
        const CheckOutcome out = report_file_state(read);
        message_of(host, out);
        if (out.refused) return -3;
    }
    take_kind_file(spec, form, view, state, read);
    const EditorState shown = state;
    const std::vector<EntryField>& shown_entries = shown.entries;

    int result = 0;
    if (form == Form::menu) {
        if (!host.show || host.show(spec, form, state) != 1) return 2;
    } else {
        result = view.silent ? -5 : (host.show ? host.show(spec, form, state) : 2);
    }

    CaseTable& table = CaseFileTable;
    if (const CheckOutcome drive = check_case_drive(table.folder()); drive.refused) {
        message_of(host, drive);
        return -4;
    }

    // What the dialog changed goes into the case as it stands now.
    const CaseControlHold hold(view.ctl_path);
    if (!reload_for_rewrite(hold, uses_load_c(spec, form), view, host.message)) return -3;
    state_to_slots(spec, state, view.buffers);
    for (std::size_t i = 0; i < spec.entries.size(); ++i) {
        // A row left as it was shown is stored as the file holds it now.
        const bool changed = i >= shown_entries.size() || state.entries[i].name != shown_entries[i].name ||
                             state.entries[i].read != shown_entries[i].read;
        EntryField f = state.entries[i];
        if (!changed) {
            const EntryGet now = get_entry(spec.entries[i].kind);
            f.read = now.flag_a == 1 ? 1 : 0;
            f.name = now.name.substr(0, static_cast<std::size_t>(std::max(0, now.length)));
        }
        if (const CheckOutcome name = check_file_name(f.name); changed && name.refused && !f.name.empty()) {
            message_of(host, name);
            return -3;
        }
        const int kind = spec.entries[i].kind;
        EntryGet e = get_entry(kind);
        int mode = 1, flag_a = f.read == 1 ? 1 : 0, length = static_cast<int>(f.name.size());
        std::string name = f.name, unused;
        CTL_KIND_ENTRY(mode, kind, flag_a, name, length, e.flag_b, unused);
        view.read_flags.at(static_cast<std::size_t>(kind)) = flag_a;
    }

    const std::string followed = spec.kind == CALCULATION_CONTROL_KIND
                                     ? follow_named_waves(spec, shown, state, view.buffers, host.japanese)
                                     : std::string();
    int write = 1;
    CTL_DATA_FILE_IO_CH(write, spec.kind, view.buffers.integers, view.buffers.reals);
    if (write == -1) {
        // The output flag is off: the user names a file that may be written.
        const EntryGet e = get_entry(spec.kind);
        const std::optional<std::string> typed =
            host.rename ? host.rename(e.name.substr(0, static_cast<std::size_t>(std::max(0, e.length))))
                        : std::nullopt;
        if (!typed || typed->empty()) {
            if (typed) message_of(host, check_blank_name(*typed));
            return -2;
        }
        if (const CheckOutcome name = check_file_name(*typed); name.refused) {
            message_of(host, name);
            return -2;
        }
        int mode = 1, flag_a = e.flag_a, flag_b = 1, length = static_cast<int>(typed->size());
        std::string name = *typed, unused;
        CTL_KIND_ENTRY(mode, spec.kind, flag_a, name, length, flag_b, unused);
        write = 1;
        CTL_DATA_FILE_IO_CH(write, spec.kind, view.buffers.integers, view.buffers.reals);
    }
    if (write != 0 && write != 1) {
        CheckOutcome out = report_write_state(write);
        if (!out.message) out = {true, MSG_WRITE_FAILED, ""};
        message_of(host, out);
        return -3;
    }
    if (rewrite(spec, form, view, host) && !followed.empty() && host.message && !view.silent) host.message(followed, "");
    return result;
}

}  // namespace

int read_kind_file(const EditorSpec& spec, Form form, CaseView& view, const EditorState& state)
{
    // Slots beyond a short file's counts keep the kind's own defaults
    // rather than what another kind left in the shared buffers.
    fill_with_defaults(spec, form, state, view.buffers);
    int read = 0;
    CTL_DATA_FILE_IO_CH(read, spec.kind, view.buffers.integers, view.buffers.reals);
    return read;
}

void take_kind_file(const EditorSpec& spec, Form form, CaseView& view, EditorState& state, int read)
{
    if (read == 0) {
        slots_to_state(spec, view.buffers, state);
    } else {
        set_new_file_defaults(spec, form, state);
        if (spec.kind == KIND_DCONTL && !case_reads_load_file(KIND_DLOAD1)) clear_first_basic_load(spec, state);
        if (spec.kind == CALCULATION_CONTROL_KIND) follow_the_case(spec, state);
    }
    state.entries.resize(spec.entries.size());
    for (std::size_t i = 0; i < spec.entries.size(); ++i) {
        const EntryGet e = get_entry(spec.entries[i].kind);
        EntryField& f = state.entries[i];
        f.read = e.flag_a == 1 ? 1 : 0;
        f.name = e.name.substr(0, static_cast<std::size_t>(std::max(0, e.length)));
        f.description = e.flag_a == -1 ? std::string() : std::string(text::rtrim(e.description));
    }
}

void registry_call(bool load_c, int& mode, CaseView& view)
{
    std::string title;
    std::vector<int> flags(100, 0);
    const int length = static_cast<int>(view.ctl_path.size());
    const int n = 100;
    const bool rewriting = mode == 1;
    if (load_c)
        CTL_REGISTRY_LOAD_C(mode, view.ctl_path, length, title, flags, n);
    else
        CTL_REGISTRY_LOAD(mode, view.ctl_path, length, title, flags, n);
    if (rewriting) return;
    for (int k = 1; k <= 100; ++k)
        view.read_flags.at(static_cast<std::size_t>(k)) = flags[static_cast<std::size_t>(k - 1)];
}

bool reload_for_rewrite(const CaseControlHold& hold, bool load_c, CaseView& view,
                        const std::function<void(const std::string&, const std::string&)>& message)
{
    if (!hold) {
        if (message) message(rewrite_failed_message(hold.result().message), "");
        return false;
    }
    int mode = 0;
    registry_call(load_c, mode, view);
    if (mode != REGISTRY_UNREADABLE && mode != REGISTRY_WRITE_FAILED) return true;
    if (message) message(rewrite_failed_message(CaseFileTable.error), "");
    return false;
}

double EditorState::value(int control) const
{
    const auto it = values.find(control);
    return it == values.end() ? 0.0 : it->second;
}

EditorState initial_state(const EditorSpec& spec, Form form)
{
    EditorState state;
    for (const SlotSpec& s : spec.slot_specs) show_slot(s, form == Form::menu ? s.menu_initial : s.seq_initial, state);
    state.entries.resize(spec.entries.size());
    return state;
}

void set_new_file_defaults(const EditorSpec& spec, Form form, EditorState& state)
{
    for (const SlotSpec& s : spec.slot_specs) {
        const FormValue& first = form == Form::menu ? s.menu_new : s.seq_new;
        if (two_boxes(s)) {
            const FormValue& second = form == Form::menu ? s.second_menu_new : s.second_seq_new;
            if (!first.kept) state.values[s.control] = first.value;
            if (!second.kept) state.values[s.control2] = second.value;
        } else if (!first.kept) {
            show_slot(s, first.value, state);
        }
    }
}

void SlotBuffers::set_counts(const EditorSpec& spec)
{
    integers[0] = spec.ni;
    reals[0] = static_cast<float>(spec.nr) + 0.1f;
}

void slots_to_state(const EditorSpec& spec, SlotBuffers& buffers, EditorState& state)
{
    for (const SlotSpec& s : spec.slot_specs) {
        const double x = slot_value(s, buffers);
        show_slot(s, x, state);
        if (s.coding == Coding::number_zero_is_8 && x == 0.0) store_slot(s, 8.0, buffers);
    }
}

void state_to_slots(const EditorSpec& spec, const EditorState& state, SlotBuffers& buffers)
{
    for (const SlotSpec& s : spec.slot_specs) store_slot(s, take_slot(s, state), buffers);
    buffers.set_counts(spec);
}

void fill_with_defaults(const EditorSpec& spec, Form form, const EditorState& state, SlotBuffers& buffers)
{
    EditorState fresh = state;
    set_new_file_defaults(spec, form, fresh);
    buffers = SlotBuffers{};
    state_to_slots(spec, fresh, buffers);
}

bool control_disabled(const EditorSpec& spec, const EditorState& state, int control)
{
    for (const SlotSpec& s : spec.slot_specs)
        if (s.control == control && s.disabled) return true;
    // Damping: the second mode's fields take input only for the Rayleigh
    // types (index 2 and 3 of the type group).
    if (spec.kind == 13 && (control == 1012 || control == 1014 || control == 1019))
        return state.value(1006) <= 1.0;
    return false;
}

std::optional<RangeViolation> first_range_violation(const EditorSpec& spec, const EditorState& state)
{
    for (const SlotSpec& s : spec.slot_specs) {
        if (!s.ranged || control_disabled(spec, state, s.control)) continue;
        const double x = state.value(s.control);
        const bool outside = s.real ? (static_cast<float>(x) < static_cast<float>(s.min) ||
                                       static_cast<float>(x) > static_cast<float>(s.max))
                                    : (x < s.min || x > s.max);
        if (outside) return RangeViolation{s.control, !s.real, s.min, s.max};
    }
    return std::nullopt;
}

void run_menu_editor(const EditorSpec& spec, CaseView& view, EditorState& state, const EditorHost& host)
{
    run_editor(spec, Form::menu, view, state, host);
}

int run_step_editor(const EditorSpec& spec, CaseView& view, EditorState& state, const EditorHost& host)
{
    return run_editor(spec, Form::sequence, view, state, host);
}

std::string new_file_message(const std::string& path, bool japanese)
{
    if (japanese) return " ファイル「" + path + "」はまだありません。この名前で新しいファイルを作成します。";
    return std::string(MSG_FILE_NEW) + "\n" + path;
}

std::string rewrite_failed_message(const std::string& reason)
{
    std::string m = " Sorry! The case control file can not be written.";
    if (!reason.empty()) m += "\n" + reason;
    return m;
}

}  // namespace casehub::app
