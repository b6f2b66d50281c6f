#pragma once

// The journal window as its tests build it: a scratch data folder, recorded boxes, the clock at
// 20.03.2026 18:00, a store that waits for another program's lock only briefly, and the user's
// actions. A test's fixture derives from it after what must come first (a catalogue).
#include "base/user_actions.h"
#include "import/import_preview.h"
#include "journal_window/journal_window.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <chrono>
#include <string>

namespace pelorix::testing {

struct JournalWindowParts {
    // What the trader types into `field` over all it held.
    void type(Edit& field, const std::string& text) {
        user.select(window, field, "");
        user.type(window, field, text);
    }

    TempFolder folder;
    RecordingDialogs dialogs;
    RecordingShell shell;
    FixedClock clock{"2026-03-20 18:00:00"};
    Environment env{dialogs, shell, folder.path(), ',', "Pelorix", {}, clock};
    HandlerBoundary boundary{env};
    UserActions user{boundary};
    JournalStore store{folder.path(), std::chrono::milliseconds(50)};
    ImportPreviewWindow preview{env};
    JournalWindow window{env, store, preview};
};

} // namespace pelorix::testing
