// What the editors show: every slot and kind entry has its control, with
// the right kind of control, once; captions as the system's own texts; the
// rules of the live handlers.
#include "casehub/app/logic/editor_layouts.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using namespace casehub::app;

namespace {

std::string caption_in(const std::vector<LayoutItem>& items, int id, bool japanese = true)
{
    for (const LayoutItem& it : items)
        if (it.id == id) return caption_of(it, japanese);
    return "<none>";
}

}  // namespace

TEST(EditorLayouts, EverySlotAndEntryHasOneControlOfItsKind)
{
    for (const EditorSpec& spec : editor_specs()) {
        for (Form form : {Form::menu, Form::sequence}) {
            SCOPED_TRACE(std::string(spec.name) + (form == Form::menu ? " menu" : " sequence"));
            std::map<int, Put> placed;
            for (const LayoutItem& it : editor_layout(spec, form)) {
                // Labels, and items numbered 0, stay out of the map: they neither count as a
                // second placing of a number nor satisfy a slot that needs a real control.
                if (it.id == 0 || it.put == Put::label) continue;
                // emplace keeps the first kind when a number comes twice, so the checks below
                // judge that first one and the repeat is reported here.
                EXPECT_TRUE(placed.emplace(it.id, it.put).second) << "control " << it.id << " placed twice";
            }
            // A failed ASSERT leaves only the lambda, so a missing control is reported without
            // reading past the map's end, and the remaining slots of the spec are still checked.
            const auto expect_put = [&](int id, Put put) {
                const auto found = placed.find(id);
                ASSERT_NE(found, placed.end()) << "control " << id << " missing";
                EXPECT_EQ(static_cast<int>(found->second), static_cast<int>(put)) << "control " << id;
            };
            for (const SlotSpec& s : spec.slot_specs) {
                // A new coding needs its own case here; without one its slots would pass
                // unchecked.
                switch (s.coding) {
                case Coding::number:
                case Coding::number_zero_is_8: expect_put(s.control, Put::edit); break;
                case Coding::check: expect_put(s.control, Put::check); break;
                case Coding::either_of_two:
                case Coding::nested_two:
                    // Both codings spread one slot over two check boxes, so the second number,
                    // control2, must be placed as well.
                    expect_put(s.control, Put::check);
                    expect_put(s.control2, Put::check);
                    break;
                case Coding::radio:
                // A radio slot names only its group's first button. The buttons that follow are
                // placed as Put::radio and are checked, for the groups listed there, by the next
                // test.
                case Coding::radio_plus1: expect_put(s.control, Put::radio_first); break;
                case Coding::combo: expect_put(s.control, Put::combo); break;
                }
            }
            for (const EntrySpec& e : spec.entries) {
                expect_put(e.read_check, Put::check);
                expect_put(e.name_edit, Put::edit);
                expect_put(e.description_edit, Put::shown);
            }
            // A control under a step button's number would end the step
            // when clicked.
            if (form == Form::sequence) {
                for (int id : {spec.back_id, spec.ok_id, spec.next_id})
                    EXPECT_EQ(placed.count(id), 0u) << "control " << id << " shares a step button's number";
            }
        }
    }
}

TEST(EditorLayouts, RadioGroupsHoldTheirButtonsInOrder)
{
    // Index from 0 in the group's order: the buttons that follow the first.
    struct Case { int kind; Form form; int first; std::vector<int> buttons; };
    // The numbers in a group need not rise or be adjacent: in the first row index 1 is button
    // 1172, between 1258 and 1259. Sorting a list would change which index each button stands for.
    const Case cases[] = {
        {8, Form::menu, 1258, {1258, 1172, 1259}},
        {8, Form::menu, 1288, {1288, 1289, 1290}},
        {8, Form::sequence, 1293, {1293, 1007}},
        {10, Form::menu, 1072, {1072, 1074, 1075, 1076, 1077, 1078}},
        {10, Form::menu, 1073, {1073, 1079, 1080, 1081, 1082, 1083}},
        {12, Form::menu, 1095, {1095, 1096, 1097, 1098}},
        {12, Form::menu, 1288, {1288, 1289, 1290}},
        {12, Form::sequence, 1288, {1288, DCALCL_STEP_TYPE2, DCALCL_STEP_TYPE3}},
        {13, Form::menu, 1006, {1006, 1007, 1008, 1009}},
        {14, Form::sequence, 1287, {1287, 1007, 1008}},
        {14, Form::menu, 1344, {1344, 1345, 1346}},
        {17, Form::menu, 1259, {1259, 1009}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " group " << c.first);
        std::vector<int> group;
        bool in = false;
        for (const LayoutItem& it : editor_layout(*find_editor(c.kind), c.form)) {
            // Each first button decides anew whether its group is the wanted one, so the flag goes
            // on at c.first and off at the next group's start. For kind 10 and first 1072, meeting
            // 1073 clears it, and 1079 to 1083 are not collected.
            if (it.put == Put::radio_first) in = it.id == c.first;
            if (in && (it.put == Put::radio_first || it.put == Put::radio)) group.push_back(it.id);
        }
        EXPECT_EQ(group, c.buttons);
    }
}

