// statsolve/core/records/error_codes.h, namespace statsolve
// The log texts of the static driver's input and set-up codes. The code is
// the driver's result; the text only explains it on the message log.
#pragma once

namespace statsolve {

// Text of a code: both parts form one line (second nullptr: one part; both
// nullptr: no text). blank_after is false only for code 26.
struct StaticCodeText {
    const char* first = nullptr;
    const char* second = nullptr;
    bool blank_after = true;
};
StaticCodeText static_code_text(int code);

// ERROR_MESSAGE_BY_CODE_STATIC  Two empty lines and the heading
// " ＊＊＊＊＊＊　エラーメッセージ　＊＊＊＊＊", then the code's text on one
// line and an empty line (none after code 26). Codes without text write the
// heading alone. Unit 76 is the driver's; nothing is opened or closed.
void ERROR_MESSAGE_BY_CODE_STATIC(const int& code);

}  // namespace statsolve
