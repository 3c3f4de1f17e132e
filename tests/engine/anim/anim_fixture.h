/*
 * Parses the test figure on first use and then hands out the same read-only data, so tests share
 * one copy.
 */
#pragma once
// The test figure (tests/fixtures/anim/Skeletons/Figure.json), parsed once.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/skeleton_data.h"
#include "engine/core/resources.h"

namespace animtest {

inline std::string FixtureRoot() { return std::string(CASEWORK_TEST_DIR) + "/fixtures/anim"; }

inline std::shared_ptr<const eng::SkeletonData> Figure() {
  static std::shared_ptr<const eng::SkeletonData> data = [] {
    auto text = eng::ReadFile(FixtureRoot() + "/Skeletons/Figure.json");
    std::vector<std::string> problems;
    auto parsed = text ? eng::ParseSkeletonText(*text, "Figure", problems) : nullptr;
    // The message is evaluated only when the expectation fails, so front() is not reached with an
    // empty list.
    EXPECT_TRUE(problems.empty()) << problems.front();
    return parsed;
  }();
  return data;
}

}  // namespace animtest
