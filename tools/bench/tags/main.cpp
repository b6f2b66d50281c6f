// Times the journal window's figures per tag at 100,000 entries (goal: 100 ms on the developers'
// machine): every entry carries one to three of twelve setups, four in five are closed, and the
// window parts the tags and works out each tag's statistics. Also the
// filter by one tag and the list of known tags the completion offers. Each figure is the median
// of several runs.
#include "journal/journal_fields.h"
#include "journal/journal_tags.h"
#include "journal/tag_statistics.h"
#include "sample_journal.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace pelorix;

double medianMs(int runs, const std::function<void()>& step) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
    }
    std::nth_element(times.begin(), times.begin() + runs / 2, times.end());
    return times[static_cast<std::size_t>(runs / 2)];
}

} // namespace

int main(int argc, char* argv[]) {
    const int runs = argc > 1 ? std::atoi(argv[1]) : 9;
    static const char* const kSetups[] = {"пробой",      "отскок",  "тренд",      "флэт",
                                          "гэп",         "новости", "откат к MA", "уровень",
                                          "дивергенция", "объём",   "открытие",   "закрытие"};
    std::vector<JournalEntry> entries = bench::sampleJournal(100000);
    for (std::size_t i = 0; i < entries.size(); ++i) {
        std::vector<std::string> tags{kSetups[i % 12]};
        if (i % 3 == 0) tags.push_back(kSetups[(i / 3 + 5) % 12]);
        if (i % 7 == 0) tags.push_back(kSetups[(i / 7 + 2) % 12]);
        entries[i].tags = tagsText(tagsOf(tagsText(tags)));
    }
    const EntryRefs all = refsTo(entries);
    std::size_t rows = 0, shown = 0, known = 0;
    const double byTag = medianMs(runs, [&] { rows += statisticsByTag(all).size(); });
    JournalFilter filter;
    filter.tag = "пробой";
    const double filtering = medianMs(runs, [&] {
        for (const JournalEntry& e : entries)
            shown += filter.shows(e) ? 1 : 0;
    });
    const double knownTags = medianMs(runs, [&] { known += tagsIn(entries).size(); });
    // One entry whose cell holds as many tags as the journal reads in one (64 KB): parted,
    // tidied and listed once each, never each against each.
    std::string crowded;
    for (int i = 0; crowded.size() < kMaxStoredTagsBytes - 16; ++i)
        crowded += (i ? ", тег" : "тег") + std::to_string(i);
    std::vector<JournalEntry> one(1);
    one[0].tags = crowded;
    std::size_t crowdedTags = 0;
    const double crowdedMs = medianMs(runs, [&] {
        const std::vector<std::string> listed = tagsIn(one);
        crowdedTags = tagsOf(tidiedTags(crowded, listed)).size();
    });
    std::printf("per-tag statistics of 100000 entries: %.1f ms (goal 100 ms; %zu rows)\n", byTag,
                rows / static_cast<std::size_t>(runs));
    std::printf("filter by one tag: %.1f ms (%zu shown)\n", filtering,
                shown / static_cast<std::size_t>(runs));
    std::printf("known tags for the completion: %.1f ms (%zu tags)\n", knownTags,
                known / static_cast<std::size_t>(runs));
    std::printf("one entry of %zu tags, listed and tidied: %.1f ms (goal 200 ms)\n", crowdedTags,
                crowdedMs);
    return byTag <= 100 && crowdedMs <= 200 ? 0 : 1;
}