TEST(EditorLayouts, CaptionsAreTheSystemsOwnInBothLanguages)
{
    struct Case { int kind; Form form; int id; const char* ja; const char* en; };
    // The texts must match to the character, so doubled blanks, half-width kana and spellings such
    // as "dimentions" are part of what is expected. A number has its caption only within a kind:
    // 1076 reads differently for kinds 9 and 10.
    const Case cases[] = {
        {8, Form::menu, 1215, "荷重増分用の段階ﾟ数", "Step number for load    incremental method"},
        {8, Form::menu, 1288, "3次元解析", "3 dimentions analysis"},
        {8, Form::menu, 1328, "部材耐力再計算：", "Recalculation of member strength:"},
        {9, Form::menu, 1076, "固有値の収束判定用閾値", "Shift quantity of the origin of stiffness matrix"},
        {10, Form::menu, 1335, "壁せん断j剛性軟化考慮解除", "No shear stiffness softening of walls"},
        {10, Form::menu, 1076, "X軸回りの回転", "Rotation of  X axis"},
        {11, Form::menu, 1101, "初期変位ﾌｧｲﾙを使用する", "Using of  initial displacement files"},
        {12, Form::menu, 1289, "２次元解析（X-Z平面）", "2 dimentions x - z plan"},
        {12, Form::sequence, DCALCL_STEP_TYPE3, "２次元解析（Y-Z平面）", "2 dimentions y - z plan"},
        {12, Form::menu, 1311, "部材回転慣性項の考慮", "Consideration of rotated  mass "},
        {13, Form::menu, 1008, "ﾚｰﾘｰ減衰", "Reyleigh damping"},
        {14, Form::menu, 1343, "MCK型（複素固有値問題）", "MCK (complex eigenvalue problem)"},
        {15, Form::menu, 1324, "コンクリート圧縮軟化を考慮しない", "No compression softening of concrete"},
        // The sequence form shows its Japanese caption in both languages (the
        // dialog decides); the layout carries the English one all the same.
        {15, Form::sequence, 1324, "コンクリートの圧縮軟化を考慮しない", "No compression softening of concrete"},
        {15, Form::menu, 1066, "動的解析における崩壊とみなす最大変位", "Error bound for maximum displacement"},
        {17, Form::menu, 1007, "中央", "Center"},
        {17, Form::menu, 1266, "断面の歪", "Strain of Section"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " control " << c.id);
        const std::vector<LayoutItem> items = editor_layout(*find_editor(c.kind), c.form);
        EXPECT_EQ(caption_in(items, c.id, true), c.ja);
        EXPECT_EQ(caption_in(items, c.id, false), c.en);
    }
    // "ﾚｰﾘｰ" in CP932 is four single bytes (half-width katakana).
    EXPECT_EQ(caption_in(editor_layout(*find_editor(13), Form::menu), 1008).substr(0, 4), "\xDA\xB0\xD8\xB0");
}

