// modelwork/app/make_reference_db.cpp
// Makes the reference database as the suite ships it, from the schema the
// program carries:
//
//   make_reference_db FILE
//
// A file already there is replaced (the build makes it anew whenever the
// schema changes). Exit status 0 made; 1 the file could not be made, with
// the reason on standard error.
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>

#include "modelwork/app/logic/reference_db.h"
#include "platform/text/text.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fputs("usage: make_reference_db FILE\n", stderr);
        return 1;
    }
    const std::string file = argv[1];   // UTF-8, as the system gives it
    std::error_code ec;
    std::filesystem::remove(file, ec);
    if (ec) {
        std::fprintf(stderr, "make_reference_db: %s: %s\n", file.c_str(), ec.message().c_str());
        return 1;
    }
    mw::app::Catalogues catalogues;
    std::string message;
    const std::string path = text::from_utf8(file).value_or(file);
    if (mw::app::read_catalogues(path, catalogues, message) != 0 || catalogues.source != path) {
        std::fprintf(stderr, "make_reference_db: %s: %s\n", file.c_str(),
                     message.empty() ? "cannot be written" : text::to_utf8(message).c_str());
        return 1;
    }
    return 0;
}
