/*
 * Turns the plane-frame model being edited into the case's files. The save entry point writes the
 * info file, compacts the model in place, then writes structure, springs, fibres, masses and loads
 * from the compacted tables, so the order is binding: the writers take counts and references as
 * they find them. Compaction therefore changes the caller's model too, not a copy. Numbers stored
 * in the tables are 1-based with 0 for none, while the tables are indexed from 0. Outcomes come
 * back as status codes, which the entry point turns into messages and stamps on the session before
 * the case control file is handled.
 */
#include "planemodel/core/plane_save.h"

#include <algorithm>
#include <cmath>

#include "casehub/fibre_section_file.h"
#include "platform/recio/recio.h"
#include "builderkit/core/model_writers.h"
#include "builderkit/core/shear_case.h"

namespace pm {

namespace {
// The range test comes first because it guards the index: 0 (no node) and a number such as 40000
// in a three-node model return false without touching nodeState. State -1 marks a deleted node.
bool live_node(const PlaneModel& pm, int n)
{
    return n >= 1 && n <= pm.m.nNodes && pm.nodeState[static_cast<std::size_t>(n - 1)] != -1;
}
// For these elements the tenth parameter holds a spring record number; type 2 with another rule
// has no such reference, so both values must be tested.
bool spring_element(int type, int rule) { return type == 2 && (rule == 11 || rule == 12); }
// In these types the words of elemInts are fibre section numbers, which is why compaction marks
// and renumbers them.
bool fibre_element(int type) { return type == 11 || type == 12 || type == 15 || type == 21 || type == 22; }
bool nonzero(float v) { return !(v == 0.0f); }
// Indexed by the position of the word in nodeRestraint, so the order must match the six freedoms
// there.
constexpr const char* FREEDOM_NAMES[6] = {"x", "y", "z", "θx", "θy", "θz"};
}  // namespace

// Works in two passes. The first decides what stays and builds the maps from old to new number;
// the second moves the tables and translates references through those maps. All the maps must be
// finished before the first table moves, since the tests read the tables under their old numbers.
std::vector<std::string> CompactModelForSave(PlaneModel& pm)
{
    sm::BuilderModel& m = pm.m;
    // The counts before compaction. They are kept because m.nNodes and m.nElements are lowered
    // further down, while the old extent is still needed to clear the tails.
    const auto N = static_cast<std::size_t>(m.nNodes), E = static_cast<std::size_t>(m.nElements);
    std::vector<std::string> notes;
    // Members: both nodes live, an element that exists and is not empty. A
    // member the user deleted (nodes 0 and 0) goes without a word; any
    // other left out is named.
    std::vector<int> members;
    std::vector<char> element_used(E + 1, 0);
    for (int k = 1; k <= m.nMembers; ++k) {
        const auto& nodes = m.memberNodes[static_cast<std::size_t>(k - 1)];
        const int e = m.memberElement[static_cast<std::size_t>(k - 1)];
        // Must stand before the node test: node 0 is not live, so a deleted member would otherwise
        // be reported as lacking a node.
        if (nodes[0] == 0 && nodes[1] == 0) continue;
        if (!live_node(pm, nodes[0]) || !live_node(pm, nodes[1])) {
            // One note per member: with both nodes gone, the first is named.
            const int missing = !live_node(pm, nodes[0]) ? nodes[0] : nodes[1];
            notes.push_back("部材 " + std::to_string(k) + " は節点 " + std::to_string(missing) + " がないため保存しません");
            continue;
        }
        if (e < 1 || e > m.nElements || m.elemModelType[static_cast<std::size_t>(e - 1)] == 0) {
            notes.push_back("部材 " + std::to_string(k) + " は要素 " + std::to_string(e) + " がないため保存しません");
            continue;
        }
        members.push_back(k);
        element_used[e] = 1;
    }
    // Nodes: every live one, whether a member uses it yet or not (a
    // support or a mass point entered before its members is the user's).
    std::vector<int> new_node(N + 1, 0), nodes;
    for (int n = 1; n <= m.nNodes; ++n) {
        if (!live_node(pm, n)) continue;
        nodes.push_back(n);
        // The new number is the position in the kept list, counted from 1. Dropped nodes keep 0,
        // which the link translation later reads as "target gone".
        new_node[n] = static_cast<int>(nodes.size());
    }
    // Elements: every one entered (not empty), whether a member uses it
    // yet or not (one whose members were deleted is the user's as well),
    // and the springs and sections they name.
    std::vector<int> new_element(E + 1, 0), elements;
    std::vector<int> new_spring(static_cast<std::size_t>(pm.nSprings) + 1, 0);
    std::vector<int> new_section(static_cast<std::size_t>(pm.nSections) + 1, 0);
    for (int e = 1; e <= m.nElements; ++e) {
        if (!element_used[e] && m.elemModelType[static_cast<std::size_t>(e - 1)] == 0) continue;
        elements.push_back(e);
        new_element[e] = static_cast<int>(elements.size());
        const auto x = static_cast<std::size_t>(e - 1);
        if (spring_element(m.elemModelType[x], m.elemRule[x])) {
            // The record number is stored as a float, so it is rounded rather than truncated. A
            // number outside the table marks nothing and becomes 0 when the elements move.
            const int r = static_cast<int>(std::lround(m.elemParams[x][9]));
            if (r >= 1 && r <= pm.nSprings) new_spring[r] = 1;
        }
        if (fibre_element(m.elemModelType[x]))
            for (int w : m.elemInts[x])
                if (w >= 1 && w <= pm.nSections) new_section[w] = 1;
    }
    // Turns marks into new numbers in place and returns how many there are. With sections 3 and 5
    // of five marked, entry 3 becomes 1, entry 5 becomes 2, the others stay 0 and the result is 2.
    // Entry 0 is skipped because numbering starts at 1.
    auto renumber = [](std::vector<int>& marks) {
        int next = 0;
        for (std::size_t k = 1; k < marks.size(); ++k) marks[k] = marks[k] ? ++next : 0;
        return next;
    };
    const int n_springs = renumber(new_spring);
    const int n_sections = renumber(new_section);
    // What the files number differently from the editor: the first kept
    // entry that moves down, and every one after it.
    auto say_renumbering = [&notes](const std::vector<int>& kept, const char* what) {
        // The kept numbers ascend, so after the first one that moved the later ones have moved as
        // well and one note covers them. Kept 2, 3, 5, 6 reports 2 becoming 1; kept 1, 2 of three
        // reports nothing.
        for (std::size_t k = 0; k < kept.size(); ++k)
            if (kept[k] != static_cast<int>(k) + 1) {
                notes.push_back(std::string(what) + " " + std::to_string(kept[k]) + " から後は番号を詰めて保存します（" +
                                what + " " + std::to_string(kept[k]) + " は " + std::to_string(k + 1) + " になります）");
                return;
            }
    };
    say_renumbering(nodes, "節点");
    say_renumbering(members, "部材");
    say_renumbering(elements, "要素");

    // Nodes down, links renumbered.
    int restrained = 0, local = 0;
    for (std::size_t k = 0; k < nodes.size(); ++k) {
        const auto from = static_cast<std::size_t>(nodes[k] - 1);
        // Moving within the same table works because k never exceeds from and both ascend: a slot
        // is overwritten only after its own entry was moved or dropped.
        auto move = [&](auto& v) { v[k] = v[from]; };
        move(m.nodeXyz), move(m.nodeXyzFile), move(m.nodeFlag), move(m.nodeHasRestraint), move(m.nodeLocalAxes);
        move(m.nodeHasLocalAxes), move(m.nodeRestraint), move(m.nodeMass), move(pm.nodeState), move(pm.restraintClass);
        for (auto& load : m.nodeLoads) move(load);
        for (std::size_t d = 0; d < 6; ++d) {
            int32_t& w = m.nodeRestraint[k][d];
            // Words from -9 upwards are plain codes. Below that, the word packs a node number and
            // a last digit: -23 is node 2 with digit 3, and if node 2 becomes node 1 the word
            // becomes -13. The digit is carried over unchanged.
            if (w >= -9) continue;
            const int link = -w / 10, digit = -w % 10;
            const int to = link >= 1 && link <= static_cast<int>(N) ? new_node[link] : 0;
            if (!to)
                notes.push_back("節点 " + std::to_string(nodes[k]) + " の" + FREEDOM_NAMES[d] + "方向は従属先の節点 " +
                                std::to_string(link) + " がないため自由にします");
            w = to ? -(10 * to + digit) : 0;
        }
        restrained += m.nodeHasRestraint[k] != 0 ? 1 : 0;
        local += m.nodeHasLocalAxes[k] != 0 ? 1 : 0;
    }
    // Clears the slots behind the kept nodes so that no old entry remains there. Setting nodeState
    // to 0 also removes the deleted mark, which would otherwise make a node entered later in that
    // slot count as deleted.
    for (std::size_t k = nodes.size(); k < N; ++k) {
        m.nodeXyz[k] = m.nodeXyzFile[k] = m.nodeLocalAxes[k] = {};
        m.nodeFlag[k] = m.nodeHasRestraint[k] = m.nodeHasLocalAxes[k] = pm.nodeState[k] = pm.restraintClass[k] = 0;
        m.nodeRestraint[k] = {};
        m.nodeMass[k] = {};
        for (auto& load : m.nodeLoads) load[k] = {};
    }
    m.nNodes = static_cast<int>(nodes.size());
    m.nRestrainedNodes = restrained;
    m.nLocalAxes = local;

    // Members down.
    int rotated = 0;
    for (std::size_t k = 0; k < members.size(); ++k) {
        const auto from = static_cast<std::size_t>(members[k] - 1);
        auto move = [&](auto& v) { v[k] = v[from]; };
        move(m.memberNodes), move(m.memberElement), move(m.memberPlastic), move(m.memberGroup);
        move(m.memberPosition), move(m.memberEndCondition), move(m.memberEndReals1), move(m.memberEndReals2);
        move(m.memberRotation);
        // The row just moved still holds old numbers, so they are looked up in the maps here,
        // once. Both nodes and the element passed the tests above, so none of the three becomes 0.
        m.memberNodes[k] = {new_node[m.memberNodes[k][0]], new_node[m.memberNodes[k][1]]};
        m.memberElement[k] = new_element[m.memberElement[k]];
        rotated += nonzero(m.memberRotation[k]) ? 1 : 0;
    }
    // Still bounded by the old member count, so nMembers may be lowered only after this loop.
    for (std::size_t k = members.size(); k < static_cast<std::size_t>(m.nMembers); ++k) {
        m.memberNodes[k] = m.memberEndCondition[k] = {};
        m.memberElement[k] = m.memberPlastic[k] = m.memberGroup[k] = m.memberPosition[k] = 0;
        m.memberEndReals1[k] = m.memberEndReals2[k] = {};
        m.memberRotation[k] = 0.0f;
    }
    m.nMembers = static_cast<int>(members.size());
    m.nRotatedMembers = rotated;

    // Elements down; section and spring references follow (1-based).
    for (std::size_t k = 0; k < elements.size(); ++k) {
        const auto from = static_cast<std::size_t>(elements[k] - 1);
        auto move = [&](auto& v) { v[k] = v[from]; };
        move(m.elemModelType), move(m.elemParams), move(m.elemRule), move(m.elemPairA), move(m.elemPairB);
        move(m.elemInts);
        if (spring_element(m.elemModelType[k], m.elemRule[k])) {
            const int r = static_cast<int>(std::lround(m.elemParams[k][9]));
            const int to = r >= 1 && r <= pm.nSprings ? new_spring[r] : 0;
            // The record number lives in two places that must agree: positive in the tenth
            // parameter and negated in the first integer word. Record 2 becoming 1 gives 1.0 and
            // -1; the other integer words are cleared.
            m.elemParams[k][9] = static_cast<float>(to);
            m.elemInts[k] = {};
            m.elemInts[k][0] = -to;
        } else if (fibre_element(m.elemModelType[k])) {
            for (int32_t& w : m.elemInts[k]) w = w >= 1 && w <= pm.nSections ? new_section[w] : 0;
        }
    }
    for (std::size_t k = elements.size(); k < E; ++k) {
        m.elemModelType[k] = m.elemRule[k] = 0;
        m.elemParams[k] = {};
        m.elemPairA[k] = m.elemPairB[k] = {};
        m.elemInts[k] = {};
    }
    m.nElements = static_cast<int>(elements.size());

    // Springs down.
    for (int r = 1; r <= pm.nSprings; ++r)
        if (new_spring[r]) pm.springs[static_cast<std::size_t>(new_spring[r] - 1)] = pm.springs[static_cast<std::size_t>(r - 1)];
    // n_springs, read as a 0-based index, is the first slot behind the kept records.
    for (int r = n_springs; r < pm.nSprings; ++r) pm.springs[static_cast<std::size_t>(r)] = {};
    pm.nSprings = n_springs;

    // Sections down, their rows gathered behind one another in row order.
    std::vector<FibreHead> heads(static_cast<std::size_t>(n_sections));
    std::vector<FibreRow> rows;
    std::vector<std::array<int32_t, 2>> owners;
    for (int t = 1; t <= pm.nSections; ++t) {
        const int s = new_section[t];
        if (!s) continue;
        const FibreHead& h = pm.fibreHeads[static_cast<std::size_t>(t - 1)];
        heads[static_cast<std::size_t>(s - 1)] = h;
        // The first value of a head is the section's row count, held as a float.
        const int count = static_cast<int>(std::lround(h[0]));
        for (int k = 1; k <= count; ++k)
            for (int q = 0; q < pm.nRows; ++q)
                if (pm.rowOwner[static_cast<std::size_t>(q)] == std::array<int32_t, 2>{t, k}) {
                    rows.push_back(pm.fibreRows[static_cast<std::size_t>(q)]);
                    owners.push_back({s, k});
                    // The first row with this owner is taken; a further one with the same owner is
                    // dropped, as are rows of sections not kept.
                    break;
                }
    }
    // Must follow the gathering, which reads these tables. The results fit back in, since no
    // section or row is gathered twice.
    std::fill(pm.fibreHeads.begin(), pm.fibreHeads.end(), FibreHead{});
    std::fill(pm.fibreRows.begin(), pm.fibreRows.end(), FibreRow{});
    std::fill(pm.rowOwner.begin(), pm.rowOwner.end(), std::array<int32_t, 2>{});
    std::copy(heads.begin(), heads.end(), pm.fibreHeads.begin());
    std::copy(rows.begin(), rows.end(), pm.fibreRows.begin());
    std::copy(owners.begin(), owners.end(), pm.rowOwner.begin());
    pm.nSections = n_sections;
    pm.nRows = static_cast<int>(rows.size());
    return notes;
}

void WRITE_STRUCT_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status)
{
    status = sm::write_kind_file(session, sm::KIND_STRUCT, [&](int u) {
        recio::write(u, "(I4)", static_cast<int>(pm.titleLines.size()));
        for (const std::string& line : pm.titleLines) {
            // Without a NUL, find returns npos and the minimum falls back to TITLE_WIDTH.
            std::string t = line.substr(0, std::min(line.find('\0'), std::size_t{TITLE_WIDTH}));
            // An empty title is written as one blank, and still takes up a line of the count
            // written above.
            if (t.empty()) t = " ";
            recio::write(u, "(A)", t);
        }
        sm::WRITE_STRUCT_RECORDS(u, pm.m);
    });
}

