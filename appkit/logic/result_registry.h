// appkit/logic/result_registry.h, namespace appkit
// The registry of result windows: 100 slots of five words (in use, kind,
// subkind, two spare words) and a parallel table of window handles. A
// window keeps its 1-based slot number in its user data (0: not
// registered). After each chunk every registered window is redrawn in slot
// order. Used on the window thread only.
#pragma once

#include <array>
#include <cstdint>
#include <functional>

namespace appkit {

inline constexpr int RESULT_WINDOW_LIMIT = 100;

// RESULT_WINDOW_KIND values.
enum ResultWindowKind : int32_t { KIND_NONE = -1, KIND_STRUCTURE = 1, KIND_GRAPH = 2 };

struct ResultWindowSlot {
    int32_t in_use = 0, kind = 0, subkind = 0, spare1 = 0, spare2 = 0;
};

// The text shown when a window would need a 101st slot.
const char* registry_full_text();

class ResultRegistry {
public:
    using Handle = std::uint64_t;

    // RegisterResultWindow: slot `n` is taken over when 1 <= n <= count;
    // otherwise the lowest free counted slot, else a new one. The slot used;
    // 0 when all 100 are in use (nothing registered).
    int register_window(int n, int32_t kind, Handle handle);
    void set_subkind(int n, int32_t value);
    Handle handle(int n) const;
    int32_t kind(int n) const;
    int32_t subkind(int n) const;
    // SetResultWindowRotation: the rotation word (the fifth) of the first
    // slot in use that holds `handle` when `which` is -1, else of every
    // counted slot, in use or not. A presenter's structure windows turn
    // while theirs is 1.
    void set_rotation(int which, int32_t value, Handle handle);
    int32_t rotation(int n) const;
    // ReleaseDeadResultWindow (1-based here): true while the window lives;
    // otherwise clears the slot.
    bool release_dead(int n, const std::function<bool(Handle)>& is_window);
    // ReleaseResultWindowSlots: clears every slot of `handle`; whether one was.
    bool release(Handle handle);
    // AnyResultWindowAlive: clears the slots of windows gone; whether any lives.
    bool any_alive(const std::function<bool(Handle)>& is_window);
    // BroadcastResultRedraw: `redraw(n)` for every slot of kind > 0, the
    // count re-read after each call.
    void broadcast(const std::function<void(int)>& redraw) const;
    int count() const { return count_; }
    void reset() { *this = ResultRegistry{}; }

private:
    std::array<ResultWindowSlot, RESULT_WINDOW_LIMIT> slots_{};
    std::array<Handle, RESULT_WINDOW_LIMIT> handles_{};
    int count_ = 0;
};

}  // namespace appkit
