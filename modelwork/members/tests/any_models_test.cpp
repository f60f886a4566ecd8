// Arbitrary-type member models: the detail checks, row deletion with its
// node references, and the list written through the store's writer and
// read back by the dynamic solver's reader.
#include <gtest/gtest.h>

#include <filesystem>

#include "modelwork/members/any_models.h"
#include "modelwork/store/tests/store_fixture.h"
#include "structure/model/scom_model.h"
#include "structure/tests/model/model_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::scratch;

// The default three-element detail goes through the store unchanged: three internal elements need
// four node rows, so the row count is n + 1.
TEST(AnyModels, InitialThirdsAreAcceptedAndStored)
{
    const mw::ModelDetail d = mw::initial_detail(3);
    ASSERT_EQ(d.rows.size(), 4u);
    EXPECT_EQ(d.rows[0].length, "0.3333");
    mw::AnyModelTable t;
    ASSERT_EQ(mw::store_model_detail(d, 2, t), "");
    // Slot numbers passed to store_model_detail count from 1 while models counts from 0, so slot 2
    // lands in models[1].
    const mw::AnyModelSlot& s = t.models[1];
    EXPECT_EQ(s.defined, 1);
    EXPECT_EQ(s.n, 3);
    // The end nodes carry negative codes that run on from one end to the other: the sixth freedom
    // of the first node is -6 and the first freedom of the last node is -7.
    EXPECT_EQ(s.dof[0][5], -6);
    EXPECT_EQ(s.dof[3][0], -7);
    EXPECT_EQ(s.stress_position[2], 2);
}

// Each case makes its changes to a fresh default detail, so a message can come only from those
// changes. An empty message marks a detail that must be stored.
TEST(AnyModels, DetailChecksLeaveTheSlotUntouched)
{
    struct Case {
        void (*change)(mw::ModelDetail&);
        const char* message;
    };
    // The length 0.5 beside two default thirds sums to about 1.17 and is refused, while a spring
    // of length 0 between two halves gives exactly 1 and passes. A freedom text holds the node and
    // then the freedom, so "53" names node 5, which a model of four nodes does not have.
    const Case cases[] = {
        {[](mw::ModelDetail& d) { d.rows[1].kind.clear(); }, "!! 内部要素のモデルがセットされていません。"},
        {[](mw::ModelDetail& d) { d.rows[1].length = "0.5"; }, "!! 内部要素の長さの合計が１になっていません。"},
        {[](mw::ModelDetail& d) {
             d.rows[1].kind = "RCバネ";
             d.rows[1].length = "0.00";
             d.rows[0].length = "0.5";
             d.rows[2].length = "0.5";
         },
         ""},
        {[](mw::ModelDetail& d) { d.rows[1].dof[2] = "53"; }, "!! 他との同一視節点番号が不適切です。"},
        {[](mw::ModelDetail& d) { d.rows[1].dof[2] = "-0"; }, ""},
        {[](mw::ModelDetail& d) { d.rows[2].kind = "マルチスプリング"; },
         "!! 現在、マルチスプリングは使用できません。変更してください"},
    };
    for (const Case& c : cases) {
        mw::ModelDetail d = mw::initial_detail(3);
        c.change(d);
        mw::AnyModelTable t;
        EXPECT_EQ(mw::store_model_detail(d, 1, t), c.message);
        EXPECT_EQ(t.models[0].defined, c.message[0] == '\0' ? 1 : 0) << c.message;
        // A refusal must leave the new slot as it was, with neither the defined flag nor the
        // element count set.
        if (c.message[0] != '\0') {
            EXPECT_EQ(t.models[0].n, 0);
        }
    }
    // Slot 21 is past the 20 models of the table, and a request for 51 elements gives back a
    // detail with n = 0 instead of a truncated one.
    mw::AnyModelTable t;
    EXPECT_NE(mw::store_model_detail(mw::initial_detail(3), 21, t), "");
    EXPECT_EQ(mw::initial_detail(51).n, 0);
}

// Deleting node 3 moves node 4 up to its place, so the reference "41" has to become "31" to keep
// meaning the same node. The negative end code -7 is no reference and moves with its row
// unchanged.
TEST(AnyModels, DeletedRowRenumbersLaterNodeReferences)
{
    mw::ModelDetail d = mw::initial_detail(3);
    d.rows[1].dof[0] = "41";  // node 2 joined to node 4, u
    ASSERT_EQ(mw::delete_node_row(d, 3), "");
    EXPECT_EQ(d.n, 2);
    ASSERT_EQ(d.rows.size(), 3u);
    EXPECT_EQ(d.rows[1].dof[0], "31");
    EXPECT_EQ(d.rows[2].dof[0], "-7");

    // Here node 2 refers to the very node being deleted. The deletion is refused and n stays 3,
    // since the reference would have nothing left to point at. Row 5 does not exist in a four-row
    // detail.
    mw::ModelDetail e = mw::initial_detail(3);
    e.rows[1].dof[0] = "31";
    EXPECT_EQ(mw::delete_node_row(e, 3), "!! 削除する内部節点を参照する自由度があります。");
    EXPECT_EQ(e.n, 3);
    EXPECT_EQ(mw::delete_node_row(e, 5), "!! 不適切な削除行番号です。");
}

