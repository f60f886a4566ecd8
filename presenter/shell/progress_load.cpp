// presenter/shell/progress_load.cpp, namespace dynview
#include "presenter/shell/progress_load.h"

#include <iterator>

namespace dynview {

namespace {

const ProgressKind KINDS[] = {
    {0, 1031, true, false},  {1, 1030, false, false}, {2, 1032, true, false},  {3, 1033, true, false},
    {4, 1034, true, false},  {5, 1035, false, false}, {6, 1036, false, false}, {7, 1037, false, false},
    {8, 1039, false, false}, {9, 1041, true, false},  {10, 1042, false, true}, {11, 1043, false, true},
};

int percent(double done, int n) { return n > 0 ? int(done * 100.0 / double(n)) : 100; }

}  // namespace

const ProgressKind* FindProgressKind(int kind)
{
    for (const ProgressKind& k : KINDS)
        if (k.kind == kind) return &k;
    return nullptr;
}

int RunStepLoad(int n, const StepReader& read, const ProgressHooks& hooks)
{
    // The caller has opened the file: the loop's open call finds it open.
    const StepReader opened = [&read](int& status, int step) {
        if (status != 0) read(status, step);
    };
    // Before each step after the first: the bar shows the steps read so
    // far and one window message goes through, so the close box works.
    const auto cancelled = [&](int k) {
        if (k > 0) {
            hooks.bar(percent(double(k - 1), n));
            hooks.pass_message();
        }
        return hooks.cancelled();
    };
    const StepLoad load = drive_step_reader(opened, n, cancelled);
    hooks.bar(100);
    return load.loaded;
}

void RunChunkLoad(int n, const ChunkReader& read, const ProgressHooks& hooks)
{
    const int c = n / 10 + 10;
    int p = 1;
    for (int j = 0; j < 10; ++j) {
        if (hooks.cancelled()) break;
        int status = 1;
        read(status, p, c);
        p += c + 1;
        if (status == -1 || hooks.cancelled()) break;
        hooks.bar(percent(double(j) * double(c), n));
        hooks.pass_message();
    }
    int close = -1;
    read(close, 0, 0);
    hooks.bar(100);
}

}  // namespace dynview
