#include "journal/tag_field.h"

#include "base/app_error.h"
#include "base/text.h"
#include "journal/journal_snapshot.h"
#include "journal/journal_tags.h"

namespace pelorix {

TagCompleter::TagCompleter(TextControl& field, KnownTags known)
    : field_(field), known_(std::move(known)), typed_(field.text()) {
    changes_ = field_.subscribeChange([this] { changed(); });
    field_.onKeyPress = [this](char32_t& ch) {
        const bool offered =
            field_.selectionLength() > 0 &&
            field_.selectionStart() + field_.selectionLength() == codePointCount(field_.text());
        if (ch == ',' && offered) {
            // The completion is taken as it stands, and the comma goes after it.
            typed_ = field_.text() + ",";
            completing_ = true;
            field_.setText(typed_);
            completing_ = false;
            return false;
        }
        // A key typed over a selection that runs to the end (the whole field, as it is when
        // the trader comes to it, or an offered completion) types on after what stays of it.
        if (field_.selectionStart() + field_.selectionLength() == codePointCount(field_.text()))
            typed_ = field_.textOutsideSelection();
        return true;
    };
}

void TagCompleter::changed() {
    if (completing_) return;
    const std::string now = field_.text();
    const bool typedOn = now.size() > typed_.size() && now.starts_with(typed_);
    typed_ = now;
    if (!typedOn) return;
    const TagCompletion offer = completedTags(now, known_());
    if (offer.completion.empty()) return;
    completing_ = true;
    field_.setText(offer.text);
    field_.select(codePointCount(now), codePointCount(offer.completion));
    completing_ = false;
}

const std::vector<std::string>& JournalTags::list() {
    try {
        JournalSnapshot& journal = store_.snapshot();
        const std::vector<JournalEntry>& entries = journal.entries();
        if (readOf_ != journal.version()) {
            tags_ = tagsIn(entries);
            readOf_ = journal.version();
        }
    } catch (const AppError&) {
        // The completion is a help, never a reason to stop the trader typing.
    }
    return tags_;
}

} // namespace pelorix
