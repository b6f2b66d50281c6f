#pragma once

#include "base/handler_boundary.h"
#include "base/user_actions.h"
#include "import/import_preview.h"
#include "support/recording_dialogs.h"
#include "support/temp_folder.h"

#include <string>
#include <string_view>

namespace pelorix::testing {

// An import run as the user runs it: the file written to a folder, its check shown in the
// preview window, the buttons clicked through the user's actions; what the import reports once
// written is kept in `report`.
class ImportPreviewFixture {
protected:
    // Writes `bytes` as a file of the folder and shows the check `makeJob` makes of it.
    template <class MakeJob> void check(std::string_view bytes, MakeJob makeJob) {
        folder.writeBytes("import.csv", bytes);
        report.reset();
        boundary.dispatch([&] {
            preview.start(
                makeJob(folder.file("import.csv"), [this](const std::string& r) { report = r; }));
        });
    }
    void click(Control& control) { user.click(preview, control); }

    TempFolder folder;
    RecordingDialogs dialogs;
    RecordingShell shell;
    Environment env{dialogs, shell, folder.path(), ','};
    HandlerBoundary boundary{env};
    UserActions user{boundary};
    ImportPreviewWindow preview{env};
    std::optional<std::string> report;
};

} // namespace pelorix::testing
