// statview/ui/dialogs/stress_window_dialog.cpp, namespace statview
#include "statview/ui/dialogs/stress_window_dialog.h"

namespace statview {

// Limits the count to 0..CAPACITY before copying the labels from the front: a count of -3 gives an
// empty list, CAPACITY + 5 gives CAPACITY labels.
std::vector<std::string> CDIG_D_STRESS::labels_of(const dynview::SectionWindowTable& list)
{
    const int n = list.count < 0 ? 0 : (list.count > dynview::SectionWindowTable::CAPACITY
                                            ? dynview::SectionWindowTable::CAPACITY
                                            : list.count);
    return {list.label.begin(), list.label.begin() + n};
}

}  // namespace statview
