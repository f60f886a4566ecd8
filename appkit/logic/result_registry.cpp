// appkit/logic/result_registry.cpp, namespace appkit
#include "appkit/logic/result_registry.h"

namespace appkit {

// Keeps result windows in slots numbered from 1, stored at index n - 1. count_ is the highest slot
// handed out, not the number of live windows: releasing clears a slot in place, so the other
// windows keep their numbers, and register_window fills the gap later. Only reset lowers count_.
const char* registry_full_text()
{
    return "結果ウィンドウは100個までです。ウィンドウを閉じてから実行してください。";
}

// With slots 1 to 3 counted and 2 free, n = 0 gets slot 2 and the next such call slot 4. A counted
// n is overwritten even when in use, which also zeroes its subkind and rotation.
int ResultRegistry::register_window(int n, int32_t kind_value, Handle h)
{
    int slot = 0;
    if (count_ >= 1 && n >= 1 && n <= count_) {
        slot = n;
    } else {
        for (int k = 1; k <= count_ && slot == 0; ++k)
            if (slots_[k - 1].in_use == 0) slot = k;
        if (slot == 0) {
            if (count_ >= RESULT_WINDOW_LIMIT) return 0;
            slot = ++count_;
        }
    }
    slots_[slot - 1] = {1, kind_value, 0, 0, 0};
    handles_[slot - 1] = h;
    return slot;
}

void ResultRegistry::set_subkind(int n, int32_t value)
{
    if (n >= 1 && n <= count_) slots_[n - 1].subkind = value;
}

ResultRegistry::Handle ResultRegistry::handle(int n) const
{
    return n >= 1 && n <= count_ && slots_[n - 1].in_use ? handles_[n - 1] : 0;
}

int32_t ResultRegistry::kind(int n) const
{
    // KIND_NONE is negative, so broadcast's test for kind > 0 passes over free slots.
    return n >= 1 && n <= count_ && slots_[n - 1].in_use ? slots_[n - 1].kind : KIND_NONE;
}

int32_t ResultRegistry::subkind(int n) const
{
    return n >= 1 && n <= count_ ? slots_[n - 1].subkind : 0;
}

void ResultRegistry::set_rotation(int which, int32_t value, Handle handle)
{
    for (int i = 0; i < count_; ++i) {
        if (which != -1) {
            slots_[i].spare2 = value;
        } else if (slots_[i].in_use == 1 && handles_[i] == handle) {
            slots_[i].spare2 = value;
            return;
        }
    }
}

int32_t ResultRegistry::rotation(int n) const
{
    return n >= 1 && n <= count_ ? slots_[n - 1].spare2 : 0;
}

bool ResultRegistry::release_dead(int n, const std::function<bool(Handle)>& is_window)
{
    if (n < 1 || n > count_) return false;
    if (is_window(handles_[n - 1])) return true;
    slots_[n - 1] = {};
    handles_[n - 1] = 0;
    return false;
}

// Goes through all counted slots, since a handle may have been registered in more than one.
bool ResultRegistry::release(Handle h)
{
    bool any = false;
    for (int k = 0; k < count_; ++k)
        if (slots_[k].in_use && handles_[k] == h) {
            slots_[k] = {};
            handles_[k] = 0;
            any = true;
        }
    return any;
}

bool ResultRegistry::any_alive(const std::function<bool(Handle)>& is_window)
{
    bool alive = false;
    // Does not stop at the first live window, so that every dead slot is cleared in the same pass.
    for (int k = 1; k <= count_; ++k)
        if (slots_[k - 1].in_use && release_dead(k, is_window)) alive = true;
    return alive;
}

void ResultRegistry::broadcast(const std::function<void(int)>& redraw) const
{
    // A window that redraw registers in a new slot is still reached in this pass.
    for (int n = 1; n <= count_; ++n)
        if (kind(n) > 0) redraw(n);
}

}  // namespace appkit
