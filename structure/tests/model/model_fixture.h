// Helpers of the model input tests: a folder of the running test, small
// files written into it, the case file table pointed at it, the message log
// captured into a file, and unit 5 opened on a file as the set-up opens it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_records.h"
#include "structure/model/scom_model.h"
#include "structure/tests/casefiles/casefiles_fixture.h"
#include "platform/recio/recio.h"
#include "platform/testkit/testkit.h"
#include "platform/text/text.h"

namespace mfix {

namespace fs = std::filesystem;

using fixture::LogCapture;
using testkit::lines_of;
using testkit::read_file;
using testkit::scratch;
using testkit::write_file;

// One list-directed record as the log holds it (without its line end).
template <class... T> std::string list_line(const T&... items) { return recio::format("*", items...); }

// True when the log holds `line` as a whole line (trailing blanks aside:
// fixed-width text fields end in their padding).
inline bool has_line(const std::string& log, const std::string& line)
{
    for (const std::string& l : lines_of(log))
        if (text::rtrim(l) == text::rtrim(line)) return true;
    return false;
}
inline bool contains(const std::string& log, const std::string& part) { return log.find(part) != std::string::npos; }

// Points the case file table at `dir`: each kind gets its file name,
// permitted for input unless listed in `refused`.
inline void use_case(const fs::path& dir, std::initializer_list<std::pair<int, const char*>> kinds,
                     std::initializer_list<int> refused = {})
{
    dyn::CaseFileTable.reset();
    std::string folder = dir.string() + "/";
    dyn::CaseFileTable.project_folder = text::fixed(folder, dyn::FOLDER_WIDTH);
    dyn::CaseFileTable.folder_length = static_cast<int32_t>(folder.size());
    for (int k = 1; k <= dyn::KIND_COUNT; ++k) {
        dyn::CaseFileTable.input_flag(k) = -1;
        dyn::CaseFileTable.output_flag(k) = -1;
    }
    for (const auto& [kind, name] : kinds) {
        dyn::CaseFileTable.file_name(kind) = text::fixed(name, dyn::NAME_WIDTH);
        dyn::CaseFileTable.input_flag(kind) = 1;
        dyn::CaseFileTable.output_flag(kind) = 1;
    }
    for (int kind : refused) dyn::CaseFileTable.input_flag(kind) = 0;
}

// Unit 5 opened for reading on `bytes` written to `dir/name`.
inline void open_unit5(const fs::path& dir, const std::string& name, const std::string& bytes)
{
    write_file(dir / name, bytes);
    recio::OpenOptions o;
    o.status = recio::Status::Old;
    o.access = recio::Access::Read;
    recio::open(5, (dir / name).string(), o);
}

// The "Scom_M" file of the case in use read by the dynamic solver in its
// two passes: the count pass sizes the records the data pass fills. error
// as READ_SCOM_M's; on a failed count pass no record is read.
inline Array1<dyn::SCompModel> read_scom_models(int& max_index, int& error)
{
    Array1<dyn::SCompModel> models;
    dyn::ModelTypeTable types;
    dyn::INIT_MODEL_TYPE_TABLE(types);
    max_index = -1;
    dyn::READ_SCOM_M(1, max_index, models.view(), types, error);
    if (error != 0) return models;
    models.assign(std::size_t(max_index));
    dyn::READ_SCOM_M(2, max_index, models.view(), types, error);
    return models;
}

}  // namespace mfix
