// statview/shell/window_loading.cpp, namespace statview
#include "statview/shell/window_loading.h"

#include <algorithm>
#include <string>
#include <vector>

#include "appkit/logic/node_input.h"
#include "statview/shell/window_texts.h"

namespace statview {

// Lists what the settings call for and the store lacks. With arrows 2, colouring 1 and nothing
// loaded, the answer is unbalanced_forces, then member_results; once both flags are set it is
// empty.
std::vector<StructureResult> ResultsNeeded(const appkit::PresentationSettings& s, const StaticResultStore& store)
{
    std::vector<StructureResult> out;
    if (s.arrows == 1 && !store.node_force_loaded) out.push_back(StructureResult::node_forces);
    if (s.arrows == 2 && !store.unbalanced_loaded) out.push_back(StructureResult::unbalanced_forces);
    // Three settings draw on the same member results, so they share one test and the results are
    // listed at most once.
    if ((s.plastic_hinges != 0 || s.colouring != 0 || s.graph_kind != 0) && !store.spring_loaded)
        out.push_back(StructureResult::member_results);
    return out;
}

// The window's own count wins over the total: 12 loaded of 40 gives 12, none loaded gives 40, and
// a negative total gives 0.
int MemberResultSteps(int window_loaded_steps, int total_steps)
{
    return window_loaded_steps > 0 ? window_loaded_steps : (total_steps > 0 ? total_steps : 0);
}

namespace {

// Returns a reference, so that AfterStructureLoad sets and clears the store's own flag through it.
bool& flag_of(StructureResult r, StaticResultStore& store)
{
    switch (r) {
    case StructureResult::node_forces: return store.node_force_loaded;
    case StructureResult::unbalanced_forces: return store.unbalanced_loaded;
    default: return store.spring_loaded;
    }
}

}  // namespace

// Brings the flag, the settings and the message into line with how a load ended. A failure clears
// the flag, so ResultsNeeded lists the results again as long as a setting still calls for them.
LoadVerdict AfterStructureLoad(StructureResult r, LoadEnd end, appkit::PresentationSettings& s, int& result_quantity,
                               StaticResultStore& store)
{
    bool& flag = flag_of(r, store);
    if (end == LoadEnd::loaded) {
        flag = true;
        return {};
    }
    flag = false;
    // Answered before the settings are touched: a lack of memory leaves the hinges and
    // result_quantity as chosen.
    if (end == LoadEnd::no_memory) return {MemoryFailureText(), true, false};
    // A refused load carries no message, so the caller must expect a null text.
    const char* said = end == LoadEnd::refused ? nullptr : FileNotOpenedText();
    if (r == StructureResult::member_results) {
        s.plastic_hinges = 0;
        return {said, true, false};
    }
    result_quantity = 0;
    return {said, false, true};
}

void CheckWindowOptions(WindowOptions& o, int node_count, int member_count)
{
    // Kind 1 is checked against the nodes, any other positive kind against the members: kind 2
    // with number 30 in a model of 25 members becomes kind 0. The number itself is left as it was.
    if (o.search_kind > 0) {
        const int limit = o.search_kind == 1 ? node_count : member_count;
        if (o.search_number < 1 || o.search_number > limit) o.search_kind = 0;
    }
    if (o.member_colour > 0 && o.group_number < 1) o.member_colour = 0;
}

const char* MemoryFailureText() { return "Sorry! Memory allocation failure."; }
const char* FileNotOpenedText() { return " Sorry! System did not open this file."; }
const char* CannotExecuteText() { return "Sorry! System cannot excute this option. "; }
std::string DisplacementsNotOpenedText(const std::string& why) { return " Sorry! System did not open this file. " + why; }
std::string NotLoadedText(bool displacements, bool member_results)
{
    std::string text = CannotExecuteText();
    if (displacements) text += "\n" + std::string(DisplacementsNotLoadedLine());
    if (member_results) text += "\n" + std::string(MemberResultsNotLoadedLine());
    return text;
}
const char* DisplacementsNotLoadedLine()
{
    return "The displacements of the load steps are not loaded: open a Structure Window first.";
}
const char* MemberResultsNotLoadedLine()
{
    return "The member results are not loaded: in a structure window, choose Properties of Window and show "
           "plastic hinges, member colours or a member graph, which loads them; then try again.";
}
const char* NotYetText() { return "Sorry! Now system cannot excute this option. "; }
const char* MemoryEmptyText()
{
    return "Sorry! this option is not available. you should input the members in memory.";
}
const char* NoSectionMembersText()
{
    return "Sorry! This case has no sections to show: none of its members is a fibre, plastic-hinge or arbitrary "
           "member with section results.";
}
const char* SectionListFullText() { return "断面表示画面は100個までです。ウィンドウを閉じてから実行してください。"; }

// The node number is checked first, so a wrong number is reported even when the displacements are
// missing too. An empty text means the request can go ahead.
std::string CheckNodeWave(int node, int node_count, bool displacements_loaded, const std::string& structure_file)
{
    if (node < 1 || node > node_count) return appkit::NodeInputErrorText(node, node_count, structure_file);
    if (!displacements_loaded) return NotLoadedText(true, false);
    return "";
}

namespace {

// Whether a member of `layout_code` holds results at dialog position p:
// 2 positions (ends only), 4, 3 (ends and centre), 5.
bool holds_position(int layout_code, int p)
{
    // Indexed by the layout code less 1; a code outside 1 to 4 counts as 0 positions and holds
    // nothing. Code 1 gives 2 positions, which are 0 and 2, the two ends, since 1 is the centre.
    static const int counts[] = {2, 4, 3, 5};
    const int positions = layout_code >= 1 && layout_code <= 4 ? counts[layout_code - 1] : 0;
    return positions == 2   ? (p == 0 || p == 2)
           : positions == 3 ? (p >= 0 && p <= 2)
           : positions >= 4 ? (p >= 0 && p <= 4)
                            : false;
}

// The order is that of the dialog positions tested by holds_position; changing it would put the
// wrong names in StressPositionsText.
const char* const POSITION_NAMES[5] = {"Left", "Center", "Right", "Left Joint", "Right Joint"};

}  // namespace

std::string StressPositionsText(int member, int layout_code)
{
    std::vector<std::string> held;
    for (int p = 0; p < 5; ++p)
        if (holds_position(layout_code, p)) held.push_back(POSITION_NAMES[p]);
    if (held.empty()) return "member " + std::to_string(member) + " holds no results by section position.";
    std::string list;
    // Puts " and " before the last name and commas between the earlier ones: layout code 1 gives
    // "Left and Right", code 3 "Left, Center and Right".
    for (std::size_t k = 0; k < held.size(); ++k)
        list += (k == 0 ? "" : k + 1 == held.size() ? " and " : ", ") + held[k];
    return "member " + std::to_string(member) + " holds results at " + list + " only: choose one of them.";
}

// Moves a position the member does not hold to the first one it does: for layout code 1, position
// 1 becomes 0 while 2 stays. When nothing is held the position comes back unchanged, so a later
// holds_position test still rejects it.
int HeldStressPosition(int layout_code, int position)
{
    if (holds_position(layout_code, position)) return position;
    for (int p = 0; p < 5; ++p)
        if (holds_position(layout_code, p)) return p;
    return position;
}

// Checks run from the member number to the graph's own demands, and the first failure decides the
// message. On success the text is null, and the caller should use the returned position, which may
// differ from the chosen one.
StressHistoryCheck CheckStressHistory(const StressHistoryChoice& c, bool memory, int member_count, int layout_code,
                                      int m_type)
{
    static const char* const error = "Error! Input member data error. ";
    if (c.member < 1 || c.member > member_count) return {error};
    // Five graphs a static run can draw; any other answer has no curve.
    if (c.graph < 0 || c.graph > 4) return {error};
    // Type 7 counts as a spring only when the results do not come from memory. Only springs, and
    // only in graphs 3 and 4, have their position corrected; otherwise the chosen position must be
    // held as it is.
    const bool spring = m_type == 2 || m_type == 5 || m_type == 8 || (!memory && m_type == 7);
    const int position = (c.graph == 3 || c.graph == 4) && spring ? HeldStressPosition(layout_code, c.position)
                                                                   : c.position;
    // Positions a member's results hold by its layout code: 2 (ends only),
    // 4, 3 (ends and centre), 5.
    if (!holds_position(layout_code, position)) return {error, 0, true};
    if (c.graph == 1 && m_type < 11) return {error};
    // Applies to results in memory alone; the same types pass for graph 0 when read from the file.
    if (memory && c.graph == 0 && m_type >= 3 && m_type <= 10) return {error};
    int curve = c.graph;
    if (c.graph == 3 || c.graph == 4) {
        // Types 50 to 69 get a curve number of their own: graph 3 gives 30 and graph 4 gives 40.
        // The springs keep 3 or 4.
        if (m_type >= 50 && m_type <= 69) curve = 10 * c.graph;
        else if (!spring) return {memory ? error : "Error! Input member data"};
    }
    if (c.graph == 2) {
        const bool truss = m_type == 3 || m_type == 4 || m_type == 6 || m_type == 7 || m_type == 13 || m_type == 33;
        if (!truss) return {memory ? error : "Error! Input member data error."};
    }
    return {nullptr, curve, false, position};
}

// Both codes start out equal: graph 2 in memory gives 14 and 14. Without ratios only the caption
// of graphs 0 and 1 is exchanged, so graph 0 from the file gives 15 with caption 43.
TextCodes StressHistoryTexts(const StressHistoryChoice& c, bool memory)
{
    const int base = memory ? 12 : 15;
    TextCodes t{base + c.graph, base + c.graph};
    if (!c.ratios && c.graph == 1) t.caption = 42;
    if (!c.ratios && c.graph == 0) t.caption = 43;
    return t;
}

namespace {

const char* relation_of(int graph)
{
    switch (graph) {
    case 2: return "Relationship of Nx and du";
    case 3: return "Relationship of Qy and dv";
    case 4: return "Relationship of Qz and dw";
    default: return nullptr;
    }
}

}  // namespace

std::string RelationGraphTitle(int graph, bool memory)
{
    const char* r = relation_of(graph);
    // Graphs without a relation, such as 0 and 1, give an empty title, and RelationGraphStatus
    // treats them the same way.
    if (!r) return "";
    return std::string("  ") + r + (memory ? " in Memory" : "");
}

std::string RelationGraphStatus(int graph, int member, int position)
{
    const char* r = relation_of(graph);
    if (!r) return "";
    const char* word = PositionWord(position);
    // PositionWord can answer null, which must not be appended to a string.
    const char* at = word ? word : "";
    return std::string(" ") + r + " (Member No. " + std::to_string(member) + "  : " + at + ")";
}

// Fills r only after both checks have passed, so a refused request leaves it unchanged.
const char* CheckSectionRequest(int row, int position, int position_number, int expression, int fibre, int spring,
                                int count, std::span<const std::int32_t> members,
                                std::span<const std::int32_t> sections, SectionRequest& r)
{
    // The smallest of the three counts bounds the row, so that neither list is read past its end:
    // a count of 5 with lists of 3 allows rows 0 to 2.
    const int listed = std::min({count, int(members.size()), int(sections.size())});
    if (row < 0 || row >= listed) return "Sorry! No section data. 1";
    // Positions 0 to 2 stand for the numbers 1 to 3, while position 3 takes the number typed in.
    // The row's entry in `sections` is the highest number allowed.
    const int number = position == 3 ? position_number : position + 1;
    if (number < 1 || sections[std::size_t(row)] < number) return "Sorry! No section data. 2";
    r.ordinal = row + 1;
    r.member = members[std::size_t(row)];
    r.position = number;
    r.expression = expression;
    r.item = expression == 4 ? spring : fibre;
    return nullptr;
}

// The closing digits carry on from the 1 and 2 of CheckSectionRequest, so each message tells which
// check or group of expressions it came from.
const char* SectionDataMissingText(int expression)
{
    switch (expression) {
    case 0: return "Sorry! No section data. 3";
    case 3: return "Sorry! No section data. 5";
    default: return "Sorry! No section data. 4";
    }
}

int SectionCaptionCode(int expression)
{
    if (expression == 0 || expression == 3) return 33;
    return expression == 4 ? 38 : 32;
}

// Describes the whole run as one stage that ends at factor 1: 100 load steps give a first stage
// and a first time of 100. A negative count is taken as 0.
dynview::LoadProgramme StaticLoadProgramme(int load_steps)
{
    dynview::LoadProgramme g;
    g.first_stage = float(std::max(load_steps, 0));
    g.times[0][0] = g.first_stage;
    g.factors[0][0] = 1.0f;
    g.forms[0][0] = 1;
    return g;
}

}  // namespace statview
