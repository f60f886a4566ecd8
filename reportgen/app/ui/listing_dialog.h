// reportgen/app/ui/listing_dialog.h, namespace rg::app
// CDlg_data_output  Dialog 146 "入力データファイル出力": the sections of the
// case's input files to list, ticked by the user; "ファイル出力" writes the
// listing to a file the user names and opens it in the desktop's text
// viewer, then the dialog ends with cancel, so the menu stays. Sections of
// files the case does not have, or groups the model does not hold, cannot
// be ticked. The ticks stay between openings.
#pragma once

#include "platform/ui/dialog.h"
#include "reportgen/app/logic/input_listing.h"

namespace rg::app {

struct ReportCase;

class ListingDialog : public ui::Dialog {
public:
    explicit ListingDialog(const ReportCase& c);
    bool on_init() override;
    void exchange(ui::DataExchange& dx) override;

    // The check boxes' values, in ListingSection order.
    ListingChoice chosen{};

private:
    void on_file();
    const ReportCase& case_;
};

// The check box of each section, in ListingSection order.
inline constexpr std::array<int, LISTING_SECTIONS> LISTING_CHECKS = {
    1124, 1125, 1126, 1127, 1128, 1129, 1130, 1131, 1132, 1133, 1134, 1135, 1136, 1137, 1138};

}  // namespace rg::app
