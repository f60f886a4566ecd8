// casehub/app/logic/output_lists.cpp
#include "casehub/app/logic/output_lists.h"

#include <cctype>
#include <filesystem>
#include <system_error>

#include "casehub/checks.h"
#include "platform/text/text.h"

namespace casehub::app {

// Maps menu commands to list files in the case folder and opens them through functions the caller
// passes in. show_output_list checks for a control file, gets the path from output_list_path and
// hands it to the open function. viewer_failure_text separately turns a viewer's exit status into
// text for the user.
const char* output_list_name(int id)
{
    switch (id) {
    case 32814: return "Soutput";
    case 32815: return "Doutput";
    case 32820: return "Eoutput";
    case 32854: return "SEoutput";
    case 32896: return "ACTOUTPUT";
    default: return nullptr;
    }
}

// The folder and name are joined as they are, so case_folder must end with a separator. An unknown
// id gives an empty path.
std::string output_list_path(int id, const std::string& case_folder)
{
    const char* name = output_list_name(id);
    if (!name) return {};
    const std::string listed = case_folder + name;
    std::string upper = name;
    for (char& c : upper) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    const std::string capitals = case_folder + upper;
    auto exists = [](const std::string& p) {
        std::error_code ec;
        return std::filesystem::exists(text::os_path(p), ec);
    };
    // The capitals are used only when the listed spelling is absent. If neither exists, the listed
    // path is returned, so a failure names the usual file.
    if (!exists(listed) && exists(capitals)) return capitals;
    return listed;
}

// Both functions are called without a test, so neither may be empty.
void show_output_list(int id, int case_state, const std::string& case_folder,
                      const std::function<OpenResult(const std::string&)>& open,
                      const std::function<void(const std::string&, const std::string&)>& message)
{
    if (const CheckOutcome need = require_control_file(case_state); need.refused) {
        message(need.message, need.caption);
        return;
    }
    const OpenResult r = open(output_list_path(id, case_folder));
    if (!r.ok) message(r.message, "");
}

std::string viewer_failure_text(const std::string& path, int status, bool japanese)
{
    if (status == 0) return {};
    const char* why = nullptr;
    switch (status) {
    case 2: why = japanese ? "ファイルが見つかりません。" : "The file was not found."; break;
    case 3:
        why = japanese ? "このファイルを表示するプログラムがありません（テキストエディタをインストールしてください）。"
                       : "No program to show this file is installed (install a text editor).";
        break;
    case 4: why = japanese ? "表示するプログラムが失敗しました。" : "The program that shows the file failed."; break;
    default: break;
    }
    std::string text = japanese ? "ファイルを表示できませんでした：\n" : "The file could not be shown:\n";
    text += path + "\n";
    // Statuses without a text of their own show the number, as in "xdg-open ended with status 1."
    if (why) text += why;
    else text += (japanese ? "xdg-open が終了コード " : "xdg-open ended with status ") + std::to_string(status) +
                 (japanese ? " で終わりました。" : ".");
    return text;
}

}  // namespace casehub::app
