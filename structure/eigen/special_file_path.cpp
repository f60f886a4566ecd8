#include "structure/eigen/special_file_path.h"

#include <algorithm>
#include <string_view>

#include "structure/casefiles/case_files.h"
#include "platform/text/text.h"

namespace dyn {

namespace {

// The name of the latest listed call, blank-padded to the name width.
std::string& shared_name()
{
    static std::string name(NAME_WIDTH, ' ');
    return name;
}

const char* listed_name(int code)
{
    switch (code) {
    case 0: return "openglcolor.rgb";
    case 1: case 2: case 3: case 4: return "SOUTPUT";
    case 5: return "SEOUTPUT";
    case 6: return "EN_S.dat";
    case 11: return "EOUTPUT";
    case -1: return "DAMMY.dat";
    case -2: return "MDoutput";
    case -3: return "ELEMENT_output";
    default: return nullptr;
    }
}

// The folder, then the name field's characters up to position `end`
// (1-based; a listed name thus ends in one blank), at most the whole field,
// padded to the path width.
std::string place(int end)
{
    const int folder = std::clamp(static_cast<int>(CaseFileTable.folder_length), 0, static_cast<int>(FOLDER_WIDTH));
    std::string path = CaseFileTable.project_folder.substr(0, FOLDER_WIDTH);
    path.resize(static_cast<std::size_t>(folder));
    const int count = std::clamp(end - folder, 0, static_cast<int>(NAME_WIDTH));
    path += shared_name().substr(0, static_cast<std::size_t>(count));
    return text::fixed(path, PATH_WIDTH);
}

}  // namespace

void SPECIAL_FILE_PATH_END(std::string& path, const int& code, int& end)
{
    if (const char* name = listed_name(code)) {
        shared_name() = text::fixed(name, NAME_WIDTH);
        end = CaseFileTable.folder_length + static_cast<int>(std::string_view(name).size()) + 1;
    }
    path = place(end);
}

void EOUTPUT_PATH(std::string& path, int& end)
{
    const int code = 11;
    SPECIAL_FILE_PATH_END(path, code, end);
}

}  // namespace dyn
