#pragma once
// Matching a checker's findings against a table of expected ones.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tools/datacheck/datacheck.h"

namespace datacheck::testing {

struct Expected {
  Severity severity;
  const char* file;
  const char* key;
  const char* message;  // a piece of the message
};

inline std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const auto& f : findings) out += Format(f) + "\n";
  return out;
}

inline bool Matches(const Finding& f, const Expected& e) {
  return f.severity == e.severity && f.file == e.file && f.key == e.key && f.message.find(e.message) != std::string::npos;
}

// Every expected finding is there; with `exactly`, nothing else is.
inline void ExpectFindings(const std::vector<Finding>& findings, const std::vector<Expected>& expected, bool exactly) {
  for (const auto& e : expected) {
    bool found = false;
    for (const auto& f : findings) found |= Matches(f, e);
    EXPECT_TRUE(found) << e.file << ": " << e.key << ": " << e.message << "\nin:\n" << Describe(findings);
  }
  if (exactly) {
    EXPECT_EQ(findings.size(), expected.size()) << Describe(findings);
  }
}

inline std::filesystem::path Fixture(const char* folder) {
  return std::filesystem::path(CASEWORK_TEST_DIR) / "fixtures" / folder;
}

}  // namespace datacheck::testing
