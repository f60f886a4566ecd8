// The case side of Shearmodel: the start-up check of the kinds Save writes
// (which creates nothing), the Save command's steps and messages, the
// file-name prompt, and the rewrite of the case control file, which keeps
// what other programs wrote into it meanwhile.
#include <gtest/gtest.h>

#include <filesystem>

#include "casehub/case_records.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"
#include "builderkit/core/shear_save.h"
#include "builderkit/tests/shear_fixture.h"

namespace {

namespace fs = std::filesystem;
using testkit::read_file;
using testkit::write_file;

std::vector<std::string> records_of(const fs::path& ctl)
{
    std::vector<std::string> r;
    EXPECT_TRUE(casehub::read_case_control_file(ctl.string(), r).result.ok());
    return r;
}

const std::string* record_of(const std::vector<std::string>& records, const std::string& kind)
{
    for (const std::string& r : records)
        if (r.substr(5, 6) == text::fixed(kind, 6)) return &r;
    return nullptr;
}

TEST(StartupCheck, ListsEachClassAndCreatesNoFile)
{
    const fs::path dir = testkit::scratch();
    // info write-protected, struct read-protected, mass in a missing folder,
    // the others absent from the case (write flag -1: class 1).
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat", 1, 0}, {"struct", "struct.dat", 0, 1}, {"mass", "none/mass.dat"},
              {"sload1", "sload1.dat"}, {"sload2", "sload2.dat"}, {"dload1", "dload1.dat"},
              {"romodl", "romodl.dat"}, {"fiberm", "fiberm.dat"}});
    const casehub::Session s = smfix::load_case(handoff);
    const sm::ProjectFileCheck check = sm::CheckProjectFiles(s);
    EXPECT_EQ(check.classes, 3);
    const std::string head = "書き込み禁止：[info  ]\n読み取り禁止：[struct]\nファイル名：[mass  ]\n\n以上のファイルは保存出来ません。";
    EXPECT_EQ(check.message.substr(0, head.size()), head);
    EXPECT_NE(check.message.find("\n    ﾌｧｲﾙ名を確認して下さい。"), std::string::npos);
    for (const char* f : {"info.dat", "struct.dat", "sload1.dat", "romodl.dat", "fiberm.dat"})
        EXPECT_FALSE(fs::exists(dir / f)) << f;
    EXPECT_EQ(sm::CHECK_KIND_FILE_ACCESS(s, sm::KIND_SLOAD1), 0);

    const casehub::Session all = smfix::load_case(smfix::write_case(
        testkit::scratch(), {{"info", "i"}, {"struct", "s"}, {"mass", "m"}, {"sload1", "a"}, {"sload2", "b"},
                             {"dload1", "c"}, {"romodl", "r"}, {"fiberm", "f"}}));
    EXPECT_EQ(sm::CheckProjectFiles(all).classes, 0);
    EXPECT_EQ(sm::CheckProjectFiles(all).message, "");
}

// The advice after the lists, whole: Shearmodel's names the case manager's
// shape and presentation control screens, Planemodel's its file check
// screens alone; the other two pieces are the same.
TEST(StartupCheck, EachBuilderWordsItsAdviceItsOwnWay)
{
    const casehub::Session s = smfix::load_case(smfix::write_case(
        testkit::scratch(), {{"info", "i", 1, 0}, {"struct", "s"}, {"mass", "m"}, {"sload1", "a"}, {"sload2", "b"},
                             {"dload1", "c"}, {"romodl", "r"}, {"fiberm", "f"}}));
    const std::string head = "書き込み禁止：[info  ]\n\n以上のファイルは保存出来ません。\n但し、それ以外のファイルは保存出来ます。"
                             "\n保存可能にするには、\n\n  書き込み禁止\n    [VARDO]で\n         [I/Oﾃﾞｰﾀ]->"
                             "\n           [ﾌｧｲﾙの入出力ﾁｪｯｸ]";
    const std::string tail = "\n\n  読み取り禁止\n    ﾌｧｲﾙの属性で[読み込み可能にする]にﾁｪｯｸを付けて下さい。"
                             "\n\n  ファイル名\n    ﾌｧｲﾙ名を確認して下さい。";
    struct Case { sm::CheckAdvice advice; const char* middle; };
    const Case cases[] = {
        {sm::CheckAdvice::ShearBuilder, "\n             [形状ﾌｧｲﾙ]\n             [ﾌﾟﾚｾﾞﾝﾃｰｼｮﾝｺﾝﾄﾛｰﾙﾌｧｲﾙ]"
                                        "\n    の画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。"},
        {sm::CheckAdvice::PlaneEditor, "\n    の各画面で[書き込み可能にする]にﾁｪｯｸを付けて下さい。"},
    };
    for (const Case& c : cases) {
        const sm::ProjectFileCheck check = sm::CheckProjectFiles(s, c.advice);
        EXPECT_EQ(check.classes, 1);
        EXPECT_EQ(check.message, head + c.middle + tail);
    }
}

