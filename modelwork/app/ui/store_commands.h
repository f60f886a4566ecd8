// modelwork/app/ui/store_commands.h, namespace mw::app
// The store's commands on a model window's menu: the file output, the link
// check and renumbering, the element listing and group deletion, and the
// external structure. Each runs its dialog through the asker and redraws
// every window when the model changed.
#pragma once

#include "modelwork/app/logic/reference_db.h"
#include "modelwork/app/ui/sections/element_registration.h"

namespace mw::app {

class ModelworkView;
struct Program;

// The element registration's material lists from the reference catalogues
// ("材料　鉄", "材料　コンクリート", "モデル"), their values read by column name
// (a table or column that is missing gives none). Command 32791 and the
// new-model command pass them to secdlg::run_element_registration.
secdlg::MaterialCatalogue material_catalogue(const Catalogues& c);

void wire_store_commands(ModelworkView& view, Program& p);

}  // namespace mw::app
