// The reference database: made from its schema where there is none, every
// catalogue read in ID order, an existing file kept as it is, and a file
// that is no database refused with a message.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <sqlite3.h>

#include "modelwork/app/logic/reference_db.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace {

using namespace mw::app;
namespace fs = std::filesystem;

TEST(ReferenceDb, AMissingDatabaseIsMadeWithEveryCatalogue)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "vardo_db.sqlite").string();
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues(path, c, message), 0) << message;
    EXPECT_TRUE(fs::exists(path));
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);   // no temporary left
    EXPECT_EQ(c.source, path);
    ASSERT_EQ(c.tables.size(), catalogue_names().size());
    EXPECT_EQ(c.tables.size(), 38u);
    const CatalogueTable* h = c.find("断面　Ｈ形鋼");
    ASSERT_NE(h, nullptr);
    ASSERT_GE(h->columns.size(), 2u);
    EXPECT_EQ(h->columns[0], "ID");
    EXPECT_EQ(h->columns[1], "名称");
    EXPECT_TRUE(h->rows.empty());
    EXPECT_NE(c.find("木質　最小　すべり係数"), nullptr);
    EXPECT_EQ(c.find("木造PI"), nullptr);
}

// Rows entered into the file come back in ID order, names as CP932.
TEST(ReferenceDb, RowsAreReadInIdOrder)
{
    const fs::path dir = testkit::scratch();
    const std::string path = (dir / "vardo_db.sqlite").string();
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues(path, c, message), 0);
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    const std::string insert = text::to_utf8("INSERT INTO \"断面　鋼管\" VALUES (2, 'φ60.5', 60.5, 3.2, 5.76, 23.7, 7.84);"
                                             "INSERT INTO \"断面　鋼管\" VALUES (1, 'φ48.6', 48.6, 2.3, 3.345, 8.99, 3.70);");
    ASSERT_EQ(sqlite3_exec(db, insert.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
    sqlite3_close(db);

    ASSERT_EQ(read_catalogues(path, c, message), 0) << message;
    const CatalogueTable* pipes = c.find("断面　鋼管");
    ASSERT_NE(pipes, nullptr);
    ASSERT_EQ(pipes->rows.size(), 2u);
    EXPECT_EQ(pipes->rows[0][0], "1");
    EXPECT_EQ(pipes->rows[0][1], "φ48.6");
    EXPECT_EQ(pipes->rows[1][2], "60.5");
}

TEST(ReferenceDb, AFileThatIsNoDatabaseIsRefused)
{
    const fs::path dir = testkit::scratch();
    const fs::path path = dir / "vardo_db.sqlite";
    testkit::write_file(path, std::string(2048, 'x'));
    Catalogues c;
    std::string message;
    EXPECT_EQ(read_catalogues(path.string(), c, message), 1);
    EXPECT_NE(message, "");
    EXPECT_TRUE(c.tables.empty());
    EXPECT_EQ(testkit::read_file(path), std::string(2048, 'x'));   // left as it was
}

// Where the folder cannot be written the catalogues come from the schema.
TEST(ReferenceDb, AnUnwritableFolderGivesEmptyCataloguesInMemory)
{
    const fs::path dir = testkit::scratch() / "missing" / "folder";
    Catalogues c;
    std::string message;
    ASSERT_EQ(read_catalogues((dir / "vardo_db.sqlite").string(), c, message), 0) << message;
    EXPECT_EQ(c.source, ":memory:");
    EXPECT_EQ(c.tables.size(), catalogue_names().size());
    EXPECT_FALSE(fs::exists(dir));
}

}  // namespace
