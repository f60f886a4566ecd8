// quakegen/app/logic/wave_case.cpp, namespace qg::app
#include "quakegen/app/logic/wave_case.h"

#include <filesystem>
#include <optional>
#include <system_error>

#include "casehub/file_kinds.h"
#include "casehub/session.h"
#include "casehub/wave_registration.h"
#include "platform/text/text.h"

namespace qg::app {

namespace {

namespace fs = std::filesystem;

// Links a wave to an analysis case: finds the case, proposes folder, name and filter for saving,
// refuses a path that belongs to a case's model, and registers the written wave. A WaveCase is
// filled from a loaded session, and an empty ctl_path in it means there is no case, which the
// later steps test for. Text taken from the session is trimmed of trailing padding before it is
// compared, joined or shown.
std::string trimmed(const std::string& s) { return std::string(text::rtrim(s)); }

}  // namespace

WaveCase wave_case(const std::string& ctl_path)
{
    WaveCase c;
    casehub::Session s;
    // A control file that fails to load gives the same empty result as no path, so callers need
    // only one test.
    if (ctl_path.empty() || !s.load(ctl_path).result) return c;
    c.ctl_path = ctl_path;
    c.folder = s.folder;
    c.title = trimmed(s.title);
    c.wave_name = trimmed(s.name(casehub::WAVE_KIND_X));
    return c;
}

WaveCase handoff_wave_case()
{
    casehub::Session s;
    if (!s.read_handoff()) return {};
    return wave_case(trimmed(s.control_path));
}

std::string wave_save_folder(const WaveCase& c)
{
    if (c.ctl_path.empty()) return {};
    std::error_code ec;
    const std::string earth = casehub::wave_folder(c.folder);
    // The error_code overload does not throw; a folder that cannot be examined counts as absent
    // and the case folder is used.
    return fs::is_directory(text::os_path(earth), ec) ? earth : c.folder;
}

std::string wave_save_name(const WaveCase& c)
{
    if (!c.wave_name.empty()) {
        // Only the part after the last slash is proposed, the folder being given separately:
        // "earth/groundx.wav" becomes "groundx.wav".
        const std::size_t slash = c.wave_name.rfind('/');
        return slash == std::string::npos ? c.wave_name : c.wave_name.substr(slash + 1);
    }
    return std::string(casehub::FileKindTable.default_name(casehub::WAVE_KIND_X));
}

std::string wave_save_filter(const WaveCase& c, const std::string& filter)
{
    const std::string name = wave_save_name(c);
    const std::size_t dot = name.rfind('.');
    // A name without an extension, or ending in a dot, gives no pattern to add.
    if (dot == std::string::npos || dot + 1 == name.size()) return filter;
    const std::string pattern = "*" + name.substr(dot);
    // Avoids listing one pattern twice: "xeathf.dat" leaves a filter that starts with "Earthquake
    // files (*.dat)|" as it is, while "groundx.wav" puts "Earthquake files (*.wav)|*.wav|" in
    // front of it.
    if (filter.rfind("Earthquake files (" + pattern + ")|", 0) == 0) return filter;
    return "Earthquake files (" + pattern + ")|" + pattern + "|" + filter;
}

std::string model_file_refusal(const WaveCase& c, const std::string& path, bool japanese)
{
    // An empty string means no objection, which includes a control file that does not load. Kind 0
    // means the path is not one of that case's files.
    const auto refusal = [&](const std::string& ctl) -> std::string {
        casehub::Session s;
        if (!s.load(ctl).result) return {};
        const int kind = casehub::case_file_kind(s, path);
        if (kind == 0) return {};
        const std::string what = trimmed(std::string(s.kinds->kind(kind))) + (japanese ? "：" : ": ") +
                                 std::string(s.kinds->description(kind));
        if (!japanese)
            return "Error: " + path + " is a file of the case " + ctl + " (" + what +
                   "); save the wave under another name";
        return "エラー：" + path + " は解析ケース " + ctl + " のファイル（" + what + "）です。地震波は別の名前で保存して下さい";
    };
    if (!c.ctl_path.empty())
        if (std::string m = refusal(c.ctl_path); !m.empty()) return m;
    // Any case whose control file lies beside the chosen file.
    std::error_code ec;
    // A bare file name has an empty parent path, so the current folder is searched instead.
    const fs::path folder = fs::path(text::os_path(path)).parent_path();
    // Errors go to ec rather than being thrown. A folder that cannot be opened, such as one not
    // yet created, ends the search with no refusal.
    for (fs::directory_iterator it(folder.empty() ? fs::path(".") : folder, ec), end; !ec && it != end;
         it.increment(ec)) {
        if (it->path().extension() != ".ctl") continue;
        const std::optional<std::string> ctl_text = text::from_utf8(it->path().string());
        if (!ctl_text) continue;
        const std::string& ctl = *ctl_text;
        // Case c was already checked above. This compares text only, so another spelling of the
        // same path merely repeats that check.
        if (ctl == c.ctl_path) continue;
        if (std::string m = refusal(ctl); !m.empty()) return m;
    }
    return {};
}

std::string register_x_wave(const std::string& ctl_path, const std::string& path, double duration, bool& registered,
                            bool japanese)
{
    const casehub::WaveRegistration r = casehub::register_wave(ctl_path, casehub::WAVE_KIND_X, path, duration);
    // Set on both outcomes, so the caller can tell a failure from a success without reading the
    // message.
    registered = r.result.ok();
    if (!registered)
        return (japanese ? "エラー：地震波を登録できませんでした。\n" : "Error: the wave could not be registered.\n") +
               r.result.message;
    std::string m = japanese ? "解析ケース " + ctl_path + " の X 方向の地震波（xeathf）を " + r.stored + " としました。"
                             : "The case " + ctl_path + " reads its X-direction wave (xeathf) from " + r.stored + ".";
    // The notes from here on are independent of each other, and several can follow the first
    // sentence, each on its own line.
    if (r.input_switched)
        m += japanese ? "\n動的解析の計算制御データで X 方向の地震波を入力としました。"
                      : "\nIts calculation control data take the X-direction wave as input.";
    if (const std::string note = casehub::wave_follow_note(r.stage_lengthened, r.plane_set, japanese); !note.empty())
        m += "\n" + note;
    if (r.no_control_data)
        m += japanese ? "\n動的解析の計算制御データ（dcalcl）がまだないため、その作成時に X 方向の地震波の入力を選んで下さい。"
                      : "\nThe case has no calculation control data (dcalcl) yet: choose the X-direction wave as input "
                        "when they are made.";
    if (r.control_protected)
        m += japanese ? "\n動的解析の計算制御データ（dcalcl）は書き込みが許されていないため、X 方向の地震波の入力は切り替えていません。"
                      : "\nThe calculation control data (dcalcl) are not to be written, so the X-direction wave was "
                        "not switched on as input.";
    return m;
}

}  // namespace qg::app