void WRITE_ROMODL_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status)
{
    // Returns before write_kind_file, so a spring file already there is not touched by this call.
    if (pm.nSprings == 0) {
        status = sm::WRITE_NOTHING;
        return;
    }
    status = sm::write_kind_file(session, sm::KIND_ROMODL, [&](int u) {
        // The count leads the table. In the format below a record spreads over five lines, three
        // values on the first and up to six on each of the other four.
        recio::write(u, "(I8)", pm.nSprings);
        for (int r = 0; r < pm.nSprings; ++r)
            recio::write(u, "(3F15.5,4(/,6F15.5))", pm.springs[static_cast<std::size_t>(r)]);
    });
}

void WRITE_FIBERM_FILE_PF(const casehub::Session& session, const PlaneModel& pm, int& status)
{
    if (pm.nSections == 0) {
        status = sm::WRITE_NOTHING;
        return;
    }
    status = sm::write_kind_file(session, sm::KIND_FIBERM, [&](int u) {
        recio::write(u, "(I8)", pm.nSections);
        for (int s = 1; s <= pm.nSections; ++s) {
            const FibreHead& h = pm.fibreHeads[static_cast<std::size_t>(s - 1)];
            const int count = static_cast<int>(std::lround(h[0]));
            // The count in h[0] is printed as an integer, so the real values start at h[1].
            std::array<float, 20> values{};
            std::copy(h.begin() + 1, h.end(), values.begin());
            recio::write(u, "(2I6,20F12.2)", s, count, values);
            for (int k = 1; k <= count; ++k)
                for (int q = 0; q < pm.nRows; ++q) {
                    if (pm.rowOwner[static_cast<std::size_t>(q)] != std::array<int32_t, 2>{s, k}) continue;
                    const FibreRow& r = pm.fibreRows[static_cast<std::size_t>(q)];
                    // A row holds its code in slot 0, nine values in slots 1 to 9 and the code's
                    // extra values from slot 10. A second row of code 3 thus prints 2, 3 and nine
                    // values, then a line with slots 10 to 14.
                    const int code = static_cast<int>(std::lround(r[0]));
                    std::array<float, 9> v{};
                    std::copy(r.begin() + 1, r.begin() + 10, v.begin());
                    recio::write(u, "(2I4,10F12.4)", k, code, v);
                    if (code == 2) {
                        std::array<float, 7> more{};
                        std::copy(r.begin() + 10, r.begin() + 17, more.begin());
                        recio::write(u, "(10F12.4)", more);
                    } else if (code == 3) {
                        std::array<float, 5> more{};
                        std::copy(r.begin() + 10, r.begin() + 15, more.begin());
                        recio::write(u, "(10F12.4)", more);
                    } else if (const int extra = casehub::FIBRE_EXTRA_VALUES(code, h[8], r[9]); extra > 0) {
                        // The other builder's codes: the extra record the
                        // solvers read, kept from the file the model came from.
                        recio::write(u, "(10F12.4)", std::vector<float>(r.begin() + 10, r.begin() + 10 + extra));
                    }
                }
        }
        // The owner list follows the stored order of the rows, not the order printed above: a
        // first stored row owned by (1,2) gives 1, 1, 2.
        recio::write(u, "(I8)", pm.nRows);
        for (int q = 0; q < pm.nRows; ++q)
            recio::write(u, "(3I4)", q + 1, pm.rowOwner[static_cast<std::size_t>(q)][0],
                         pm.rowOwner[static_cast<std::size_t>(q)][1]);
    });
}

