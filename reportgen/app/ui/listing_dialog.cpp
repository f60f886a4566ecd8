// reportgen/app/ui/listing_dialog.cpp
#include "reportgen/app/ui/listing_dialog.h"

#include <optional>

#include "platform/proc/proc.h"
#include "platform/ui/asker.h"
#include "reportgen/app/ui/report_case.h"

namespace rg::app {

// Lets the user tick which sections of a case's input data go into a readable listing, writes it
// and hands it to the desktop's viewer. The constructor lays out one check box per section;
// on_init disables those the case cannot supply, and exchange carries the ticks between the boxes
// and chosen. on_file then does the work in order: ticks read, availability applied, file asked
// for, listing written, viewer started. The case is held by reference, so it has to outlive the
// dialog.
ListingDialog::ListingDialog(const ReportCase& c) : ui::Dialog(146, "入力データファイル出力"), case_(c)
{
    begin_group("形状データファイル");
    check(1124, "コメント");
    check(1125, "節点座標");
    next_row();
    check(1126, "局所座標");
    check(1127, "節点の拘束指標");
    next_row();
    check(1128, "要素");
    check(1129, "部材データ");
    next_row();
    check(1130, "部材の主軸を回転する");
    end_group();
    begin_group("");
    button(1004, "ファイル出力");
    next_row();
    button(ui::IDCANCEL, "ｷｬﾝｾﾙ");
    end_group();
    next_row();
    begin_group("質量データファイル");
    check(1131, "質量データ");
    end_group();
    begin_group("ファイバー断面");
    check(1132, "ファイバー断面");
    end_group();
    next_row();
    begin_group("Ｒ－Ｏ履歴特性");
    check(1133, "Ｒ－Ｏ履歴特性");
    end_group();
    next_row();
    span_next(2);
    begin_group("荷重ファイル");
    label("静的解析に用いる荷重");
    check(1134, "荷重ファイルNo.1(S1)");
    check(1135, "荷重ファイルNo.2(S2)");
    next_row();
    label("動的解析に用いる荷重");
    check(1136, "荷重ファイルNo.1(D1)");
    check(1137, "荷重ファイルNo.2(D2)");
    check(1138, "荷重ファイルNo.3(D3)");
    end_group();
    next_row();
    span_next(2);
    begin_group("注意");
    label("ここでは、入力データを読み易い形に変換して出力する。\nただし、このファイルはVARDOの入力としては使用できない。");
    end_group();
    on_button(1004, [this] { on_file(); });
}

bool ListingDialog::on_init()
{
    const bool r = ui::Dialog::on_init();
    const ListingChoice available = listing_sections_available(case_.results, case_.model);
    // LISTING_CHECKS, chosen and the availability array share one index, the ListingSection order;
    // a section moved in one has to move in the others.
    for (std::size_t k = 0; k < LISTING_CHECKS.size(); ++k) enable(LISTING_CHECKS[k], available[k]);
    return r;
}

void ListingDialog::exchange(ui::DataExchange& dx)
{
    for (std::size_t k = 0; k < LISTING_CHECKS.size(); ++k) {
        // The bool passes through an int for ddx_check: on loading v sets the box, on saving the
        // box overwrites v.
        int v = chosen[k] ? 1 : 0;
        ui::ddx_check(dx, LISTING_CHECKS[k], v);
        chosen[k] = v != 0;
    }
}

void ListingDialog::on_file()
{
    update_data(true);
    // A section that cannot be ticked is never listed, whatever was kept.
    ListingChoice ch = chosen;
    const ListingChoice available = listing_sections_available(case_.results, case_.model);
    // The mask falls on the copy, so the ticks kept in chosen stay as the user left them.
    for (std::size_t k = 0; k < ch.size(); ++k) ch[k] = ch[k] && available[k];
    ui::FileRequest request;
    request.save = true;
    request.name = "****.out";
    request.default_ext = "out";
    request.filter = "Output of data (*.out)|*.out|All files|*.*||";
    const std::optional<std::string> path = ui::asker().file(request);
    // Cancelling the file box closes this dialog too, while an empty path leaves it open for
    // another try.
    if (!path) {
        end(ui::IDCANCEL);
        return;
    }
    if (path->empty()) return;
    const std::vector<std::string> messages = write_input_listing(case_.results, case_.model, case_.info, ch, *path);
    for (const std::string& m : messages) ui::message_box(m);
    // A failed open is recognised by the exact text of the first message, so this literal and the
    // one from write_input_listing must stay the same. Other messages do not hold back the viewer.
    if (messages.empty() || messages.front() != "ファイルオープンできません。") {
        const proc::StartResult opened = proc::open_with_desktop(*path);
        if (!opened.ok) ui::message_box(std::string("Error! The system can not start the text viewer.\n") + opened.message);
    }
    end(ui::IDCANCEL);
}

}  // namespace rg::app
