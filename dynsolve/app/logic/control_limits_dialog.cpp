// dynsolve/app/logic/control_limits_dialog.cpp, namespace dyn::app
#include "dynsolve/app/logic/control_limits_dialog.h"

#include <algorithm>
#include <cstdlib>

#include "dynsolve/core/activecontrol/control_limits.h"
#include "platform/text/text.h"

namespace dyn::app {

using text::c_format;

// Turns the active-control limit tables into the rows and cell texts of two lists, takes
// selections and delay changes from those lists, and puts the rows back into tables. Loading reads
// the limit file into flat tables, and limits_to_rows splits them into one row per controller and
// one per actuator. Saving runs the same path backwards through rows_to_limits. Both directions
// rest on one order: actuators follow each other controller by controller, so a running position
// links a limit to its actuator.
std::string controller_kind_text(int32_t kind)
{
    static const char* const names[] = {"不定", "AMD", "SA免震", "Aブレース", "連結制振"};
    return kind >= 0 && kind <= 4 ? names[kind] : std::to_string(kind);
}

std::string delay_type_text(int32_t type)
{
    static const char* const names[] = {"遅延なし", "連続型", "ステップ型"};
    return type >= 0 && type <= 2 ? names[type] : std::to_string(type);
}

// The column order is a contract with choose_controller, which reads columns 0, 4 and 6 back by
// index. Moving a column here means changing those indices too.
std::vector<std::string> controller_row_texts(int row, const LimitController& c)
{
    return {c_format("%10d", row + 1),       controller_kind_text(c.kind), c_format("%d", c.actuators),
            delay_type_text(c.delay_type), c_format("%d", c.delay_steps),  c_format("%8.5f", double(c.delay_time)),
            c_format("%8.2f", double(c.loss_time))};
}

// choose_actuator parses columns 0, 1, 2 and 5 of this list, so their places and plain number
// formats must stay in step with it.
std::vector<std::string> actuator_row_texts(int row, const LimitActuator& a)
{
    return {c_format("%8d", row + 1),    c_format("%d", a.controller), c_format("%d", a.number),
            c_format("%d", a.i_node),    c_format("%d", a.j_node),     c_format("%9.1f", double(a.limit))};
}

// The range test comes first, so type 3 with 0 steps gets the message about the type. Type 0
// passes with any step count, because set_delay clears the steps for it. Only a step count of
// exactly zero is refused for types 1 and 2.
std::string delay_check(int32_t type, int32_t steps)
{
    if (type < 0 || type > 2)
        return "制御器遅延タイプは0:遅延なし\n1:連続型遅延　2:ステップ型遅延\nデータを入れなおしてください";
    if (type != 0 && steps == 0)
        return "制御器遅延タイプが指定されていますが、遅延ステップ数がゼロになっています\nデータを入れなおしてください";
    return {};
}

void set_delay(LimitController& c, int32_t type, int32_t steps, float loss, float dt)
{
    // Set before the type is looked at, so the power-loss time is kept even when type 0 clears the
    // delay.
    c.loss_time = loss;
    if (type == 0) {
        c.delay_steps = c.delay_type = 0;
        c.delay_time = 0.0f;
        return;
    }
    c.delay_steps = steps;
    c.delay_type = type;
    // With 3 steps and dt = 0.005 the delay time becomes 0.015 s.
    c.delay_time = float(steps) * dt;
}

void choose_controller(LimitSelection& s, const std::vector<LimitController>& rows, int row)
{
    if (row < 0 || row >= int(rows.size())) return;
    // The values are parsed back from the formatted cells, so the selection holds what the list
    // shows: a loss time of 1.237 is shown as 1.24 and taken as 1.24. atoi and strtof skip the
    // padding blanks.
    const std::vector<std::string> t = controller_row_texts(row, rows[std::size_t(row)]);
    s.controller_row = row;
    s.delay_steps = std::atoi(t[4].c_str());
    s.controller_number = std::atoi(t[0].c_str());
    s.loss_time = std::strtof(t[6].c_str(), nullptr);
    // Taken from the row itself, because the type's cell holds a name for 0 to 2 and cannot be
    // parsed as a number.
    s.delay_type = rows[std::size_t(row)].delay_type;
}

void choose_actuator(LimitSelection& s, const std::vector<LimitActuator>& rows, int row)
{
    if (row < 0 || row >= int(rows.size())) return;
    const std::vector<std::string> t = actuator_row_texts(row, rows[std::size_t(row)]);
    s.actuator_row = row;
    // The limit has one decimal in its cell, so 123.46 is selected as 123.5.
    s.limit = std::strtof(t[5].c_str(), nullptr);
    s.serial = std::atoi(t[0].c_str());
    s.actuator_controller = std::atoi(t[1].c_str());
    s.actuator_number = std::atoi(t[2].c_str());
}

void limits_to_rows(const Table2<int32_t>& records, const std::vector<float>& loss,
                    const std::vector<float>& limit_list, const std::vector<int32_t>& kinds,
                    const std::vector<std::array<int32_t, 2>>& ends, float dt,
                    std::vector<LimitController>& controllers, std::vector<LimitActuator>& actuators)
{
    // Both lists are rebuilt from nothing; rows left from an earlier load would shift the serial
    // positions counted below.
    controllers.clear();
    actuators.clear();
    const std::size_t NC = records.n2;
    for (std::size_t c = 1; c <= NC; ++c) {
        LimitController r;
        // Kinds, loss times, end nodes and limits may be shorter than the tables need. A missing
        // entry becomes zero and the row is still made.
        r.kind = c <= kinds.size() ? kinds[c - 1] : 0;
        r.actuators = records(1, c);
        r.delay_steps = records(2, c);
        r.delay_type = records(3, c);
        // The delay time is derived from the steps on each load; the tables carry the steps alone.
        r.delay_time = float(r.delay_steps) * dt;
        r.loss_time = c <= loss.size() ? loss[c - 1] : 0.0f;
        controllers.push_back(r);
        for (int32_t k = 1; k <= r.actuators; ++k) {
            // The position over all controllers, from 0. If controller 1 has 2 actuators, the
            // first actuator of controller 2 has number 1 but serial 2, and takes ends[2] and
            // limit_list[2].
            const std::size_t serial = actuators.size();
            LimitActuator a;
            a.controller = int32_t(c);
            a.number = k;
            if (serial < ends.size()) {
                a.i_node = ends[serial][0];
                a.j_node = ends[serial][1];
            }
            a.limit = serial < limit_list.size() ? limit_list[serial] : 0.0f;
            actuators.push_back(a);
        }
    }
}

void rows_to_limits(const std::vector<LimitController>& controllers, const std::vector<LimitActuator>& actuators,
                    Table2<int32_t>& records, std::vector<float>& loss, std::vector<float>& limit_list)
{
    records.allocate(3, controllers.size());
    loss.assign(controllers.size(), 0.0f);
    for (std::size_t c = 1; c <= controllers.size(); ++c) {
        const LimitController& r = controllers[c - 1];
        records(1, c) = r.actuators;
        records(2, c) = r.delay_steps;
        records(3, c) = r.delay_type;
        loss[c - 1] = r.loss_time;
    }
    // The list grows when there are more actuators than entries but is never shortened, so a
    // caller's fixed-size list keeps its length and its values past the last actuator.
    limit_list.resize(std::max(limit_list.size(), actuators.size()), 0.0f);
    for (std::size_t k = 0; k < actuators.size(); ++k) limit_list[k] = actuators[k].limit;
}

int32_t load_limit_rows(const disp::DisplayModel& model, const std::vector<DisplayController>& controllers, float dt,
                        std::vector<LimitController>& rows, std::vector<LimitActuator>& actuators)
{
    const int32_t NC = int32_t(controllers.size());
    std::vector<int32_t> counts, kinds;
    for (const DisplayController& c : controllers) {
        counts.push_back(c.actuators);
        kinds.push_back(c.setting[0]);
    }
    std::vector<std::array<int32_t, 2>> ends;
    // The lower of the two bounds keeps the loop within the columns that member_nodes really has.
    const int32_t last = std::min<int32_t>(model.display_member_count, int32_t(model.member_nodes.cols()));
    // Display members numbered above the structure's own are taken in order as actuators. With
    // member_count 50 and a last member of 53, members 51 to 53 give ends[0] to ends[2].
    for (int32_t m = model.member_count + 1; m <= last; ++m)
        ends.push_back({model.member_nodes(1, m), model.member_nodes(2, m)});
    Table2<int32_t> records;
    records.allocate(3, std::size_t(NC));
    std::vector<float> loss(std::size_t(NC), 0.0f), limits(200, 0.0f);
    int32_t result = 0;
    READ_ACT_LIMIT_FILE(NC, Vec1<const int32_t>(counts), records, Vec1<float>(loss), Vec1<float>(limits), result);
    // Done whatever the read returned, so the dialog gets a row per controller even without a
    // usable file; the caller judges the result code.
    limits_to_rows(records, loss, limits, kinds, ends, dt, rows, actuators);
    return result;
}

int32_t save_limit_rows(const std::vector<LimitController>& rows, const std::vector<LimitActuator>& actuators,
                        double dt)
{
    Table2<int32_t> records;
    std::vector<float> loss, limits(200, 0.0f);
    // Kinds, end nodes and delay times are left behind here; load_limit_rows gets them again from
    // the controllers, the model and dt.
    rows_to_limits(rows, actuators, records, loss, limits);
    const int32_t NC = int32_t(rows.size());
    int32_t result = 0;
    WRITE_ACT_LIMIT_FILE(NC, Vec1<const float>(limits), Vec1<const float>(loss), records, dt, result);
    return result;
}

}  // namespace dyn::app
