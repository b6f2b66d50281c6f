#include "app/binder.h"
#include "app/window_trees.h"
#include "gui_fixture.h"
#include "statements/column_mapping_window.h"

#include <gtest/gtest.h>

namespace pelorix::testing {
namespace {

// The window of a table's columns is not yet one of the program's own; its designer file is
// held to its model here.
TEST(WindowBinding, TheColumnMappingWindowMatchesItsDesignerFile) {
    ProbeSurroundings p;
    ColumnMappingWindow form(p.env);
    const auto window = buildWindowTree(form.name());
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(bindingMismatches(form, *window).isEmpty())
        << bindingMismatches(form, *window).join("\n").toStdString();
    EXPECT_TRUE(captionMismatches(form, *window).isEmpty())
        << captionMismatches(form, *window).join("\n").toStdString();
}

} // namespace
} // namespace pelorix::testing
