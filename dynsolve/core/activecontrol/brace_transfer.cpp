/*
 * Prepares and applies the passing of brace commands from one layer to the next within a group.
 * SETUP_BRACE_GROUPS runs twice: mode 0 checks the layer counts and yields the list sizes, the
 * caller allocates, and mode 1 fills the receiver lists and coefficients. BRACE_FORCE_TRANSFER
 * then walks the control order and adds shares of the commands to their receivers. Both work on
 * BraceGroups, whose row 1 gives the actuator at a control position and whose row 5, the receiver
 * count, switches a transfer on.
 */
#include "dynsolve/core/activecontrol/brace_transfer.h"

#include <algorithm>
#include <string>

#include "structure/casefiles/message_log.h"
#include "platform/recio/recio.h"

namespace dyn {

namespace {

// Other kind 3 controllers get no lists: mode 1 leaves their row 5 at 0, so BRACE_FORCE_TRANSFER
// changes nothing for them.
bool brace_with_transfer(const ControllerRecord& r) { return r.kind == 3 && r.method == 1; }

// A control-order entry names an actuator of its controller, or nothing.
bool valid_actuator(int32_t a, int32_t n_m) { return a >= 1 && a <= n_m; }

}  // namespace

// Mode 1 makes two passes: the first gives a brace the list of its own layer, the second
// overwrites it with the list of the next layer, so receivers need no search of their own.
void SETUP_BRACE_GROUPS(const int32_t& mode, ActiveControlCounts& n, ActiveControlTables& t,
                        int32_t& status)
{
    status = 0;
    const int32_t NC = n.NC;
    if (mode == 0) {
        int32_t maxsame = 1, max_group = 1;
        for (int32_t c = 1; c <= NC; ++c) {
            ControllerRecord& r = t.controllers(c);
            int32_t g = 0;
            if (r.kind == 3) {
                for (int32_t k = 1; k <= r.n_m; ++k) {
                    t.BraceGroups(5, k, c) = 0;
                    const int32_t same = t.BraceGroups(4, k, c);
                    // A count of 0 passes here, but mode 1 refuses it where it builds lists, since
                    // a brace there counts at least itself.
                    if (same < 0 || same > n.nact) {
                        log_format("(A,I4,A,I4,A,I8)", " エラー：アクティブブレースの同層数が違います 制御器:", c,
                                   " 制御器番号:", k, " 同層数:", same);
                        status = 1;
                    }
                    maxsame = std::max(maxsame, t.BraceGroups(4, k, c));
                    g = std::max(g, t.BraceGroups(2, k, c));
                }
            }
            r.max_group = g;
            max_group = std::max(max_group, g);
        }
        // The loop has run on past a bad count so that one call logs them all; the sizes in n then
        // stay as they were.
        if (status != 0) return;
        n.maxsame = maxsame;
        n.max_group = max_group;
        return;
    }

    const int32_t nact = n.nact, maxsame = n.maxsame;
    for (int32_t c = 1; c <= NC; ++c) {
        if (t.controllers(c).kind != 3) continue;
        for (int32_t k = 1; k <= nact; ++k) {
            t.BraceGroups(5, k, c) = 0;
            for (int32_t e = 1; e <= maxsame; ++e) {
                t.BraceLayerList(k, e, c) = 0;
                t.BraceTransferCoef(k, e, c) = 0.0;
            }
        }
    }

    // Same-layer lists; a layer larger than its stated count would run
    // past the lists and share the commands wrongly, so it is refused.
    for (int32_t c = 1; c <= NC; ++c) {
        const ControllerRecord& r = t.controllers(c);
        if (!brace_with_transfer(r) || r.n_m <= 1) continue;
        for (int32_t m = 1; m <= r.n_m; ++m) {
            int32_t count = 0;
            for (int32_t j = 1; j <= r.n_m; ++j) {
                if (t.BraceGroups(2, j, c) != t.BraceGroups(2, m, c) ||
                    t.BraceGroups(3, j, c) != t.BraceGroups(3, m, c))
                    continue;
                ++count;
                // Counting goes on when storing stops, so the list is not overrun and the true
                // count reaches the check below: with maxsame 2 and three braces in the layer, two
                // are stored and the count 3 is refused.
                if (count <= maxsame) t.BraceLayerList(m, count, c) = j;
            }
            if (count != t.BraceGroups(4, m, c)) {
                log_format("(A,I4,A,I4,A,I4,A,I4)", " エラー：アクティブブレースの同層数が違います 制御器:", c,
                           " 制御器番号:", m, " 同層数:", t.BraceGroups(4, m, c), " 実数:", count);
                status = 1;
                return;
            }
        }
        for (int32_t p = 1; p <= r.n_m; ++p) {
            // Row 1 serves as an index when the transfer lists are built, so its range must be
            // settled first.
            if (!valid_actuator(t.BraceGroups(1, p, c), r.n_m)) {
                log_format("(A,I4,A,I4)", " エラー：アクティブブレースのコントロール用順番が違います 制御器:", c,
                           " 順番:", p);
                status = 1;
                return;
            }
        }
    }

    // Transfer lists. Q's list still holds Q's own layer when it is copied:
    // Q comes later in the control order and is overwritten only at its turn.
    for (int32_t c = 1; c <= NC; ++c) {
        const ControllerRecord& r = t.controllers(c);
        if (!brace_with_transfer(r) || r.n_m < 2) continue;
        for (int32_t p = 1; p <= r.n_m; ++p) {
            const int32_t M = t.BraceGroups(1, p, c);
            // Stays 0 for a brace of the group's last layer, which finds no Q. Its list still
            // names its own layer, and the 0 keeps that list from being used.
            t.BraceGroups(5, M, c) = 0;
            for (int32_t q = p + 1; q <= r.n_m; ++q) {
                const int32_t Q = t.BraceGroups(1, q, c);
                // The search ends at the first position of another group, so the braces of a group
                // must stand together in the control order.
                if (t.BraceGroups(2, Q, c) != t.BraceGroups(2, M, c)) break;
                if (t.BraceGroups(3, Q, c) == t.BraceGroups(3, M, c)) continue;
                const int32_t R = t.BraceGroups(4, Q, c);
                if (R > 0) {
                    double x = 0.0;
                    // One product, taken with the first brace found in the next layer, serves all
                    // R receivers. For unit vectors, parallel braces give 1, perpendicular ones 0
                    // and opposed ones -1, which reverses the passed force.
                    for (int d = 1; d <= 3; ++d)
                        x += t.ActuatorDirection(d, M, c) * t.ActuatorDirection(d, Q, c);
                    for (int32_t e = 1; e <= R; ++e) {
                        t.BraceLayerList(M, e, c) = t.BraceLayerList(Q, e, c);
                        t.BraceTransferCoef(M, e, c) = x;
                    }
                }
                t.BraceGroups(5, M, c) = R;
                break;
            }
        }
    }

    for (int32_t c = 1; c <= NC; ++c) {
        const ControllerRecord& r = t.controllers(c);
        if (r.n_m < 2) continue;
        if (brace_with_transfer(r)) {
            log_text(std::string("nx,i,制御器G番号,G番号") + " :同層数 :" + "同層制御器番号 伝達制御係数");
            for (int32_t p = 1; p <= r.n_m; ++p) {
                const int32_t M = t.BraceGroups(1, p, c);
                std::string line = recio::format("(4I4,A,I4,A)", c, p, M, t.BraceGroups(2, M, c), " :",
                                                 t.BraceGroups(5, M, c), " :");
                // The 100 bounds the log line only, not the transfer.
                for (int32_t e = 1; e <= t.BraceGroups(5, M, c) && e <= 100; ++e)
                    line += recio::format("(I4,F10.3)", t.BraceLayerList(M, e, c), t.BraceTransferCoef(M, e, c));
                log_text(line);
            }
        }
        log_text("");
        log_text(std::string(" nx  No, コントロール用順番") + "グループ番号 G内通り番号　同層数 次節点同層数");
        for (int32_t k = 1; k <= r.n_m; ++k)
            log_format("(2I4,I14,4I12)", c, k, t.BraceGroups(1, k, c), t.BraceGroups(2, k, c),
                       t.BraceGroups(3, k, c), t.BraceGroups(4, k, c), t.BraceGroups(5, k, c));
    }
}

// Needs the tables of mode 1. The control order matters because commands build up along the group:
// three layers of one brace, with coefficients 1 and commands 10, 20, 30, end as 10, 30, 60.
void BRACE_FORCE_TRANSFER(const int32_t& c, const int32_t& n_m, const ActiveControlTables& t,
                          Vec1<double> u)
{
    for (int32_t p = 1; p <= n_m; ++p) {
        const int32_t f = t.BraceGroups(1, p, c);
        if (!valid_actuator(f, n_m)) continue;
        const int32_t g = t.BraceGroups(5, f, c);
        if (g <= 0) continue;
        // The giver keeps its full command. With u(f) = 12, two receivers and coefficient 0.5, x
        // is 6 and each receiver gains 3.
        const double x = u(f) / g;
        for (int32_t e = 1; e <= g; ++e) {
            const int32_t r = t.BraceLayerList(f, e, c);
            if (valid_actuator(r, n_m)) u(r) += t.BraceTransferCoef(f, e, c) * x;
        }
    }
}

}  // namespace dyn
