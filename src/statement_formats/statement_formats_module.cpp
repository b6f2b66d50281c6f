#include "formats/statement_formats.h"

// The one entry the program looks up on the trader's first import of a statement. The module
// holds its own copy of the catalogue's door; it speaks through the program's, so that its
// messages come in the language the program's windows speak.
extern "C" __attribute__((visibility("default"))) const pelorix::StatementFormats*
pelorixStatementFormats(const pelorix::Catalogue& programSays) {
    pelorix::useCatalogue(programSays);
    static const pelorix::StatementFormats formats{&pelorix::openXlsxWorkbook,
                                                   &pelorix::htmlTables};
    return &formats;
}