TEST(Startup, AMissingCaseIsReportedNamingTheFile)
{
    const fs::path dir = testkit::scratch();
    const std::string handoff = smfix::write_case(dir);
    fs::remove(dir / "case.ctl");
    casehub::Session s;
    std::array<int, 100> a{}, b{};
    a.fill(7);
    int mode = 0, type = 0;
    std::string title, message;
    sm::READ_SYSTEM_FILE_SM(s, a, b, mode, title, type, message, handoff);
    EXPECT_EQ(mode, -1);
    EXPECT_NE(message.find("case.ctl"), std::string::npos);
    EXPECT_EQ(a[0], 7);   // the caller's flags stay as they were
    EXPECT_EQ(title, std::string(60, ' '));
}

// The one message of a Save: its lines in order, nothing for no lines.
TEST(Save, OneMessageALinePerStep)
{
    sm::SaveOutcome out;
    EXPECT_EQ(sm::save_message(out), "");
    out.messages = {"インフォメーション 書き込み完了", "形状データ 書き込み禁止", "a: b"};
    EXPECT_EQ(sm::save_message(out), "インフォメーション 書き込み完了\n形状データ 書き込み禁止\na: b");
}

TEST(Save, NoModelWritesNothing)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    const std::string before = read_file(dir / "case.ctl");
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, sm::BuilderModel{}, sm::ShearModelInput{}, {});
    EXPECT_FALSE(out.saved);
    EXPECT_EQ(out.messages, std::vector<std::string>{"データがありません"});
    EXPECT_EQ(sm::save_message(out), "データがありません");
    EXPECT_EQ(read_file(dir / "case.ctl"), before);
    EXPECT_FALSE(fs::exists(dir / "struct.dat"));
}

// Every step's message in order; no spring of rule 11/12 gives no romodl
// message; a load file of an earlier Save is rewritten with no load in it;
// each written kind stamped in the case control file, and a record that
// another program added after start-up kept.
TEST(Save, StepsMessagesStampsAndTheCaseControlFileReReadBeforeTheRewrite)
{
    const fs::path dir = testkit::scratch();
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b;
    smfix::enter(b, {300.0f, 300.0f}, {10.0f, 10.0f}, {1.0f, 1.0f});
    smfix::generate(b);
    write_file(dir / "dload1.dat", "      1\n      2  1.0 0 0 0 0 0\n");
    // Another program adds a kind and changes a description meanwhile.
    std::vector<std::string> records = records_of(dir / "case.ctl");
    std::string r = casehub::make_kind_record("dcontl", "dcontl.dat");
    casehub::set_record_entry(r, "dcontl.dat", 1, 1, "by another program");
    records.push_back(r);
    ASSERT_TRUE(casehub::write_case_control_file((dir / "case.ctl").string(), records).ok());

    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {});
    const std::vector<std::string> expected = {"インフォメーション 書き込み完了", "形状データ 書き込み完了",
                                               "質量データ 書き込み完了", "静的荷重No.1 書き込み完了",
                                               "静的荷重No.2 書き込み完了", "動的荷重No.1 書き込み完了"};
    EXPECT_EQ(out.messages, expected);
    EXPECT_EQ(read_file(dir / "dload1.dat"), "      0\n");
    EXPECT_FALSE(fs::exists(dir / "romodl.dat"));
    const std::vector<std::string> after = records_of(dir / "case.ctl");
    const std::string* dcontl = record_of(after, "dcontl");
    ASSERT_NE(dcontl, nullptr);
    EXPECT_EQ(text::rtrim(dcontl->substr(66, 20)), "by another program");
    const std::string stamp = casehub::date_time_stamp().substr(0, 8);
    for (const char* kind : {"info", "struct", "mass", "sload1", "dload1"}) {
        const std::string* rec = record_of(after, kind);
        ASSERT_NE(rec, nullptr) << kind;
        EXPECT_EQ(rec->substr(66, 8), stamp) << kind;
    }
    EXPECT_EQ(record_of(after, "romodl")->substr(66, 18), "------------------");
}

