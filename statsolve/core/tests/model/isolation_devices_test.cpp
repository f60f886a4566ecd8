/*
 * Writes small fixed-format input files, loads a case that names them and checks what
 * READ_MENSIN_STATIC stores, returns and logs. One table of files drives the header defaults, the
 * active lists and the refused counts, and a second drives the opening of the file and its log
 * text. Each row resets the shared state and writes its data file before load_case, and only then
 * calls the reader.
 */
#include "statsolve/core/model/isolation_devices.h"

#include "structure/tests/control/stat_fixture.h"

using namespace statfix;

namespace {

// One device of `items` item records with the given item integers.
std::string device(const std::vector<int>& item_integers)
{
    std::string s = recio::format("(2I10)", static_cast<int>(item_integers.size()), 7) + "\n";
    s += text::fixed("device", 30) + "\n";
    // The seven reals equal their own positions, so a value read back from the wrong column shows
    // at once.
    for (int k : item_integers)
        s += recio::format("(I4,7E14.6)", k, 1.0, 2.0, 3.0, 4.0, 5.0, 6.0, 7.0) + "\n";
    return s;
}

}  // namespace

struct IsolationDevices : StatTest {};

TEST_F(IsolationDevices, HeaderDefaultsActiveListsAndRefusedCounts)
{
    struct Row { const char* what; std::string file; int err; float header_real; int header2; };
    // The second header integer is fixed at 3; the log check further down looks for its own
    // header's 3 beside the device count.
    auto head = [](int devices, float r, int i2) {
        return recio::format("(2I10,F10.5,I10)", devices, 3, r, i2) + "\n" + text::fixed("title", 50) + "\n";
    };
    // A zero real and a zero switch become 0.13 and 1, while nonzero ones are kept. The 21-device
    // file ends after its title yet expects 4, not the 3 of a short file, so the count must be
    // refused before any device is read.
    const Row rows[] = {
        {"defaults", head(2, 0.0f, 0) + device({0, 0, 5, 0}) + device({9}), 0, 0.13f, 1},
        {"kept", head(1, 0.05f, 4) + device({1, 2}), 0, 0.05f, 4},
        {"too many devices", head(21, 0.05f, 4), 4, 0.0f, 0},
        {"too many items", head(1, 0.05f, 4) + device(std::vector<int>(16, 1)), 4, 0.0f, 0},
        {"short", head(1, 0.05f, 4) + recio::format("(2I10)", 2, 0) + "\n", 3, 0.0f, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        statfix::reset_all();
        const fs::path dir = scratch();
        write_file(dir / "mensin.dat", r.file);
        ASSERT_EQ(load_case(write_case_control(dir, {{"mensin", "mensin.dat"}})), 0);
        statsolve::IsolationDeviceSet set;
        int err = 0;
        statsolve::READ_MENSIN_STATIC(set, err);
        EXPECT_EQ(err, r.err);
        // Unit 5 must be closed again on failure as well as on success.
        EXPECT_FALSE(recio::opened(5));
        if (err != 0) {
            EXPECT_EQ(set.device_count, 0);
            continue;
        }
        EXPECT_EQ(set.header_real, r.header_real);
        EXPECT_EQ(set.header_switch, r.header2);
        // Only the first row has two devices. Its integers 0, 0, 5, 0 give active items 1 and 3,
        // so a nonzero integer is not the only way to be listed.
        if (set.device_count == 2) {
            EXPECT_EQ(set.active_count(1), 2);
            EXPECT_EQ(set.active_list(1, 1), 1);
            EXPECT_EQ(set.active_list(1, 2), 3);
            EXPECT_EQ(set.active_count(2), 1);
            // Item 4 is not in the active list, yet its seventh real is still stored.
            EXPECT_EQ(set.entry_value(7, 1, 4), 7.0);
        }
    }
    // The static run's open: the file named in the static log's form, the
    // device count after it; a case that does not list the kind, error 1.
    struct Open { const char* what; std::vector<Entry> entries; int err; };
    const Open opens[] = {
        {"listed", {{"mensin", "mensin.dat"}}, 0},
        {"not listed", {{"struct", "struct.dat"}}, 1},
    };
    for (const Open& o : opens) {
        SCOPED_TRACE(o.what);
        statfix::reset_all();
        const fs::path dir = scratch();
        // A device count of 0 is valid input, so no device records follow the title.
        write_file(dir / "mensin.dat", recio::format("(2I10,F10.5,I10)", 0, 3, 0.05f, 4) + "\n" +
                                           text::fixed("title", 50) + "\n");
        ASSERT_EQ(load_case(write_case_control(dir, o.entries)), 0);
        LogCapture log(dir);
        statsolve::IsolationDeviceSet set;
        int err = 0;
        statsolve::READ_MENSIN_STATIC(set, err);
        EXPECT_EQ(err, o.err);
        const std::string text = log.text();
        // The dynamic solver's heading of an open is not the static log's.
        EXPECT_EQ(text.find("ファイルをオープンします。"), std::string::npos) << text;
        if (o.err == 0) {
            EXPECT_NE(text.find("--  Now this file was opened."), std::string::npos) << text;
            EXPECT_NE(text.find(" 免震要素数   0   3"), std::string::npos) << text;
        }
    }

    statsolve::IsolationDeviceSet set;
    int err = 5;   // a failure before the call: nothing is read
    statsolve::READ_MENSIN_STATIC(set, err);
    EXPECT_EQ(err, 5);
    EXPECT_EQ(set.device_count, 0);
}
