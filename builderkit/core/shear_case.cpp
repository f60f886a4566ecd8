/*
 * Keeps the case's in-memory session and the case control file in step, and judges which of the
 * saved kinds could be written. Mode 0 of READ_SYSTEM_FILE_SM fills the session from the hand-off
 * file and then the control file; it has to come first, because the other functions work on that
 * session's entries. Names and flags then change in memory, and a later call in mode 1 carries
 * them to disk. The check functions read the session and probe the file system without changing
 * either.
 */
#include "builderkit/core/shear_case.h"

#include <unistd.h>

#include "casehub/case_lock.h"
#include "casehub/case_records.h"
#include "casehub/checks.h"
#include "platform/recio/recio.h"
#include "platform/text/text.h"

namespace sm {

const casehub::KindTable& shearmodel_kind_table()
{
    // Built on the first call from a copy, so the shared FileKindTable keeps its own values. The
    // static lives until the program ends, so sessions can go on referring to it.
    static const casehub::KindTable table = [] {
        casehub::KindTable t = casehub::FileKindTable;
        for (int k = 61; k <= 64; ++k) t.set_kind(k, "dmm");
        for (int k = 71; k <= 100; ++k) t.set_kind(k, "dmm");
        return t;
    }();
    return table;
}

namespace {
constexpr int SAVED_KINDS[] = {KIND_INFO, KIND_STRUCT, KIND_MASS, KIND_SLOAD1,
                               KIND_SLOAD2, KIND_DLOAD1, KIND_ROMODL, KIND_FIBERM};

void copy_flags(const casehub::Session& s, std::array<int, 100>& a, std::array<int, 100>& b)
{
    for (int k = 1; k <= casehub::KIND_COUNT; ++k) {
        a[k - 1] = s.entry(k).flag_a;
        b[k - 1] = s.entry(k).flag_b;
    }
}

// Whether Save could replace the file: an existing file writable, and its
// folder taking the new file beside it. Only looks.
bool file_can_be_written(const std::string& path)
{
    const std::string os = text::os_path(path);
    // The slash stays in the folder: "case/info.dat" gives "case/", "/info.dat" gives "/" and not
    // an empty path. A bare "info.dat" gives ".".
    const std::size_t slash = os.rfind('/');
    const std::string folder = slash == std::string::npos ? "." : os.substr(0, slash + 1);
    // A missing file passes this line and is judged by its folder alone.
    if (::access(os.c_str(), F_OK) == 0 && ::access(os.c_str(), W_OK) != 0) return false;
    // Creating an entry in a folder takes both write and search permission, hence the two bits.
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

std::string padded_title(const casehub::Session& s)
{
    return text::fixed(s.title, 60);
}
}  // namespace

void READ_SYSTEM_FILE_SM(casehub::Session& session, std::array<int, 100>& flagA, std::array<int, 100>& flagB,
                         int& mode, std::string& title, int& analysisType, std::string& message,
                         const std::string& handoff)
{
    message.clear();
    if (mode == 0) {
        // The session is replaced before anything is read, so its earlier contents are gone even
        // when the read fails.
        session = casehub::Session(shearmodel_kind_table());
        const recio::Result h = session.read_handoff(handoff);
        if (!h) {
            mode = -1;
            message = h.message;
            title = std::string(60, ' ');
            return;
        }
        // Set before the load, so the caller has the analysis type even if the control file then
        // fails to load.
        analysisType = session.analysis_type;
        const casehub::CaseLoad load = session.load();
        if (!load.result) {
            mode = -1;
            message = load.result.message;
            title = std::string(60, ' ');
            return;
        }
        copy_flags(session, flagA, flagB);
        title = padded_title(session);
        return;
    }
    // Rewrite: today's file, with this program's kinds as Save left them,
    // held from the load to the rewrite.
    const casehub::CaseControlHold hold(session.control_path);
    // Unlike a failure in mode 0, a failure from here on leaves the caller's title as it was.
    if (!hold) {
        mode = -1;
        message = hold.result().message;
        return;
    }
    // A second session takes today's records, so the load does not overwrite the new names and
    // stamps held in the caller's session.
    casehub::Session now(*session.kinds, session.base);
    now.control_path = session.control_path;
    const casehub::CaseLoad load = now.load(session.control_path);
    if (!load.result) {
        mode = -1;
        message = load.result.message;
        return;
    }
    for (int kind : SAVED_KINDS) {
        casehub::SessionEntry& e = now.entry(kind);
        const casehub::SessionEntry& mine = session.entry(kind);
        e.name = mine.name;
        e.flag_a = mine.flag_a;
        e.flag_b = mine.flag_b;
        // Columns 85-86 of a record keep what the file holds.
        e.description = text::fixed(mine.description, 18) + text::get_field(e.description, 18, 2);
    }
    const recio::Result w = now.rewrite();
    if (!w) {
        mode = -1;
        message = w.message;
        return;
    }
    title = padded_title(session);
}

int CHECK_KIND_FILE_ACCESS(const casehub::Session& session, int kind)
{
    // The order of the tests decides the code: a kind with both flags off reports 1, and its file
    // is not probed.
    if (session.entry(kind).flag_b != 1) return 1;
    if (session.entry(kind).flag_a != 1) return 2;
    const std::string path = session.path(kind);
    if (path.empty()) return 3;
    return file_can_be_written(path) ? 0 : 3;
}

ProjectFileCheck CheckProjectFiles(const casehub::Session& session, CheckAdvice advice)
{
    std::array<std::string, 3> lists;
    for (int kind : SAVED_KINDS) {
        const int code = CHECK_KIND_FILE_ACCESS(session, kind);
        // Code 1 goes to lists[0], code 2 to lists[1], code 3 to lists[2]; a kind with code 0 is
        // listed nowhere.
        if (code >= 1 && code <= 3) lists[code - 1] += "[" + session.kinds->kind_field(kind) + "]";
    }
    ProjectFileCheck out;
    std::string& m = out.message;
    if (!lists[0].empty()) m += std::string("書き込み禁止") + "：" + lists[0];
    if (!lists[1].empty()) {
        if (!lists[0].empty()) m += "\n";
        m += std::string("読み取り禁止") + "：" + lists[1];
    }
    if (!lists[2].empty()) {
        if (!lists[0].empty() || !lists[1].empty()) m += "\n";
        m += std::string("ファイル名") + "：" + lists[2];
    }
    // Counts the lists in use, not the kinds: three kinds with code 1 and one with code 3 give 2.
    for (const auto& l : lists) out.classes += l.empty() ? 0 : 1;
    if (out.classes == 0) return out;
    for (const char* piece : {"\n\n以上のファイルは保存出来ません。", "\n但し、それ以外のファイルは保存出来ます。",
                              "\n保存可能にするには、", "\n\n  ", "書き込み禁止", "\n    [VARDO]で",
                              "\n         [I/Oﾃﾞｰﾀ]->", "\n           [ﾌｧｲﾙの入出力ﾁｪｯｸ]"})
        m += piece;
    if (advice == CheckAdvice::ShearBuilder)
        m += std::string("\n             [形状ﾌｧｲﾙ]") + "\n             [ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝｺﾝﾄﾛｰﾙﾌｧｲﾙ]" +
             "\n    の画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。";
    else
        m += "\n    の各画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。";
    for (const char* piece : {"\n\n  ", "読み取り禁止", "\n    ﾌｧｲﾙの属性で[読み込み可能にする]にﾁｪｯｸを付けて下さい。",
                              "\n\n  ", "ファイル名", "\n    ﾌｧｲﾙ名を確認して下さい。"})
        m += piece;
    return out;
}

NameResult store_new_file_name(casehub::Session& session, int kind, const std::string& name)
{
    // Checked before the entry is touched, so a refusal leaves the old name and flag in place.
    const casehub::CheckOutcome check = casehub::check_file_name(name);
    if (check.refused) return {1, check.message};
    casehub::SessionEntry& e = session.entry(kind);
    e.name = text::fixed(name, casehub::NAME_WIDTH);
    e.flag_b = 1;
    return {0, nullptr};
}

}  // namespace sm
