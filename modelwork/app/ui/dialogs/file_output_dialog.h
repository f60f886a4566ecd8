// modelwork/app/ui/dialogs/file_output_dialog.h, namespace mw::dialogs
// Dialog 218 "ファイルの出力" and the file output command (57603) it
// belongs to: the user checks the kinds of the case to write and may type
// new file names; the store is then written into the case folder and the
// case control file stamped (WRITE_MODEL_FILES).
#pragma once

#include <array>
#include <string>

#include "modelwork/store/model_case.h"
#include "modelwork/store/model_files.h"
#include "modelwork/store/model_store.h"
#include "platform/ui/dialog.h"

namespace ui {
class Asker;
}

namespace mw::dialogs {

// One kind the dialog offers: its check box, caption, file kind and the
// edit of its file name, in the dialog's order.
struct OfferedKind {
    int check;
    const char* caption;
    int kind;
    int name_edit;
};
inline constexpr int OFFERED_KIND_COUNT = 14;
extern const std::array<OfferedKind, OFFERED_KIND_COUNT> OFFERED_KINDS;

inline constexpr int IDC_CHECK_ALL = 2233;
inline constexpr int IDC_NOTICE = 1399;

class Dig_file_out : public ui::Dialog {
public:
    // The dialog edits the output flags of `c` as its boxes change.
    explicit Dig_file_out(ModelCase& c);

    // LoadKindNames: each offered kind's edit takes its current file name
    // and its output flag is cleared: every box opens unchecked, every name
    // box disabled.
    void LoadKindNames();
    // SetNotice: the notice for the number of deleted elements; with any,
    // the structure box takes the special-section box along with it.
    void SetNotice(int deleted_elements);
    // StoreKindNames: after OK, each checked kind's file name becomes the
    // first 60 bytes of its edit (never half a double-byte character).
    void StoreKindNames();

    const std::string& notice() const { return notice_; }

    bool on_init() override;
    // OK: every checked kind that writes a file needs its file name; one
    // without is named, its name box takes the focus and nothing is
    // written.
    void on_ok() override;

private:
    void OnKindCheck(std::size_t k);
    void OnCheckAll();
    void follow(std::size_t k, int state);
    void apply_enables();

    ModelCase& case_;
    std::array<int, OFFERED_KIND_COUNT> checks_{};
    std::array<std::string, OFFERED_KIND_COUNT> names_{};
    int check_all_ = 0;
    int deleted_elements_ = 0;
    std::string notice_;
};

// The elements marked deleted (word 28 -1) among 1..n_element.
int deleted_element_count(const ModelStore& s);

// The warning of the output when the structure holds what the solvers
// cannot analyse: the members without an element and the nodes without a
// member named (the first twenty of each, then how many more); "" when
// there is nothing to warn of.
std::string output_defects_warning(const OutputDefects& d);

// Command 57603 "ファイルへの出力": shows the dialog through `asker`; on OK
// stores the names; when the structure file is to be written and holds
// members without an element or nodes without a member, asks whether to
// write it all the same ("警告", Yes or No; No cancels as Cancel does);
// then writes the checked kinds and says how it went
// (caption "VARDO"): " 正常にファイル出力しました。", or " !! ファイルは正常に
// 出力できませんでした。" with the reason on a line of its own; on Cancel
// " ファイル出力をキャンセルしました。". The report of the output (result -1
// when cancelled) for the caller's log.
WriteReport run_file_output(ui::Asker& asker, ModelCase& c, ModelStore& s);

}  // namespace mw::dialogs