// The write flag of mass off: the prompt is asked for it (and for the
// kinds the case does not list); a name
// given writes the file under it and the case lists it, writable. A
// refused prompt ends the step with "書き込み禁止".
TEST(Save, TheFileNamePromptStoresANewNameForAProtectedKind)
{
    const fs::path dir = testkit::scratch();
    const std::string handoff = smfix::write_case(
        dir, {{"info", "info.dat"}, {"struct", "struct.dat"}, {"mass", "mass.dat", 1, 0},
              {"sload1", "sload1.dat", 1, 0}});
    casehub::Session s = smfix::load_case(handoff);
    smfix::Building b = smfix::golden_building();
    std::vector<int> asked;
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, [&](int kind) {
        asked.push_back(kind);
        if (kind != sm::KIND_MASS) return false;
        const sm::NameResult blank = sm::store_new_file_name(s, kind, "");
        EXPECT_EQ(blank.result, 1);
        EXPECT_STREQ(blank.message, " Error!!. file name is blank.");
        return sm::store_new_file_name(s, kind, "mass2.dat").result == 0;
    });
    EXPECT_EQ(asked, (std::vector<int>{sm::KIND_ROMODL, sm::KIND_MASS, sm::KIND_SLOAD1}));
    EXPECT_EQ(read_file(dir / "mass2.dat"), read_file(fs::path(VARDO_TEST_DATA) / "golden" / "mass.dat"));
    ASSERT_GE(out.messages.size(), 4u);
    EXPECT_EQ(out.messages[2], "R-O,修正Bi 書き込み禁止");   // absent from this case
    EXPECT_EQ(out.messages[3], "質量データ 書き込み完了");
    EXPECT_EQ(out.messages[4], "静的荷重No.1 書き込み禁止");
    const std::vector<std::string> after = records_of(dir / "case.ctl");
    const std::string* mass = record_of(after, "mass");
    ASSERT_NE(mass, nullptr);
    EXPECT_EQ(text::rtrim(mass->substr(13, 50)), "mass2.dat");
    EXPECT_EQ((*mass)[65], ' ');
}

// A case folder of more than 300 characters, past the old 256-character
// buffers: Save writes the golden building there whole and stamps the case.
TEST(Save, ACaseFolderPastTwoHundredFiftySixCharactersIsWrittenWhole)
{
    fs::path dir = testkit::scratch();
    for (const char c : {'a', 'b', 'c'}) dir /= std::string(100, c);
    fs::create_directories(dir);
    ASSERT_GT(dir.string().size(), 300u);
    casehub::Session s = smfix::load_case(smfix::write_case(dir));
    smfix::Building b = smfix::golden_building();
    const sm::SaveOutcome out = sm::SAVE_SHEAR_MODEL(s, b.model, b.in, {});
    EXPECT_TRUE(out.saved);
    for (const char* f : {"info.dat", "struct.dat", "mass.dat", "sload1.dat"})
        EXPECT_EQ(read_file(dir / f), read_file(fs::path(VARDO_TEST_DATA) / "golden" / f)) << f;
    const std::vector<std::string> after = records_of(dir / "case.ctl");
    const std::string* info = record_of(after, "info");
    ASSERT_NE(info, nullptr);
    EXPECT_EQ(info->substr(66, 8), casehub::date_time_stamp().substr(0, 8));
}

}  // namespace
