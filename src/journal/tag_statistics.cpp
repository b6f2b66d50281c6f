#include "journal/tag_statistics.h"

#include "base/say.h"
#include "journal/journal_tags.h"

#include <algorithm>
#include <unordered_map>

namespace pelorix {

namespace {

struct TagBucket {
    std::size_t shown = 0;
    EntryRefs closed;
};

} // namespace

std::vector<TagStatistics> statisticsByTag(const EntryRefs& shown) {
    // Most entries repeat a few texts of tags: each text is parted once, into the numbers of its
    // tags, and every entry costs one look-up.
    std::unordered_map<std::string_view, std::vector<std::size_t>> tagsOfText;
    std::vector<std::string> names;
    std::unordered_map<std::string, std::size_t> numberOf;
    std::vector<TagBucket> buckets;
    TagBucket untagged;
    for (const JournalEntry* e : shown) {
        auto [at, fresh] = tagsOfText.try_emplace(e->tags);
        if (fresh)
            for (std::string& tag : tagsOf(e->tags)) {
                const auto [number, added] = numberOf.try_emplace(tag, names.size());
                if (added) names.push_back(std::move(tag)), buckets.emplace_back();
                at->second.push_back(number->second);
            }
        // As the journal's own figures count them: an outcome, and every number read.
        const bool closed = e->resultMoney && e->notNumbers == 0;
        if (at->second.empty()) {
            ++untagged.shown;
            if (closed) untagged.closed.push_back(e);
        }
        for (const std::size_t number : at->second) {
            ++buckets[number].shown;
            if (closed) buckets[number].closed.push_back(e);
        }
    }
    const auto figuresOf = [](const TagBucket& bucket) {
        JournalStatistics s = statisticsOfClosed(bucket.shown, bucket.closed);
        // The table shows no drawdown, and the trades are not put in the order of their exits
        // for one: a drawdown of them as saved would be no figure of the trader's.
        s.largestDrawdownR = 0;
        return s;
    };
    std::vector<TagStatistics> rows;
    rows.reserve(buckets.size() + 1);
    for (std::size_t i = 0; i < buckets.size(); ++i)
        rows.push_back({std::move(names[i]), figuresOf(buckets[i])});
    std::ranges::sort(rows, [](const TagStatistics& a, const TagStatistics& b) {
        if (a.figures.closed != b.figures.closed) return a.figures.closed > b.figures.closed;
        return a.tag < b.tag;
    });
    if (!rows.empty() && untagged.shown > 0)
        rows.push_back({say("Journal", kNoTag), figuresOf(untagged)});
    return rows;
}

// As wide as the journal's box for them: the rest of each tag's figures are a choice away.
std::vector<Grid::Column> TagStatisticsTable::columns() {
    return {{"tag", say("Journal", "Тег"), 100, true, false},
            {"count", say("Journal", "Сделок"), 60, true, true},
            {"closed", say("Journal", "С итогом"), 72, true, true, true},
            {"winRate", say("Journal", "Доля прибыльных"), 130, true, true},
            {"averageR", say("Journal", "Средний R"), 84, true, true},
            {"expectancy", say("Journal", "Матожидание, R"), 120, true, true, true},
            {"profitFactor", say("Journal", "Профит-фактор"), 110, true, true, true}};
}

void TagStatisticsTable::setRows(std::vector<TagStatistics> rows) {
    rows_ = std::move(rows);
    current_ = 0;
    listeners_.notify(TableChange::StateChanged);
}

void TagStatisticsTable::moveTo(int row) {
    if (row < 0 || row >= rowCount() || row == current_) return;
    current_ = row;
    listeners_.notify(TableChange::RowMoved);
}

std::string TagStatisticsTable::cellText(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount()) return {};
    const TagStatistics& t = rows_[static_cast<std::size_t>(row)];
    const JournalStatistics& s = t.figures;
    const auto count = [this](std::size_t n) { return groupedNumber(static_cast<Real>(n), sep_); };
    const auto figure = [](const std::optional<Real>& v,
                           const std::function<std::string(Real)>& f) {
        return v ? f(*v) : std::string("—");
    };
    const auto r = [this](Real v) { return signedTwoDecimals(v, sep_) + "R"; };
    if (field == "tag") return t.tag;
    if (field == "count") return count(s.count);
    if (field == "closed") return count(s.closed);
    if (field == "winRate")
        return figure(s.winRatePercent, [this](Real v) { return twoDecimals(v, sep_) + " %"; });
    if (field == "averageR") return figure(s.averageR, r);
    if (field == "expectancy") return figure(s.expectancyR, r);
    if (field == "profitFactor")
        return figure(s.profitFactor, [this](Real v) { return twoDecimals(v, sep_); });
    return {};
}

std::optional<Color> TagStatisticsTable::cellInk(int row, std::string_view field) const {
    if (row < 0 || row >= rowCount() || field != "expectancy") return std::nullopt;
    const auto& e = rows_[static_cast<std::size_t>(row)].figures.expectancyR;
    if (!e || *e == 0) return std::nullopt;
    return *e > 0 ? Color::gain() : Color::loss();
}

} // namespace pelorix