// Slots 1 and 3 are filled and slot 2 is left undefined, which works because the row for slot 2 is
// marked 削除 in the list.
TEST(AnyModels, ListWrittenAndReadByTheSolver)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::AnyModelTable t;
    mw::ModelDetail spring = mw::initial_detail(2);
    spring.rows[0].kind = "木造バネ";
    spring.rows[0].length = "0";
    spring.rows[1].length = "1";
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(3), 1, t), "");
    ASSERT_EQ(mw::store_model_detail(spring, 3, t), "");

    int status = -1;
    std::string message;
    // With the middle row deleted, the remaining numbers 51 and 53 leave a gap at 52, and the
    // writer wants them without gaps.
    std::vector<mw::ModelListRow> rows = {{"有効", "51", "three"}, {"削除", "52", "gone"}, {"有効", "53", "spring"}};
    mw::write_model_list(c, rows, "title", "second", t, status, message);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(message, "!! 要素番号「52」が存在しません。");
    rows[2].number = "51";
    mw::write_model_list(c, rows, "title", "second", t, status, message);
    EXPECT_EQ(message, "!! 要素番号が2重に定義されています。");
    // The deleted row still shows 52, yet giving 52 to the third row is no duplicate: deleted rows
    // do not take part in the number check.
    rows[2].number = "52";
    mw::write_model_list(c, rows, "title", "second", t, status, message);
    ASSERT_EQ(status, 0) << message;

    mfix::LogCapture log(dir);
    mfix::use_case(dir, {{dyn::KIND_SCOM_M, "Scom_M.dat"}});
    int max_index = -1, error = -1;
    Array1<dyn::SCompModel> models = mfix::read_scom_models(max_index, error);
    ASSERT_EQ(error, 0) << log.text();
    // The list row picks the slot and the number picks the solver's index: slot 3, written as 52,
    // is read back as model 2 with its two elements and the spring first.
    EXPECT_EQ(max_index, 2);
    EXPECT_EQ(models(1).n_internal, 3);
    EXPECT_NEAR(models(1).fraction(1), 0.3333, 1e-6);
    EXPECT_EQ(models(2).n_internal, 2);
    EXPECT_EQ(models(2).internal_kind(1), 5);

    // All 21 rows share the number 51, so getting the count message shows that the limit of 20 is
    // tested before duplicates.
    std::vector<mw::ModelListRow> many(21, {"有効", "51", "x"});
    mw::write_model_list(c, many, "title", "second", t, status, message);
    EXPECT_EQ(status, 3);
    EXPECT_EQ(message, "!! 任意型部材モデルは20個までです。");
}

// check_model_list is called directly here, so every refusal can be tried without a case directory
// or an output file.
TEST(AnyModels, ListChecksRunWithoutWriting)
{
    mw::AnyModelTable t;
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(2), 1, t), "");
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(2), 2, t), "");
    struct Case {
        std::vector<mw::ModelListRow> rows;
        const char* title;
        const char* message;
    };
    // Each refused list has one thing wrong. The number 53 is refused outright in this two-row
    // list, whereas the three-row list of the writer test gets past that check and fails on the
    // gap. The last case shows that the numbers may stand in any row order.
    const Case cases[] = {
        {{}, "t", "!! 内部要素データが存在しません"},
        {{{"有効", "51", "a"}, {"有効", "52", "b"}}, "", "!! タイトルをセットしてください"},
        {{{"有効", "51", ""}, {"有効", "52", "b"}}, "t", "!! 要素名称が入力されていません。"},
        {{{"有効", "51", "a"}, {"有効", "", "b"}}, "t", "!! 要素番号が入力されていません。"},
        {{{"有効", "51", "a"}, {"有効", "5x", "b"}}, "t", "!! 要素番号が不適切です。"},
        {{{"有効", "51", "a"}, {"有効", "53", "b"}}, "t", "!! 要素番号が不適切です。"},
        {{{"有効", "52", "a"}, {"有効", "51", "b"}}, "t", ""},
    };
    for (const Case& c : cases) {
        std::vector<int> numbers;
        EXPECT_EQ(mw::check_model_list(c.rows, c.title, "second", t, numbers), c.message);
        // The numbers are compared only for an accepted list, and they come back in row order, not
        // sorted.
        if (c.message[0] == '\0') {
            EXPECT_EQ(numbers, (std::vector<int>{52, 51}));
        }
    }
    // The checks fill nothing: names and numbers wait for the output.
    EXPECT_EQ(t.models[0].number, 0);
    EXPECT_TRUE(t.models[0].name.empty());
}

