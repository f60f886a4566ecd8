// shearmodel/app/ui/build_link_dialog.h, namespace sm::app
// Dialog 235 "Buildリンク設定" of the Build.LP Link command, over the
// values the view keeps between commands.
#pragma once

#include "platform/ui/dialog.h"
#include "shearmodel/app/logic/build_link.h"

namespace sm::app {

class CMkP01 : public ui::Dialog {
public:
    explicit CMkP01(BuildLinkValues& values);
    void exchange(ui::DataExchange& dx) override;

    // The file pickers of 1271 ("*.inp") and 1274 ("*.ikd"): the chosen
    // file's name relative to the case folder, which becomes the current
    // folder so that the passes find it by that name.
    void OnBrowseLpFile();
    void OnBrowseIkdFile();

private:
    void browse(std::string BuildLinkValues::*name, const char* ext);
    BuildLinkValues& v_;
};

}  // namespace sm::app
