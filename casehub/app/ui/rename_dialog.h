// casehub/app/ui/rename_dialog.h
// The prompt for a new name of a control-data file whose write flag is
// off: the current name shown read-only, the new name typed under it.
// The view keeps one pair of names for the dialog and fills both with the
// kind's current name before each use.
#pragma once

#include <string>

#include "platform/ui/dialog.h"

namespace casehub::app {

inline constexpr int RENAME_DIALOG = 145;
inline constexpr int RENAME_OLD = 1253;   // read-only
inline constexpr int RENAME_NEW = 1254;
inline constexpr int RENAME_LIMIT = 50;   // the name field of the case table

struct RenameNames {
    std::string old_name;
    std::string new_name;
};

class RenameDialog : public ui::Dialog {
public:
    explicit RenameDialog(RenameNames& names);
    void exchange(ui::DataExchange& dx) override;

private:
    RenameNames& names_;
};

}  // namespace casehub::app