TEST(AnyModels, TitlesAndNamesCutBeforeADoubleByteCharacter)
{
    const fs::path dir = scratch();
    mw::ModelCase c = storefix::write_case(dir, {{"Scom_M", "Scom_M.dat"}});
    mw::AnyModelTable t;
    ASSERT_EQ(mw::store_model_detail(mw::initial_detail(2), 1, t), "");
    // 79 single bytes and a double-byte character: the cut at 80 bytes
    // would split it, so the title keeps 79 bytes.
    const std::string title = std::string(79, 'x') + "柱";
    // The name is the same case at 40 bytes: 39 single bytes leave room for half of the first
    // double-byte character, so both of them are dropped.
    const std::string name = std::string(39, 'n') + "梁梁";
    int status = -1;
    std::string message;
    mw::write_model_list(c, {{"有効", "51", name}}, title, "second", t, status, message);
    ASSERT_EQ(status, 0) << message;
    EXPECT_EQ(t.title_1, std::string(79, 'x'));
    EXPECT_EQ(t.models[0].name, std::string(39, 'n'));
    EXPECT_EQ(t.models[0].number, 51);
}

// kind_chosen takes the row number from 1, so the call with 2 follows the change to rows[1]. A
// spring gets length 0 and the remaining elements share the whole length equally.
TEST(AnyModels, SpringKindTakesNoLengthAndTheOthersShare)
{
    mw::ModelDetail d = mw::initial_detail(4);
    d.rows[1].kind = "RCバネ";
    mw::kind_chosen(d, 2);
    EXPECT_EQ(d.rows[1].length, "0");
    for (int r : {0, 2, 3}) EXPECT_EQ(d.rows[std::size_t(r)].length, "0.333333") << r;
    // A second spring: the two others take halves; a non-spring choice
    // changes nothing.
    d.rows[3].kind = "木造バネ";
    mw::kind_chosen(d, 4);
    EXPECT_EQ(d.rows[0].length, "0.500000");
    d.rows[0].kind = "アナロジー";
    mw::kind_chosen(d, 1);
    EXPECT_EQ(d.rows[0].length, "0.500000");
    mw::AnyModelTable t;
    // The lengths are now 0.5, 0, 0.5 and 0, which sum to 1, so the detail passes the length check
    // although two elements have none.
    EXPECT_EQ(mw::store_model_detail(d, 1, t), "");
    // Springs only: no share to give, nothing divided by zero.
    mw::ModelDetail one = mw::initial_detail(1);
    one.rows[0].kind = "免震用せん断バネ";
    mw::kind_chosen(one, 1);
    EXPECT_EQ(one.rows[0].length, "0");
}

// The detail is stored and rebuilt from the slot, so texts, node references and output settings
// must all survive the conversion both ways.
TEST(AnyModels, StoredModelComesBackForAChange)
{
    mw::ModelDetail d = mw::initial_detail(3);
    d.rows[1].kind = "ファイバー";
    d.rows[2].dof[4] = "23";
    d.output_count = 2;
    d.output_elements = {2, 3, 0, 0, 0};
    d.serial = 1;
    mw::AnyModelTable t;
    ASSERT_EQ(mw::store_model_detail(d, 4, t), "");
    // The code is changed after the store, because the aim is the way back: an unknown code
    // becomes an empty kind text and the other rows still come back whole.
    t.models[3].kind[2] = 12;   // a code no kind has
    const mw::ModelDetail back = mw::detail_from_slot(t.models[3]);
    ASSERT_EQ(back.n, 3);
    EXPECT_EQ(back.rows[1].kind, "ファイバー");
    EXPECT_EQ(back.rows[2].kind, "");
    EXPECT_EQ(back.rows[0].length, "0.3333");
    EXPECT_EQ(back.rows[2].dof[4], "23");
    EXPECT_EQ(back.rows[3].dof[0], "-7");
    EXPECT_EQ(back.output_count, 2);
    EXPECT_EQ(back.output_elements[1], 3);
    EXPECT_EQ(back.serial, 1);
    // No elements: the sum of no lengths is not one.
    mw::ModelDetail none;
    none.rows.resize(1);
    EXPECT_EQ(mw::store_model_detail(none, 1, t), "!! 内部要素の長さの合計が１になっていません。");
}

// A cell counts as a number only if the whole text is one. Trailing blanks are allowed, but blank
// cells, trailing letters, values that overflow a double and nan are refused.
TEST(AnyModels, CellNumbersAreWholeTexts)
{
    struct Case {
        const char* text;
        bool number;
        double value;
    } cases[] = {
        {"0.00", true, 0.0}, {"-0", true, 0.0}, {"1.5  ", true, 1.5}, {"2e3", true, 2000.0},
        {"", false, 0}, {" ", false, 0}, {"   ", false, 0}, {"1.5x", false, 0}, {"abc", false, 0},
        {"1e999", false, 0}, {"nan", false, 0},
    };
    for (const Case& c : cases) {
        // Starting from -1, which no case expects, shows up an accepted cell whose value was never
        // written.
        double v = -1;
        EXPECT_EQ(mw::cell_number(c.text, v), c.number) << '"' << c.text << '"';
        if (c.number) {
            EXPECT_EQ(v, c.value) << c.text;
        }
    }
}

}  // namespace