sm::SaveOutcome SAVE_PLANE_MODEL(casehub::Session& session, PlaneModel& pm, const sm::AskNewFileName& ask,
                                 const std::function<void(const std::string&)>& show)
{
    sm::SaveOutcome out;
    auto tell = [&](std::string text) {
        // Shown before it is stored, because the move leaves text without its contents.
        if (show) show(text);
        out.messages.push_back(std::move(text));
    };
    if (pm.m.nNodes == 0 || pm.m.nElements == 0 || pm.m.nMembers == 0) {
        tell(sm::MSG_NO_DATA);
        return out;
    }
    // Set before the first file is written, so it says that the save was carried out, not that the
    // files were written. Their outcomes are in out.steps.
    out.saved = true;
    // Runs one writer and records its outcome. A refused file is tried once more if the prompt
    // agrees, and a second refusal stands. Only a finished write stamps the kind, and a negative
    // status, such as nothing to write, is recorded without a message.
    auto step = [&](int kind, const std::function<void(int&)>& write) {
        int s = 0;
        write(s);
        if (s == sm::WRITE_NOT_PERMITTED && ask && ask(kind)) write(s);
        if (s == sm::WRITE_DONE) sm::STAMP_WRITTEN_KIND(session, kind);
        out.steps.push_back({kind, s});
        if (s >= 0) tell(std::string(sm::save_step_title(kind)) + " " + sm::write_status_text(s));
    };
    step(sm::KIND_INFO, [&](int& s) { sm::WRITE_INFO_FILE(session, pm.info, s); });
    // The writers below need the dense numbering, so this must precede them. The notes belong to
    // the returned temporary, which lives until the loop ends, so each may be moved out.
    for (std::string& note : CompactModelForSave(pm)) tell(std::move(note));
    step(sm::KIND_STRUCT, [&](int& s) { WRITE_STRUCT_FILE_PF(session, pm, s); });
    // Tests the count after compaction: if no element names a spring record, the table is now
    // empty and this step does not appear in out.steps. The fibre step works alike.
    if (pm.nSprings > 0) step(sm::KIND_ROMODL, [&](int& s) { WRITE_ROMODL_FILE_PF(session, pm, s); });
    if (pm.nSections > 0) step(sm::KIND_FIBERM, [&](int& s) { WRITE_FIBERM_FILE_PF(session, pm, s); });
    step(sm::KIND_MASS, [&](int& s) { sm::WRITE_MASS_FILE(session, pm.m, s); });
    step(sm::KIND_SLOAD1, [&](int& s) { sm::WRITE_LOAD_FILE(session, pm.m, 1, s); });
    step(sm::KIND_SLOAD2, [&](int& s) { sm::WRITE_LOAD_FILE(session, pm.m, 2, s); });
    step(sm::KIND_DLOAD1, [&](int& s) { sm::WRITE_LOAD_FILE(session, pm.m, 11, s); });
    // Last, and not stamped: Casehub's file, fitted only where it asks more
    // modes than the frame's masses give.
    {
        int s = 0;
        // Takes the compacted model, so the masses it works from are those just saved. It bypasses
        // step, and so has neither a prompt nor a stamp.
        sm::FIT_EIGEN_MODE_COUNT(session, pm.m, s);
        out.steps.push_back({sm::KIND_DEIGEN, s});
        if (s >= 0) tell(std::string(sm::save_step_title(sm::KIND_DEIGEN)) + " " + sm::write_status_text(s));
    }
    std::array<int, 100> a{}, b{};
    int mode = 1, type = 0;
    std::string title, message;
    // Comes after the last stamp, so that the stamps set on the session are there when the control
    // file is handled. A mode of -1 on return signals failure, and its message joins the others;
    // the files already written stay.
    sm::READ_SYSTEM_FILE_SM(session, a, b, mode, title, type, message);
    if (mode == -1) tell(message);
    return out;
}

}  // namespace pm
