/*
 * Turns sheet positions, list entries and member numbers into story numbers, enabled fields and
 * display texts, keeping no state of its own. shown_block and story_of_row work as a pair: the
 * first picks the stories on screen, the second maps a row into that block. spring_row_state takes
 * the list entry that rule_entry returns, not the rule code.
 */
#include "shearmodel/app/logic/sheet_logic.h"

namespace sm::app {

Block shown_block(int nStories, int block)
{
    // With 33 stories block 0 is {20, 20} and the next {33, 13}, whose rows run from story 33 down
    // to 21.
    if (nStories <= SHEET_ROWS) return {nStories, nStories};
    if (block == 0) return {SHEET_ROWS, SHEET_ROWS};
    return {nStories, nStories - SHEET_ROWS};
}

int story_of_row(const Block& b, int row)
{
    return row >= 1 && row <= b.count ? b.top - row + 1 : 0;
}

std::string block_caption(const ShearModelInput& in, int first, int last)
{
    // Stories count from 1 but name slots from 0.
    return slot_name(in.storyNames, first - 1) + "～" + slot_name(in.storyNames, last - 1);
}

int rule_entry(int code)
{
    for (std::size_t i = 0; i < RULES.size(); ++i)
        if (RULES[i] == code) return static_cast<int>(i);
    // Code 3 sits at entry 2 as well, so the result doesn't show whether the code was found.
    return 2;
}

SpringRowState spring_row_state(int e)
{
    SpringRowState s;
    // Entries 4 and 5 are rule codes 11 and 12, which take no plain values, only the detail.
    if (e == 4 || e == 5) {
        s.k1 = s.k2 = s.k3 = s.q1 = s.q2 = s.alpha = false;
        s.detail = true;
        return s;
    }
    if (e == 3) s.k3 = s.q2 = false;
    s.alpha = e == 2;
    return s;
}

const char* member_kind_text(int type)
{
    switch (type) {
    case 1: return "有限要素弾性";
    case 2: return "３次元せん断弾塑性";
    case 3: return "3次元軸力弾塑性";
    case 4: return "3次元ｹｰﾌﾞﾙ弾塑性";
    case 5: return "3次元免震";
    case 6: return "3次元制震Maxwell";
    case 7: return "3次元弾塑性ﾊﾞﾈ";
    case 11: return "両端ﾌｧｲﾊﾞｰ";
    case 12: return "3両端,中央ﾌｧｲﾊﾞｰ";
    case 15: return "全域ﾌｧｲﾊﾞｰ";
    case 21: return "両端MS";
    case 22: return "両端,中央MS";
    default: return "";
    }
}

MemberInformation member_information(const BuilderModel& model, int m)
{
    MemberInformation info;
    // The other member arrays are read at the same k, so they must be as long as memberNodes.
    if (m < 1 || m > model.nMembers || static_cast<std::size_t>(m) > model.memberNodes.size()) return info;
    const std::size_t k = static_cast<std::size_t>(m - 1);
    info.member = m;
    info.nodeI = model.memberNodes[k][0];
    info.nodeJ = model.memberNodes[k][1];
    auto end_text = [](int code) { return std::string(code == 1 ? "ﾋﾟﾝ" : code == 0 ? "固定" : ""); };
    info.endI = end_text(model.memberEndCondition[k][0]);
    info.endJ = end_text(model.memberEndCondition[k][1]);
    info.analysis = model.memberPlastic[k] == -1 ? "弾性" : "弾塑性";
    info.group = model.memberGroup[k];
    info.element = model.memberElement[k];
    const MemberPosition p = decode_member_position(model.memberPosition[k]);
    info.story = p.story;
    info.xAxis = p.xLine;
    info.yAxis = p.yLine;
    // The kind is the member's element's, not the element of the member's number.
    const int e = info.element;
    // An element outside the model leaves only the kind empty; the fields above stay filled.
    if (e >= 1 && e <= model.nElements && static_cast<std::size_t>(e) <= model.elemModelType.size())
        info.kind = member_kind_text(model.elemModelType[static_cast<std::size_t>(e - 1)]);
    return info;
}

}  // namespace sm::app
