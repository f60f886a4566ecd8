/*
 * Loads the isolation devices into a record and derives from their switches which entries are
 * active. READ_MENSIN opens the file and hands over to READ_MENSIN_RECORDS, which reads, checks
 * and closes it. The device count stays 0 until the last entry has been read, so it tells users of
 * the record whether the contents are complete.
 */
#include "structure/model/isolation_file.h"

#include <array>

#include "structure/casefiles/case_files.h"
#include "structure/casefiles/message_log.h"
#include "structure/model/model_io.h"

namespace dyn {

IsolationRecord Isolation_data;

using namespace model_io;

void READ_MENSIN(IsolationRecord& iso, int& status)
{
    iso.device_count = 0;
    if (status != 0) return;
    int open_error = 0;
    OPEN_KIND_FILE(KIND_MENSIN, kUnit, open_error);
    if (open_error != 0) {
        status = open_error;
        return;
    }
    READ_MENSIN_RECORDS(iso, status);
}

void READ_MENSIN_RECORDS(IsolationRecord& iso, int& status)
{
    iso.device_count = 0;
    // Every refusal after the open goes through here, so the unit is closed on each path. Fields
    // already stored keep their values; only the device count is cleared.
    auto fail = [&](int code, const char* what) {
        recio::close(kUnit);
        iso.device_count = 0;
        status = code;
        log_text(what);
    };
    const char* bad = " エラー：免震用データファイルが読めない（データの誤りか不足）。";

    int32_t devices = 0, springs = 0, header_switch = 0;
    float header_real = 0.0f;
    if (record("(2I10,F10.5,I10)", devices, springs, header_real, header_switch) != kRead)
        return fail(3, bad);
    // Must precede the loops, since the count bounds the indices into the fixed arrays.
    if (devices < 0 || devices > IsolationRecord::kDevices) {
        log_format("(A,I8)", " エラー：免震要素数が範囲外：", devices);
        return fail(4, " エラー：免震用データファイルの件数が多すぎる。");
    }
    iso.spring_count = springs;
    iso.header_real = header_real == 0.0f ? 0.13f : header_real;
    iso.header_switch = header_switch == 0 ? 1 : header_switch;
    std::string title(50, ' ');
    if (outcome(recio::try_read(kUnit, "(A50)", title)) != kRead) return fail(3, bad);
    iso.title = title;

    for (int d = 1; d <= devices; ++d) {
        int32_t entries = 0, device_integer = 0;
        if (outcome(recio::try_read(kUnit, "(2I10)", entries, device_integer)) != kRead) return fail(3, bad);
        if (entries < 0 || entries > IsolationRecord::kEntries) {
            log_format("(A,I4,A,I8)", " エラー：免震要素", d, "のデータ数が範囲外：", entries);
            return fail(4, " エラー：免震用データファイルの件数が多すぎる。");
        }
        std::string name(30, ' ');
        if (outcome(recio::try_read(kUnit, "(A30)", name)) != kRead) return fail(3, bad);
        iso.entry_count(d) = entries;
        iso.device_integer(d) = device_integer;
        iso.device_name(d) = name;
        for (int e = 1; e <= entries; ++e) {
            int32_t sw = 0;
            std::array<double, 10> v{};
            if (record("(I4,10E14.6)", sw, v) != kRead) return fail(3, bad);
            iso.entry_switch(d, e) = sw;
            // Ten reals are read per line, but only the first kValues, 7, are kept.
            for (int k = 1; k <= IsolationRecord::kValues; ++k) iso.entry_value(k, d, e) = v[static_cast<std::size_t>(k - 1)];
        }
    }
    // Set only now, because an earlier failure must leave 0.
    iso.device_count = devices;
    log_format("(A,2I4)", " 免震要素数", devices, springs);
    recio::close(kUnit);

    // Entry 1 is listed whatever its switch, so the count is at least 1, even for a device with no
    // entries. Switches 0, 0, 1, 1 give the list 1, 3, 4 and count 3. List places beyond the count
    // are not cleared.
    for (int d = 1; d <= devices; ++d) {
        int count = 1;
        iso.active_list(d, 1) = 1;
        for (int e = 2; e <= iso.entry_count(d); ++e)
            if (iso.entry_switch(d, e) != 0) iso.active_list(d, ++count) = e;
        iso.active_count(d) = count;
    }
}

}  // namespace dyn
