// statview/ui/dialogs/stress_window_dialog.h, namespace statview
// CDIG_D_STRESS, dialog 162 "応力断面表示割付ダイアログ" (Japanese only):
// which open section window (mode 0) or stress-strain window (mode 1) a
// structure or section window feeds, and how that window shows the pick.
// The list holds the live windows only; the row shown selected is the
// window OK reports, however many earlier windows have been closed.
#pragma once

#include <string>
#include <vector>

#include "presenter/section/section_windows.h"
#include "presenter/ui/dialogs/section_stress_dialog.h"

namespace statview {

class CDIG_D_STRESS : public dynview::CDIG_STRESS_D {
public:
    // `in.sort` is the mode, `in.window` the remembered list entry (-1
    // none); `kind_of` gives a registry slot's window kind; `items` the
    // section positions of the member (mode 0).
    template <class KindOf>
    CDIG_D_STRESS(const dynview::StressWindowChoice& in, const dynview::SectionWindowTable& list, KindOf kind_of,
                  const std::vector<std::string>& items = {})
        : dynview::CDIG_STRESS_D(in, dynview::alive_section_windows(list, kind_of), labels_of(list), items,
                                 dynview::static_stress_window_form())
    {
    }

private:
    static std::vector<std::string> labels_of(const dynview::SectionWindowTable& list);
};

}  // namespace statview
