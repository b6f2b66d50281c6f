// libFuzzer target: the CSV readers, the journal's, the Forex instruments' and the presets'
// file's. Any bytes are either refused as a whole with a message or split into accepted and
// refused lines; whatever is accepted, written out again, reads back as the very same lines
// and bytes.
#include "base/app_error.h"
#include "forex/instrument_csv.h"
#include "journal/journal_csv.h"
#include "presets/ticket_preset.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

void check(bool condition, const char* what) {
    if (!condition) {
        std::fprintf(stderr, "broken: %s\n", what);
        std::abort();
    }
}

void journalRoundTrip(const std::string& bytes, char sep) {
    pelorix::JournalImport read;
    try {
        read = pelorix::readJournalCsv(bytes, sep);
    } catch (const pelorix::AppError&) {
        return;
    }
    const std::string written = pelorix::journalCsv(read.accepted, sep);
    const pelorix::JournalImport again = pelorix::readJournalCsv(written, sep);
    check(again.refused.empty(), "an exported journal line is accepted");
    check(again.accepted.size() == read.accepted.size(), "every exported entry reads back");
    check(pelorix::journalCsv(again.accepted, sep) == written, "the journal reads back as written");
}

void instrumentsRoundTrip(const std::string& bytes, char sep) {
    pelorix::InstrumentImport read;
    try {
        read = pelorix::readInstrumentsCsv(bytes, sep);
    } catch (const pelorix::AppError&) {
        return;
    }
    const std::string written = pelorix::instrumentsCsv(read.accepted, sep);
    const pelorix::InstrumentImport again = pelorix::readInstrumentsCsv(written, sep);
    check(again.refused.empty(), "an exported instrument line is accepted");
    check(again.accepted == read.accepted, "the instruments read back as written");
}

void presetsRoundTrip(const std::string& bytes, char sep) {
    std::vector<pelorix::TicketPreset> read;
    try {
        read = pelorix::presetsOfText(bytes, sep);
    } catch (const pelorix::AppError&) {
        return;
    }
    const std::string written = pelorix::presetsText(read, sep);
    check(pelorix::presetsOfText(written, sep) == read, "the presets read back as written");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    for (const char sep : {',', '.'}) {
        journalRoundTrip(bytes, sep);
        instrumentsRoundTrip(bytes, sep);
        presetsRoundTrip(bytes, sep);
    }
    return 0;
}
