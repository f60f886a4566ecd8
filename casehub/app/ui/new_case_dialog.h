// casehub/app/ui/new_case_dialog.h
// The confirmation of a new case: its folder and file name shown
// read-only, the case's title typed, and the check box that generates the
// analyses' control files (the nine editors run after OK). The view keeps
// the check box's state between uses.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace casehub::app {

inline constexpr int NEW_CASE_DIALOG = 183;
inline constexpr int NEW_CASE_FOLDER = 1353;     // read-only
inline constexpr int NEW_CASE_FILE = 1354;       // read-only
inline constexpr int NEW_CASE_GENERATE = 1352;
inline constexpr int NEW_CASE_TITLE = 1355;

struct NewCaseFields {
    std::string folder, name;   // shown
    std::string title;          // typed, at most the 50 bytes of its record field
    int generate = 1;
};

class NewCaseDialog : public ui::Dialog {
public:
    explicit NewCaseDialog(NewCaseFields& fields);
    void exchange(ui::DataExchange& dx) override;

private:
    NewCaseFields& fields_;
};

}  // namespace casehub::app
