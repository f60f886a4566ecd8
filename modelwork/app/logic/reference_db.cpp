// modelwork/app/logic/reference_db.cpp, namespace mw::app
#include "modelwork/app/logic/reference_db.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The names of a table's columns, with their declared types, in order; empty
// when the table does not exist.
std::vector<std::pair<std::string, std::string>> columns_of(sqlite3* db, const std::string& schema,
                                                            const std::string& table)
{
    std::vector<std::pair<std::string, std::string>> out;
    const std::string sql = "PRAGMA " + schema + ".table_info(\"" + table + "\")";
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, sql.c_str(), -1, &raw, nullptr) != SQLITE_OK) {
        sqlite3_finalize(raw);
        return out;
    }
    while (sqlite3_step(raw) == SQLITE_ROW) {
        const auto* name = reinterpret_cast<const char*>(sqlite3_column_text(raw, 1));
        const auto* type = reinterpret_cast<const char*>(sqlite3_column_text(raw, 2));
        out.emplace_back(name ? name : "", type ? type : "");
    }
    sqlite3_finalize(raw);
    return out;
}

std::string quoted(const std::string& name) { return "\"" + name + "\""; }

bool exec(sqlite3* db, const std::string& sql) { return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK; }

// Brings the database at `path` up to the schema in one transaction: a
// catalogue it lacks, or holds without rows, gets the schema's rows; a
// column it lacks is added, filled for the rows that are the schema's own
// (same ID and name). Nothing it holds is changed, and a catalogue with
// rows gets none. A file that cannot be written is read as it is.
void upgrade(const std::filesystem::path& path)
{
    Db db = open(":memory:", SQLITE_OPEN_READWRITE);
    if (!db || !run_schema(db.get())) return;
    sqlite3_stmt* attach = nullptr;
    const std::string file = path.string();
    bool attached = sqlite3_prepare_v2(db.get(), "ATTACH DATABASE ? AS f", -1, &attach, nullptr) == SQLITE_OK &&
                    sqlite3_bind_text(attach, 1, file.c_str(), -1, SQLITE_TRANSIENT) == SQLITE_OK &&
                    sqlite3_step(attach) == SQLITE_DONE;
    sqlite3_finalize(attach);
    if (!attached) return;
    // A read-only file refuses the first write, and the transaction goes.
    if (!exec(db.get(), "BEGIN IMMEDIATE")) return;
    bool ok = true;
    const std::string name = quoted(text::to_utf8("名称"));
    for (const char* cp932 : NAMES) {
        const std::string t = text::to_utf8(cp932);
        const auto shipped = columns_of(db.get(), "main", t);
        const auto held = columns_of(db.get(), "f", t);
        std::string names;
        for (const auto& [c, type] : shipped) names += (names.empty() ? "" : ", ") + quoted(c);
        if (held.empty()) {
            std::string create;
            sqlite3_stmt* raw = nullptr;
            if (sqlite3_prepare_v2(db.get(), "SELECT sql FROM main.sqlite_master WHERE type = 'table' AND name = ?", -1, &raw,
                                   nullptr) == SQLITE_OK) {
                sqlite3_bind_text(raw, 1, t.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(raw) == SQLITE_ROW) {
                    const std::string sql = reinterpret_cast<const char*>(sqlite3_column_text(raw, 0));
                    const std::size_t open_paren = sql.find('(');
                    if (open_paren != std::string::npos) create = "CREATE TABLE f." + quoted(t) + " " + sql.substr(open_paren);
                }
            }
            sqlite3_finalize(raw);
            ok = ok && !create.empty() && exec(db.get(), create);
        } else {
            for (const auto& [c, type] : shipped) {
                bool have = false;
                for (const auto& h : held) have = have || h.first == c;
                if (have) continue;
                ok = ok && exec(db.get(), "ALTER TABLE f." + quoted(t) + " ADD COLUMN " + quoted(c) + " " + type);
                ok = ok && exec(db.get(), "UPDATE f." + quoted(t) + " SET " + quoted(c) + " = (SELECT s." + quoted(c) +
                                              " FROM main." + quoted(t) + " AS s WHERE s.\"ID\" = " + quoted(t) +
                                              ".\"ID\" AND s." + name + " = " + quoted(t) + "." + name + ")");
            }
        }
        // A catalogue that holds rows is the user's: none is added to it,
        // so that a row deleted there stays deleted.
        bool empty = true;
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db.get(), ("SELECT 1 FROM f." + quoted(t) + " LIMIT 1").c_str(), -1, &count, nullptr) ==
            SQLITE_OK)
            empty = sqlite3_step(count) != SQLITE_ROW;
        sqlite3_finalize(count);
        if (empty)
            ok = ok && exec(db.get(), "INSERT OR IGNORE INTO f." + quoted(t) + " (" + names + ") SELECT " + names +
                                          " FROM main." + quoted(t));
        if (!ok) break;
    }
    exec(db.get(), ok ? "COMMIT" : "ROLLBACK");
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
        // A file that is no database, or one that is damaged, says so;
        // else the catalogue is what it lacks.
        const int code = sqlite3_errcode(db);
        if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT)
            message = "!! 参照データベースのファイルが壊れているか、データベースではありません。";
        else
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

std::string reference_db_path(const std::string& folder)
{
    const char* const name = "vardo_db.sqlite";
    const std::string beside = sys::join_path(folder, name);
    std::error_code ec;
    if (std::filesystem::is_regular_file(text::os_path(beside), ec)) return beside;
    // The programs installed in <prefix>/bin, their data in <prefix>/share/vardo.
    std::filesystem::path bin = std::filesystem::path(text::os_path(folder)).lexically_normal();
    if (!bin.has_filename()) bin = bin.parent_path();   // a folder given with its separator
    const std::filesystem::path prefix = bin.parent_path();
    const std::string shared = (prefix / "share" / "vardo" / name).string();
    if (std::filesystem::is_regular_file(shared, ec)) return text::from_utf8(shared).value_or(shared);
    return beside;
}

std::string reference_db_path()
{
    const std::string folder = sys::executable_folder();   // UTF-8, as the system gives it
    return reference_db_path(text::from_utf8(folder).value_or(folder));
}

int read_catalogues(const std::string& path, Catalogues& out, std::string& message)
{
    out = Catalogues{};
    message.clear();
    const std::filesystem::path file(text::os_path(path));
    std::error_code ec;
    Db db;
    const bool existed = std::filesystem::exists(file, ec);
    if (existed) upgrade(file);
    if (existed || create(file)) {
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