TEST(EditorLayouts, DeigenMethodLabelsFollowTheProblem)
{
    const auto mk = deigen_method_labels(0), mck = deigen_method_labels(1);
    EXPECT_STREQ(mk[0], "サブスペース法");
    EXPECT_STREQ(mk[1], "ランチョス法");
    EXPECT_STREQ(mk[2], "一般化ヤコビ法");
    EXPECT_STREQ(mck[0], "アーノルディ法");
    EXPECT_STREQ(mck[1], "双ランチョス法");
    EXPECT_STREQ(mck[2], "QZ法");
    struct Case { int problem, method; bool enabled; };
    // Of the pairs tried, only problem 0 with method 0 takes start vectors; changing either number
    // turns them off.
    const Case cases[] = {{0, 0, true}, {0, 1, false}, {0, 2, false}, {1, 0, false}, {1, 2, false}};
    for (const Case& c : cases)
        EXPECT_EQ(deigen_start_vectors_enabled(c.problem, c.method), c.enabled) << c.problem << " " << c.method;
}

TEST(EditorLayouts, IntervalNoteForEveryIntervalButOne)
{
    struct Case { const char* typed; bool note; };
    // The note needs a whole number to be read, so "", "-" and "1.5" give none. 0 and -3 get it
    // because they are not 1, and the leading blank in " 2" is accepted.
    const Case cases[] = {{"1", false}, {"10", true}, {"0", true}, {"-3", true}, {"", false}, {"-", false},
                          {"1.5", false}, {" 2", true}};
    for (const Case& c : cases) EXPECT_EQ(interval_note(c.typed).has_value(), c.note) << '"' << c.typed << '"';
    EXPECT_EQ(*interval_note("2"),
              " 注意：各段階のステップで、この出力間隔で割り切れない場合は、解析ステップ数を切り捨てます。");
}

TEST(EditorLayouts, ScaleAndSliderFollowEachOther)
{
    struct Case { const char* typed; int position; bool outside; };
    // Positions are hundredths cut down, not rounded: 0.295 gives 29. Yet 0.29 times 100 comes out
    // just below 29 in doubles, so bare truncation would give 28 where 29 is expected. Values
    // beyond 0 to 1 stop at the nearer end and are marked outside; exactly 0 and 1 are not.
    const Case cases[] = {{"0.37", 37, false}, {"0.29", 29, false}, {"0.295", 29, false}, {"1", 100, false},
                          {"0", 0, false},     {"1.5", 100, true},  {"-0.2", 0, true}};
    for (const Case& c : cases) {
        const auto got = slider_of_scale(c.typed);
        ASSERT_TRUE(got) << c.typed;
        EXPECT_EQ(got->position, c.position) << c.typed;
        EXPECT_EQ(got->outside, c.outside) << c.typed;
    }
    // Text that is no number gives no position at all, so it can be told from a typed 0.
    EXPECT_FALSE(slider_of_scale("abc"));
    EXPECT_FALSE(slider_of_scale(""));
    EXPECT_EQ(scale_text_of_slider(37), "0.37");
    EXPECT_EQ(scale_text_of_slider(100), "1.00");
    EXPECT_EQ(scale_text_of_slider(5), "0.05");
}

TEST(EditorLayouts, MemberResetClearsTheTenMemberNumbersOnly)
{
    for (int kind : {10, 15}) {
        const EditorSpec& spec = *find_editor(kind);
        EditorState state = initial_state(spec, Form::menu);
        // Each plain number slot starts at 7, a value the reset does not produce, so a member left
        // uncleared and another slot cleared by mistake both show up.
        for (const SlotSpec& s : spec.slot_specs)
            if (s.coding == Coding::number) state.values[s.control] = 7;
        reset_member_numbers(spec, state);
        // begin and end come from two separate calls, so member_number_controls must hand out the
        // same stored list each time, not a fresh copy.
        std::set<int> members(member_number_controls(kind).begin(), member_number_controls(kind).end());
        EXPECT_EQ(members.size(), 10u);
        for (const SlotSpec& s : spec.slot_specs) {
            if (s.coding != Coding::number) continue;
            // Membership decides the expected value: 0 for the ten members, still 7 for the other
            // number slots.
            EXPECT_EQ(state.value(s.control), members.count(s.control) ? 0.0 : 7.0) << kind << " " << s.control;
        }
    }
    // doutcl's tenth member stands in slot 12, after the drawing interval.
    EXPECT_EQ(member_number_controls(15).back(), 1275);
}
