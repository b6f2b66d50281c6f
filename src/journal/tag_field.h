#pragma once

#include "base/controls.h"
#include "base/subscription.h"
#include "journal/journal_store.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace pelorix {

// A field the trader types tags into, completed from the tags the journal knows: typing at the
// end of the field completes the tag begun with the most used known tag that starts so, the rest
// shown selected (the next key replaces it, Backspace drops it); a comma takes the completion
// and starts the next tag. Typing over a selection that runs to the end of the field (the whole
// field, selected as the trader comes to it) completes as typing at the end does.
class TagCompleter {
public:
    using KnownTags = std::function<const std::vector<std::string>&()>;
    TagCompleter(TextControl& field, KnownTags known);

private:
    void changed();

    TextControl& field_;
    KnownTags known_;
    std::string typed_; // the text as the trader typed it, without the completion offered
    bool completing_ = false;
    Subscription changes_;
};

// The tags of the whole journal, read again only when the journal changed: what the analysis
// window's field completes from. A journal that cannot be read offers what it offered before.
class JournalTags {
public:
    explicit JournalTags(JournalStore& store) : store_(store) {}
    const std::vector<std::string>& list();

private:
    JournalStore& store_;
    std::optional<std::uint64_t> readOf_; // the journal's snapshot the tags were found in
    std::vector<std::string> tags_;
};

} // namespace pelorix
