// modelwork/app/logic/reference_db.cpp, namespace mw::app
#include "modelwork/app/logic/reference_db.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

#include <sqlite3.h>
#include <unistd.h>

#include "platform/sys/sys.h"
#include "platform/text/text.h"

namespace mw::app {

namespace {

const char* const NAMES[] = {
    "断面　Ｈ形鋼", "断面　角型鋼管", "断面　鋼管", "履歴モデルタイプ", "材料　鉄", "材料　コンクリート",
    "材料　鉄筋", "モデル", "任意モデル要素名", "鉄筋　異形鉄筋", "鉄筋　丸鋼", "バネ履歴名", "バネの向き",
    "木質　樹種", "木造PA", "木造PB", "木造PC", "木造PD", "木造PE", "木造PF", "木造PG", "木造PH",
    "木造P板I", "木造P板J", "木造P板K", "木造　パネル寸法", "木造　パネル種類", "木造　パネル釘種類",
    "木質　鋼板添板釘径", "木質　鋼板添板釘小すべり係数", "木質　鋼板添板釘中すべり係数",
    "木質　鋼板添板釘大すべり係数", "木質　引き寄せ金物", "木質　最大　すべり係数", "木質　大　すべり係数",
    "木質　中　すべり係数", "木質　小　すべり係数", "木質　最小　すべり係数",
};

const char8_t SCHEMA[] =
#include "modelwork/app/reference_schema.inc"
    ;

struct Closer {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
using Db = std::unique_ptr<sqlite3, Closer>;

Db open(const std::string& utf8_path, int flags)
{
    sqlite3* db = nullptr;
    const int rc = sqlite3_open_v2(utf8_path.c_str(), &db, flags, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_close(db);
        return nullptr;
    }
    return Db(db);
}

bool run_schema(sqlite3* db) { return sqlite3_exec(db, reference_schema(), nullptr, nullptr, nullptr) == SQLITE_OK; }

// Makes the database at `path` from the schema: built under a temporary
// name beside it and renamed into place when complete.
bool create(const std::filesystem::path& path)
{
    std::filesystem::path temp = path;
    temp += ".new" + std::to_string(::getpid());   // two programs starting at once make one each
    std::error_code ec;
    std::filesystem::remove(temp, ec);
    {
        Db db = open(temp.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
        if (!db || !run_schema(db.get())) {
            db.reset();
            std::filesystem::remove(temp, ec);
            return false;
        }
    }
    std::filesystem::rename(temp, path, ec);
    if (ec) std::filesystem::remove(temp, ec);
    return !ec;
}

std::string cp932_of(const unsigned char* utf8)
{
    if (!utf8) return {};
    const std::string s(reinterpret_cast<const char*>(utf8));
    return text::from_utf8(s).value_or(s);
}

bool read_table(sqlite3* db, const char* name, CatalogueTable& t, std::string& message)
{
    t.name = name;
    const std::string sql = "SELECT * FROM \"" + text::to_utf8(name) + "\" ORDER BY \"ID\"";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        message = std::string("!! 参照データベースに表がありません：") + name;
        sqlite3_finalize(raw);
        return false;
    }
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> st(raw, sqlite3_finalize);
    const int n = sqlite3_column_count(raw);
    for (int c = 0; c < n; ++c) t.columns.push_back(cp932_of(reinterpret_cast<const unsigned char*>(sqlite3_column_name(raw, c))));
    int rc = 0;
    while ((rc = sqlite3_step(raw)) == SQLITE_ROW) {
        std::vector<std::string> row;
        for (int c = 0; c < n; ++c) row.push_back(cp932_of(sqlite3_column_text(raw, c)));
        t.rows.push_back(std::move(row));
    }
    if (rc != SQLITE_DONE) {
        message = std::string("!! 参照データベースを読み込めません：") + name;
        return false;
    }
    return true;
}

}  // namespace

const CatalogueTable* Catalogues::find(std::string_view name) const
{
    for (const CatalogueTable& t : tables)
        if (t.name == name) return &t;
    return nullptr;
}

std::span<const char* const> catalogue_names() { return NAMES; }

const char* reference_schema() { return reinterpret_cast<const char*>(SCHEMA); }

std::string reference_db_path() { return sys::join_path(sys::executable_folder(), "vardo_db.sqlite"); }

int read_catalogues(const std::string& path, Catalogues& out, std::string& message)
{
    out = Catalogues{};
    message.clear();
    const std::filesystem::path file(text::os_path(path));
    std::error_code ec;
    Db db;
    if (std::filesystem::exists(file, ec) || create(file)) {
        db = open(file.string(), SQLITE_OPEN_READONLY);
        out.source = path;
    }
    if (!db) {
        // Where nothing can be written the dialogs still find every
        // catalogue, empty.
        db = open(":memory:", SQLITE_OPEN_READWRITE);
        if (!db || !run_schema(db.get())) {
            message = "!! 参照データベースを作成できません。";
            return 1;
        }
        out.source = ":memory:";
    }
    Catalogues read;
    read.source = out.source;
    for (const char* name : NAMES) {
        CatalogueTable t;
        if (!read_table(db.get(), name, t, message)) {
            message += "\n" + path;
            return 1;
        }
        read.tables.push_back(std::move(t));
    }
    out = std::move(read);
    return 0;
}

}  // namespace mw::app
