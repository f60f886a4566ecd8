// modelwork/app/logic/reference_db.h, namespace mw::app
// The reference database: the catalogues of steel sections, materials,
// bars, hysteresis and spring kinds and timber data that the section,
// material and member-model dialogs read. An SQLite file beside the
// program or installed with the suite, created from the schema kept with
// the program's sources (modelwork/app/data/reference_db.sql) when there is
// none, and read whole at start-up. Texts are CP932 here and UTF-8 in the
// database.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace mw::app {

// One catalogue: its column names and its rows, each value as text ("" for
// none), in the order of its "ID".
struct CatalogueTable {
    std::string name;
    std::vector<std::string> columns;
    std::vector<std::vector<std::string>> rows;
};

struct Catalogues {
    std::vector<CatalogueTable> tables;   // in the order of catalogue_names()
    std::string source;                   // the database file, or ":memory:"
    const CatalogueTable* find(std::string_view name) const;
};

// The names of the catalogue tables the dialogs read.
std::span<const char* const> catalogue_names();

// The schema, as SQL text in UTF-8.
const char* reference_schema();

// Where the program reads "vardo_db.sqlite", for a program in `folder`
// (CP932): beside it when one lies there (the build's, or a copy kept with
// the programs), else the one installed with the suite under the prefix,
// `folder`/../share/vardo; with neither, beside the program, where it is
// made.
std::string reference_db_path(const std::string& folder);
// The same for the running program.
std::string reference_db_path();

// Reads every catalogue of the database at `path`, an existing file first
// brought up to the schema where it can be written: the catalogues and
// columns it lacks are added, its empty catalogues get the schema's rows,
// and nothing it holds is changed or removed. A missing file is
// created from the schema (written under a temporary name and renamed, so
// that no half-made database is left); where it cannot be written the
// catalogues come from the schema in memory, empty. status 0 read; 1 the
// file is not a database or lacks a catalogue: `out` is empty and
// `message` says why.
int read_catalogues(const std::string& path, Catalogues& out, std::string& message);

}  // namespace mw::app
