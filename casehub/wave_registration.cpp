// casehub/wave_registration.cpp
#include "casehub/wave_registration.h"

#include <array>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/control_data.h"
#include "casehub/info_head.h"
#include "casehub/session.h"
#include "platform/text/text.h"

namespace casehub {

// The folder must end in a slash, since nothing is put between it and the relative part.
std::string wave_folder(const std::string& case_folder) { return case_folder + "../earth"; }

// Returns an empty string when the stage was not lengthened and no plane was set. When both
// happened, the two sentences stand on separate lines.
std::string wave_follow_note(float stage_lengthened, int plane_set, bool japanese)
{
    std::string note;
    if (stage_lengthened > 0) {
        // The length in its shortest form that reads back to the same float.
        char buffer[32];
        // to_chars writes no terminating null, so the string is built from the buffer's start and
        // the returned end. 81.92f reads as "81.92".
        const std::string seconds(buffer, std::to_chars(buffer, buffer + sizeof buffer, stage_lengthened).ptr);
        note += japanese ? "第２段階の解析時間を地震波の長さ " + seconds + " 秒としました。"
                         : "The second stage now lasts " + seconds + " s, the length of the wave.";
    }
    if (plane_set == 1 || plane_set == 2) {
        if (!note.empty()) note += "\n";
        const char* ja_plane = plane_set == 1 ? "２次元解析（X-Z平面）" : "２次元解析（Y-Z平面）";
        const char* en_plane = plane_set == 1 ? "2 dimentions x - z plan" : "2 dimentions y - z plan";
        note += japanese ? std::string("平面フレームのモデルのため、解析種別を") + ja_plane + "としました。"
                         : std::string("The model is a plane frame, so the analysis type is now \"") + en_plane + "\".";
    }
    return note;
}

std::string wave_outlasts_stage_note(float stage, float wave_seconds, bool japanese)
{
    char a[32], b[32];
    const std::string s(a, std::to_chars(a, a + sizeof a, stage).ptr);
    const std::string w(b, std::to_chars(b, b + sizeof b, wave_seconds).ptr);
    return japanese ? "第２段階の解析時間は入力された " + s + " 秒のままです。地震波の長さ " + w + " 秒より短いため、地震波の " +
                          s + " 秒より後は解析されません。"
                    : "The second stage stays at the " + s + " s typed, shorter than the wave's " + w +
                          " s: the wave after " + s + " s is not analysed.";
}

// Both paths use forward slashes and case_folder ends in one, since each slash after the common
// part counts as one folder to climb. For "/w/earth/bsl.dat" and "/w/frame/" the last shared slash
// is at index 2, "frame/" gives one "../", and the result is "../earth/bsl.dat".
std::string MakeCaseRelativePath(const std::string& path, const std::string& case_folder)
{
    // The common part, a whole character at a time, and the last separator
    // inside it.
    std::size_t i = 0;
    std::size_t cut = 0;
    while (i < path.size() && i < case_folder.size()) {
        // A lead byte is compared together with the byte after it, so the common part cannot end
        // inside a two-byte character.
        const std::size_t width = text::is_lead_byte(static_cast<unsigned char>(path[i])) && i + 1 < path.size() ? 2 : 1;
        if (path.compare(i, width, case_folder, i, width) != 0) break;
        if (width == 1 && path[i] == '/') cut = i;
        i += width;
    }
    // Nothing shared below the root (or a drive root "C:/"): the path whole.
    const bool drive_root = cut == 2 && path.size() > 1 && path[1] == ':';
    // Index 0 means either that no slash is shared, as with two different drives, or that only the
    // leading one is.
    if (cut == 0 || drive_root) return path;

    int up = 0;
    for (std::size_t j = cut + 1; j < case_folder.size();) {
        const unsigned char c = static_cast<unsigned char>(case_folder[j]);
        if (text::is_lead_byte(c) && j + 1 < case_folder.size()) {
            j += 2;
            continue;
        }
        if (c == '/') ++up;
        ++j;
    }
    std::string out;
    for (int k = 0; k < up; ++k) out += "../";
    out += path.substr(cut + 1);
    // Climbing can make the relative form longer than the path itself, so the path is kept when it
    // alone fits the limit. When neither fits, the relative form goes back and the caller has to
    // check its length.
    if (out.size() > WAVE_PATH_LIMIT && path.size() <= WAVE_PATH_LIMIT) return path;
    return out;
}

namespace {

namespace fs = std::filesystem;

// Canonical forms make "frame/./dcalcl.dat" equal to "frame/dcalcl.dat", and the file need not
// exist. If either path cannot be resolved, the strings are compared as they are.
bool same_file(const std::string& a, const std::string& b)
{
    std::error_code ea, eb;
    const fs::path pa = fs::weakly_canonical(text::os_path(a), ea);
    const fs::path pb = fs::weakly_canonical(text::os_path(b), eb);
    if (ea || eb) return a == b;
    return pa == pb;
}

recio::Result refused(const std::string& message)
{
    recio::Result r;
    r.stat = recio::IoStat::Error;
    r.message = message;
    return r;
}

}  // namespace

WaveFollow follow_registered_wave(std::span<std::int32_t> I, std::span<float> R, int kind, double duration,
                                  int plane)
{
    WaveFollow out;
    if (I.empty() || R.empty() || kind < WAVE_KIND_X || kind > WAVE_KIND_Z) return out;
    // The three directions take slots 1 to 3 in the order of their kinds: X gives 1, Y gives 2.
    const std::size_t k = std::size_t(kind - WAVE_KIND_X + 1);
    if (I[0] >= int(k) && k < I.size() && I[k] != 1) {
        I[k] = 1;
        out.changed = true;
    }
    // The duration is narrowed to float before the comparison, so a stage already set from the
    // same wave compares equal and is not changed again. A stage of 10 s becomes 81.92 s for a
    // wave of 81.92 s, but stays at 10 s for one of 4 s or for a duration of 0.
    if (const float wave = static_cast<float>(duration);
        R[0] >= WAVE_STAGE_SLOT && WAVE_STAGE_SLOT < R.size() && wave > R[WAVE_STAGE_SLOT]) {
        R[WAVE_STAGE_SLOT] = wave;
        out.stage_lengthened = wave;
        out.changed = true;
    }
    // Only type 0 gives way to the model's plane; a type already chosen, such as 2, is kept.
    if (plane != 0 && I[0] >= ANALYSIS_TYPE_SLOT && ANALYSIS_TYPE_SLOT < I.size() && I[ANALYSIS_TYPE_SLOT] == 0) {
        I[ANALYSIS_TYPE_SLOT] = plane;
        out.plane_set = plane;
        out.changed = true;
    }
    return out;
}

// Returns the lowest kind whose path is the given file, or 0 if there is none. Wave kinds are
// passed over, so a registered wave file also gives 0.
int case_file_kind(const Session& s, const std::string& path)
{
    for (int kind = 1; kind <= KIND_COUNT; ++kind) {
        if (kind >= WAVE_KIND_X && kind <= WAVE_KIND_Z) continue;
        const std::string p = s.path(kind);
        if (!p.empty() && same_file(p, path)) return kind;
    }
    return 0;
}

// Edits to the entries stay in the session until s.rewrite() at the end, so a refusal on the way
// returns before the case control file is rewritten.
WaveRegistration register_wave(const std::string& ctl_path, int kind, const std::string& wave_path, double duration)
{
    WaveRegistration out;
    if (kind < WAVE_KIND_X || kind > WAVE_KIND_Z) {
        out.result = refused("no wave kind: " + std::to_string(kind));
        return out;
    }
    // Held until the function returns, so that loading, editing and rewriting happen under one
    // hold.
    const CaseControlHold hold(ctl_path);
    if (!hold) {
        out.result = hold.result();
        return out;
    }
    Session s;
    const CaseLoad load = s.load(ctl_path);
    if (load.missing) {
        out.result = refused("解析ケースのファイル " + ctl_path + " がありません");
        return out;
    }
    if (!load.result.ok()) {
        out.result = load.result;
        return out;
    }
    SessionEntry& entry = s.entry(kind);
    // A record of the kind to name the wave in: a blank one (a new case's)
    // takes the entry at the rewrite, a case without any cannot.
    bool has_record = entry.record != 0;
    for (const std::string& r : s.records)
        if (!is_title_record(r) && s.kinds->find(record_kind(r)) == kind) has_record = true;
    if (!has_record) {
        out.result = refused("解析ケースのファイル " + ctl_path + " に地震波の種類 " +
                             std::string(text::rtrim(s.kinds->kind(kind))) + " の行がありません");
        return out;
    }
    out.stored = MakeCaseRelativePath(wave_path, s.folder);
    // The size is in bytes, so a two-byte character uses two of the field's columns.
    if (out.stored.size() > NAME_WIDTH) {
        out.result = refused("地震波ファイルの名前 " + out.stored + " が、解析ケースのファイルに書ける " +
                             std::to_string(NAME_WIDTH) + " 文字を超えます");
        return out;
    }
    entry.name = text::fixed(out.stored, NAME_WIDTH);
    entry.flag_a = 1;
    if (entry.flag_b == -1) entry.flag_b = 0;   // a wave is read, never written, by a run

    // The input switch of the wave's direction in the calculation control data.
    std::array<std::int32_t, 8> I{};
    std::array<float, 13> R{};
    const ControlRead read = s.read_control(CALCULATION_CONTROL_KIND, I, R);
    // Protected calculation data do not stop the registration: the wave is still named in the
    // case, but its input switch stays as it was.
    if (read.status == ControlStatus::read && s.entry(CALCULATION_CONTROL_KIND).flag_b != 1) {
        out.control_protected = true;
    } else if (read.status == ControlStatus::read) {
        const std::size_t k = std::size_t(kind - WAVE_KIND_X + 1);
        // The data must have a slot for this direction; a count of 1 would serve X but refuse Y.
        if (I[0] < int(k)) {
            out.result = refused("動的解析の計算制御データ " + s.path(CALCULATION_CONTROL_KIND) + " に地震波の入力の項目がありません");
            return out;
        }
        // Without a readable information file the plane is 0, which leaves the analysis type
        // alone.
        const int plane = s.flag_a(INFO_KIND) == 1 ? model_plane(s.path(INFO_KIND), INPUT_UNIT) : 0;
        const WaveFollow follow = follow_registered_wave(I, R, kind, duration, plane);
        out.stage_lengthened = follow.stage_lengthened;
        out.plane_set = follow.plane_set;
        // Registering the same wave again changes no value, so the data file is not written and
        // its stamp stays.
        if (follow.changed) {
            const recio::Result w = write_control_data(s.path(CALCULATION_CONTROL_KIND), I, R);
            if (!w.ok()) {
                out.result = w;
                return out;
            }
            s.stamp(CALCULATION_CONTROL_KIND);
        }
        out.input_switched = true;
    } else if (read.status == ControlStatus::malformed || read.status == ControlStatus::not_permitted) {
        out.result = refused(read.message.empty() ? "動的解析の計算制御データを読めません" : read.message);
        return out;
    } else {
        out.no_control_data = true;
    }
    out.result = s.rewrite();
    return out;
}

}  // namespace casehub
