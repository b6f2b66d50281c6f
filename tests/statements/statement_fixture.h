#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace pelorix::test {

// A statement fixture's bytes (tests/statements/fixtures, made by make_fixtures.py there).
inline std::string statementFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(PELORIX_SOURCE_DIR) / "tests" / "statements" /
                         "fixtures" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

} // namespace pelorix::test
