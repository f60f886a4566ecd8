// modelwork/app/ui/store_commands.cpp, namespace mw::app
#include "modelwork/app/ui/store_commands.h"

#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "modelwork/app/logic/commands.h"
#include "modelwork/app/logic/reference_db.h"
#include "modelwork/app/ui/dialogs/element_dialogs.h"
#include "modelwork/app/ui/dialogs/external_dialogs.h"
#include "modelwork/app/ui/dialogs/file_output_dialog.h"
#include "modelwork/app/ui/dialogs/link_check_dialogs.h"
#include "modelwork/app/ui/dialogs/node_check_dialogs.h"
#include "modelwork/app/ui/member_commands.h"
#include "modelwork/app/ui/members/wood_shear_dialog.h"
#include "modelwork/app/ui/modelwork_view.h"
#include "modelwork/app/ui/program.h"
#include "modelwork/app/ui/sections/arb_section_dialogs.h"
#include "modelwork/app/ui/sections/element_registration.h"
#include "modelwork/app/ui/sections/member_replacement_dialog.h"
#include "modelwork/store/model_compaction.h"
#include "platform/ui/asker.h"

namespace mw::app {

// Turns the reference catalogues into the tables the dialogs take and binds the window's store
// commands to those dialogs. Most cells are found by their column's heading, so a reordered
// catalogue still reads, and a missing table leaves its list empty. The element registration
// handler builds the material and wood shear tables afresh on each run and lends them to the
// dialog. The handlers share the one store in Program, and the choices that must outlast a dialog
// sit behind shared pointers held by the handlers.
secdlg::MaterialCatalogue material_catalogue(const Catalogues& c)
{
    secdlg::MaterialCatalogue out;
    // Gives the index of the first heading equal to the name, or -1. The -1 is passed on
    // unchecked, since the readers below turn it into 0.
    auto column = [](const CatalogueTable& t, const char* name) {
        for (std::size_t k = 0; k < t.columns.size(); ++k)
            if (t.columns[k] == name) return int(k);
        return -1;
    };
    // A column of -1, a row shorter than the headings and a cell that does not start with a number
    // all read as 0, so a caller cannot tell them from a true 0.
    auto value = [](const std::vector<std::string>& row, int k) {
        return k >= 0 && std::size_t(k) < row.size() ? std::strtof(row[std::size_t(k)].c_str(), nullptr) : 0.0f;
    };
    // The strength's heading is a parameter because steel and concrete name it differently. One
    // entry is appended per catalogue row, blank cells included; the loops below that fill in
    // further values by row number depend on this.
    auto grades = [&](const char* table, const char* strength, std::vector<secdlg::MaterialGrade>& into) {
        const CatalogueTable* t = c.find(table);
        if (!t) return;
        const int name = column(*t, "名称"), e = column(*t, "E"), g = column(*t, "G"), f = column(*t, strength);
        for (const auto& row : t->rows)
            into.push_back({name >= 0 ? row[std::size_t(name)] : std::string(), value(row, e), value(row, g), value(row, f)});
    };
    // These two calls come before the blocks below, which add to the entries made here and would
    // find empty lists otherwise.
    grades("材料　鉄", "F", out.steel);
    grades("材料　コンクリート", "Fc", out.concrete);
    // The columns the section dialogs compute with: the steel's second
    // stiffness, the concrete's unconfined curve, modular ratio and
    // divisions, the bar grades and sizes.
    if (const CatalogueTable* t = c.find("材料　鉄")) {
        // Row r of the table and out.steel[r] are the same grade, because grades() kept the rows'
        // order.
        const int e2 = column(*t, "E2_1");
        for (std::size_t r = 0; r < t->rows.size() && r < out.steel.size(); ++r) out.steel[r].e2 = value(t->rows[r], e2);
    }
    if (const CatalogueTable* t = c.find("材料　コンクリート")) {
        // The order here is the index into k used below: k[0] to k[7] feed the curve, k[8] the
        // extra value, k[9] the modular ratio, k[10] and k[11] the divisions in z and y. A heading
        // inserted in the middle shifts those after it.
        const char* const names[12] = {"AK2", "AK3", "AK4", "Q1", "Q2", "Q3", "Q4", "Q5", "付加値", "ヤング係数比", "分割数z", "分割数y"};
        int k[12];
        for (int i = 0; i < 12; ++i) k[i] = column(*t, names[i]);
        for (std::size_t r = 0; r < t->rows.size() && r < out.concrete.size(); ++r) {
            const auto& row = t->rows[r];
            secdlg::MaterialGrade& g = out.concrete[r];
            ConcreteModelParams& m = g.curve;
            // The curve's first value has no heading in the list above: it is the E that grades()
            // has already read.
            m.ak1 = g.e;
            m.ak2 = value(row, k[0]);
            m.ak3 = value(row, k[1]);
            m.ak4 = value(row, k[2]);
            m.q1 = value(row, k[3]);
            m.q2 = value(row, k[4]);
            m.q3 = value(row, k[5]);
            m.q4 = value(row, k[6]);
            m.q5 = value(row, k[7]);
            g.extra = value(row, k[8]);
            // The cast cuts the fraction off, so a cell of 15.8 gives 15.
            g.modular_ratio = int(value(row, k[9]));
            g.div_z = value(row, k[10]);
            g.div_y = value(row, k[11]);
        }
    }
    if (const CatalogueTable* t = c.find("材料　鉄筋")) {
        // The bars carry more values than a MaterialGrade, so they are read here and not through
        // grades(). The heading F supplies the yield strength, and a missing 種別 gives kind 0.
        const int name = column(*t, "名称"), e = column(*t, "E"), g = column(*t, "G"), e2 = column(*t, "E2"),
                  fy = column(*t, "F"), kind = column(*t, "種別");
        for (const auto& row : t->rows)
            out.rebar.push_back({name >= 0 ? row[std::size_t(name)] : std::string(), value(row, e), value(row, g),
                                 value(row, e2), value(row, fy), int(value(row, kind))});
    }
    // Deformed and round bars share this reader. The area is passed on as the catalogue has it,
    // with no change of unit.
    auto bars = [&](const char* table, std::vector<secdlg::BarSize>& into) {
        const CatalogueTable* t = c.find(table);
        if (!t) return;
        const int name = column(*t, "名称"), area = column(*t, "断面積");
        for (const auto& row : t->rows)
            into.push_back({name >= 0 ? row[std::size_t(name)] : std::string(), value(row, area)});
    };
    if (const CatalogueTable* t = c.find("木質　樹種")) {
        const int name = column(*t, "名称"), e = column(*t, "E"), fb = column(*t, "Fb");
        // Both lists run through the same three grades, so index g means one grade in each:
        // first[1] comes from Pt1級 and second[1] from Pc1級.
        const char* const pt[3] = {"Pt特級", "Pt1級", "Pt2級"};
        const char* const pc[3] = {"Pc特級", "Pc1級", "Pc2級"};
        for (const auto& row : t->rows) {
            secdlg::WoodSpecies w{name >= 0 ? row[std::size_t(name)] : std::string(), {}, value(row, fb)};
            w.row.modulus = value(row, e);
            for (int g = 0; g < 3; ++g) {
                w.row.first[g] = value(row, column(*t, pt[g]));
                w.row.second[g] = value(row, column(*t, pc[g]));
            }
            out.wood.push_back(w);
        }
    }
    // A catalogue's length in mm as the float nearest its value in cm, so
    // that 2.3 mm shows as 0.23 cm, not as the float quotient 0.22999999.
    auto cm = [](const std::vector<std::string>& row, int k) {
        // The division is done in double and rounded to float once, at the end. A missing column
        // or cell gives 0, as in value().
        return k >= 0 && std::size_t(k) < row.size() ? float(std::strtod(row[std::size_t(k)].c_str(), nullptr) / 10)
                                                     : 0.0f;
    };
    // The rolled sizes, their dimensions in mm in the catalogues, their
    // section values in cm units (a pipe's one I, Zp and As serve both axes).
    using ValueColumns = std::array<const char*, 8>;
    // b and divisions2 may be null for a shape that has no such column; they then become -1 and
    // read as 0. Null must not reach column(), which compares the name with the headings, so the
    // other names have to be given.
    auto sizes = [&](const char* table, const char* h, const char* b, const char* tw, const char* tf,
                     const ValueColumns& names, const char* divisions1, const char* divisions2,
                     std::vector<secdlg::SteelSize>& into) {
        const CatalogueTable* t = c.find(table);
        if (!t) return;
        const int name = column(*t, "名称"), kh = column(*t, h), kb = b ? column(*t, b) : -1, kw = column(*t, tw),
                  kf = column(*t, tf), rule = column(*t, "履歴番号"), d1 = column(*t, divisions1),
                  d2 = divisions2 ? column(*t, divisions2) : -1;
        std::array<int, 8> kv{};
        for (std::size_t k = 0; k < kv.size(); ++k) kv[k] = column(*t, names[k]);
        for (const auto& row : t->rows) {
            secdlg::SteelSize z(name >= 0 ? row[std::size_t(name)] : std::string(), cm(row, kh), cm(row, kb),
                                cm(row, kw), cm(row, kf));
            // The section values are handed over as the cell's own text, without a conversion to
            // float. Where the column or cell is missing, the entry stays as the constructor left
            // it.
            for (std::size_t k = 0; k < kv.size(); ++k)
                if (kv[k] >= 0 && std::size_t(kv[k]) < row.size()) z.values[k] = row[std::size_t(kv[k])];
            z.rule = value(row, rule);
            z.divisions1 = value(row, d1);
            z.divisions2 = value(row, d2);
            into.push_back(std::move(z));
        }
    };
    // A pipe has no breadth, and its one wall thickness serves as both web and flange: D 114.3 and
    // t 4.5 become 11.43, 0, 0.45 and 0.45 cm.
    sizes("断面　鋼管", "D", nullptr, "t", "t", {"A", "J", "I", "I", "Zp", "Zp", "As", "As"}, "分割数", nullptr, out.pipes);
    sizes("断面　角型鋼管", "D", "B", "t", "t", {"A", "J", "Ix", "Iy", "Zpx", "Zpy", "Asx", "Asy"}, "分割数1", "分割数2",
          out.boxes);
    // An H shape has separate web and flange thicknesses, t1 and t2, where the box above passes t
    // twice.
    sizes("断面　Ｈ形鋼", "H", "B", "t1", "t2", {"A", "J", "Ix", "Iy", "Zpx", "Zpy", "Asx", "Asy"}, "分割数1", "分割数2",
          out.h_shapes);
    bars("鉄筋　異形鉄筋", out.deformed);
    bars("鉄筋　丸鋼", out.round);
    if (const CatalogueTable* t = c.find("モデル")) {
        const int name = column(*t, "名称"), code = column(*t, "タイプ");
        for (const auto& row : t->rows)
            out.models.push_back({name >= 0 ? row[std::size_t(name)] : std::string(), int(value(row, code))});
    }
    return out;
}

namespace {

// The wood shear model's tables from the reference catalogues: the panel
// sizes and boards by name and the nailing tables of the sizes.
members_ui::WoodShearTables wood_shear_tables(const Catalogues& c)
{
    members_ui::WoodShearTables out;
    // A list stops at the first empty name.
    auto names = [&c](const char* table, std::vector<std::string>& into) {
        // The name is taken from position 1 and not by heading, so these two tables must keep
        // their name in the second column.
        const CatalogueTable* t = c.find(table);
        if (!t) return;
        for (const auto& row : t->rows) {
            // A row with fewer than two cells ends the list as well. Names a, b, an empty one and
            // c give a and b; c is not reached.
            if (row.size() < 2 || row[1].empty()) break;
            into.push_back(row[1]);
        }
    };
    names("木造　パネル寸法", out.panel_sizes);
    names("木造　パネル種類", out.panel_types);
    // The nail table as the dialog reads it: row 0 the heading; 2 the
    // nail, 9 the board's key, and the nail's values p3, p4, p5, p6, p8,
    // p10 in 3 to 6, 8 and 10 (slip modulus, yield and final slip, yield
    // strength, the board's shear modulus and thickness), "" where the
    // catalogue holds none.
    if (const CatalogueTable* t = c.find("木造　パネル釘種類")) {
        auto column = [t](const char* name) {
            for (std::size_t k = 0; k < t->columns.size(); ++k)
                if (t->columns[k] == name) return int(k);
            return -1;
        };
        // Each pair is the place in the dialog's row and the catalogue heading that fills it.
        // Places 0, 1 and 7 are not listed and stay empty.
        const std::pair<int, const char*> places[8] = {{2, "名称"},     {3, "すべり係数"}, {4, "降伏すべり"},
                                                       {5, "終局すべり"}, {6, "降伏耐力"},   {8, "板G"},
                                                       {9, "板"},       {10, "板厚"}};
        // The empty heading row shifts the nails by one: the catalogue's row 0 becomes nails[1].
        out.nails.assign(1, std::vector<std::string>(11));
        for (const auto& row : t->rows) {
            std::vector<std::string> r(11);
            for (const auto& [at, name] : places)
                if (const int k = column(name); k >= 0 && std::size_t(k) < row.size()) r[std::size_t(at)] = row[std::size_t(k)];
            out.nails.push_back(std::move(r));
        }
    }
    // The nailing tables as the dialog reads them: row 0 the heading, the
    // nailing's name in column 1 and its factors after it, as the
    // catalogue's rows stand (ID, 名称, 値1 ..).
    for (const char* name : {"木造PA", "木造PB", "木造PC", "木造PD", "木造PE", "木造PF", "木造PG", "木造PH", "木造P板I",
                             "木造P板J", "木造P板K"}) {
        const CatalogueTable* t = c.find(name);
        // A missing or empty table gets no entry at all, so the map holds no table that is a
        // heading alone.
        if (!t || t->rows.empty()) continue;
        // One empty row stands in for the heading, and the catalogue's first row follows at index
        // 1.
        WoodTableRows rows(1);
        rows.insert(rows.end(), t->rows.begin(), t->rows.end());
        out.nailing_tables[name] = std::move(rows);
    }
    return out;
}

}  // namespace

// The handlers keep references to view and p, so both must live as long as the map can run a
// command. They reach the store through p when they run, not when they are wired, and so work on
// whichever store p holds then.
void wire_store_commands(ModelworkView& view, Program& p)
{
    ui::CommandMap& c = view.commands();
    // Dialogs 271 and renumbering keep their last choice per window.
    auto deletion = std::make_shared<dialogs::GroupDeletionChoice>();
    // Each call of this function makes new choices, which gives every wired window its own. The
    // handlers hold the pointer by value, so the choice lives on after this function returns.
    auto renumber = std::make_shared<dialogs::RenumberChoice>();
    // Handlers must capture this by value, because the local object is gone once wiring ends. The
    // slot and the sender are asked for at each redraw.
    const auto redraw_all = [&p, &view] { InvalidateAllViews(p.views, view.slot(), p.sender()); };

    c.on(ui::ID_FILE_SAVE, [&p] {
        // Only a result of 0 counts as written; with any other the model is not noted as saved.
        if (dialogs::run_file_output(ui::asker(), p.model_case, *p.store).result == 0) note_model_written(p);
    });
    // The dialog's repairs delete records: the window shows what is left.
    c.on(ID_LINK_CHECK, [&p, &view] {
        dialogs::run_link_check(ui::asker(), *p.store, p.model_case.folder);
        view.invalidate();
    });
    c.on(ID_LOAD_CHECK, [&p, &view, redraw_all] {
        // A false result leaves before both redraws, so the windows stay as they are.
        if (!dialogs::run_node_check(ui::asker(), *p.store, p.display.NodeCheckItem)) return;
        view.invalidate();
        redraw_all();
    });
    // Deleted records go and every number follows; nothing is redrawn.
    c.on(ID_DATA_UPDATE, [&p] {
        // The message tells the user that the update of the structure and section data has
        // finished, so the compaction has to come first.
        COMPACT_MODEL_DATA(*p.store);
        ui::message_box(" !! 構造データ、断面データの更新を終了しました。", ui::MB_OK, "VARDO");
    });
    c.on(ID_RENUMBER, [&p, renumber, redraw_all] {
        if (dialogs::run_renumber(ui::asker(), *p.store, *renumber)) redraw_all();
    });
    // The element registration keeps the grades chosen per window.
    auto registration = std::make_shared<secdlg::MaterialChoice>();
    c.on(ID_ELEMENTS, [&p, registration, redraw_all] {
        // Both tables are locals of the handler and outlive the dialog, which is needed for
        // wood_shear since the context holds its address.
        const secdlg::MaterialCatalogue materials = material_catalogue(p.catalogues);
        const members_ui::WoodShearTables wood_shear = wood_shear_tables(p.catalogues);
        secdlg::ModelDialogContext context;
        context.model_case = &p.model_case;
        context.any_models = p.any_models.get();
        context.wood_shear = &wood_shear;
        // The result is stored in p whatever it is, and the windows are redrawn for IDOK alone.
        p.element_registration_result =
            secdlg::run_element_registration(ui::asker(), *p.store, materials, *registration, context);
        if (p.element_registration_result == ui::IDOK) redraw_all();
    });
    // The replacement keeps its filters per window.
    auto replacement = std::make_shared<secdlg::ReplacementChoice>();
    c.on(ID_GROUP_REPLACEMENT, [&p, replacement, redraw_all] {
        // No result is looked at here, so the windows are redrawn even when nothing was replaced.
        secdlg::run_member_replacement(ui::asker(), *p.store, *replacement);
        redraw_all();
    });
    c.on(ID_ARB_SECTIONS, [&p] { secdlg::run_arb_section_definitions(ui::asker(), *p.store); });
    c.on(ID_ELEMENT_LISTING, [&p] { dialogs::run_element_listing(ui::asker(), *p.store, p.model_case.folder); });
    c.on(ID_GROUP_DELETION, [&p, deletion, redraw_all] {
        // Zero counts as done and redraws too; a negative result alone skips it.
        if (dialogs::run_group_deletion(ui::asker(), *p.store, *deletion) >= 0) redraw_all();
    });

    // The reference is bound once, here, so p.external has to remain the same object while the
    // handlers exist.
    ExternalStructure& x = p.external;
    c.on(CMD_INPUT_EXTERNAL_CSV, [&x] { dialogs::run_input_external_csv(ui::asker(), x); });
    c.on(CMD_EXTERNAL_JOIN_DEFAULTS, [&x] { dialogs::run_join_defaults(ui::asker(), x); });
    c.on(CMD_EXTERNAL_REFERENCE, [&x, &p] { dialogs::run_reference_point(ui::asker(), x, *p.store); });
    c.on(CMD_JOIN_EXTERNAL, [&x, &p, redraw_all] {
        if (dialogs::run_join_external(ui::asker(), x, *p.store)) redraw_all();
    });
    c.on(CMD_CLEAR_EXTERNAL, [&x] { dialogs::run_clear_external(ui::asker(), x); });
    c.on(CMD_OUTPUT_STRUCT_CSV, [&p] { dialogs::run_output_struct_csv(ui::asker(), *p.store); });
    // Each command gets an update handler that works out afresh whether it is enabled. The id is
    // captured by value because the loop variable does not outlive its turn.
    for (int id : {CMD_INPUT_EXTERNAL_CSV, CMD_EXTERNAL_JOIN_DEFAULTS, CMD_EXTERNAL_REFERENCE, CMD_JOIN_EXTERNAL,
                   CMD_CLEAR_EXTERNAL, CMD_OUTPUT_STRUCT_CSV})
        c.on_update(id, [&x, &p, id](ui::CommandUI& u) { u.enabled = external_command_enabled(id, x, *p.store); });
    wire_member_commands(view, p);
}

}  // namespace mw::app
