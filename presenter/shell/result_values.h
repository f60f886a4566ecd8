// presenter/shell/result_values.h, namespace dynview
// Values of the result files that the pictures cannot show (the suite's
// rule, display/result_values.h): the presenters leave such a value out
// of their pictures, graphs and exports (it stands as 0 in the loaded
// arrays) and say once, in the status line, which file, record and value
// it was; the rest of the file is shown as it stands.
#pragma once

#include <cstddef>
#include <optional>
#include <set>
#include <span>
#include <string>

#include "display/result_values.h"
#include "platform/recio/recio.h"

namespace dynview {

using dyn::disp::showable;
using dyn::disp::UNSHOWABLE_MAGNITUDE;

// One value left out: the file (its name or path as the case gives it),
// which record of it, what the value stands for (may be empty) and the
// value itself.
struct UnshowableValue {
    std::string file;
    std::string record;
    std::string quantity;
    double value = 0.0;
};

// Replaces every value of `values` the pictures cannot show by 0. Returns
// the first one (its index and the value it had), or nothing when every
// value is showable.
struct LeftOut {
    std::size_t index = 0;
    float value = 0.0f;
};
std::optional<LeftOut> leave_out_unshowable(std::span<float> values);

// The rule folded into the reads: while one lives, every record run its
// thread reads tests its values as it copies them (recio's run check at the
// rule's bound), so that a load need not read the block it has just written
// back to scan it. shown(n): the runs copied exactly n values and every one
// is showable; the block they filled then needs no scan. Any other answer
// (another count: a read that was no run, a step cut short) leaves the
// scan to leave_out_unshowable.
class ShowableReads {
public:
    ShowableReads() : check_(dyn::disp::UNSHOWABLE_FLOAT) {}
    bool shown(std::size_t values) const { return check_.checked() == values && check_.all_below(); }

private:
    recio::RunMagnitudeCheck check_;
};

// The notices of one presenter: each file is named once a run, by the
// first value left out of it.
class UnshowableNotices {
public:
    // Notes u for the status line unless its file was named already; true
    // when it is to be said.
    bool note(const UnshowableValue& u);
    // The value noted last and not yet said, cleared.
    std::optional<UnshowableValue> take();

private:
    std::set<std::string> said_;
    std::optional<UnshowableValue> pending_;
};

}  // namespace dynview
