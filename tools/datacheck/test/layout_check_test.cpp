// Fixed text slots laid out in every language: a German heading too long for its box is named
// with its slot, key and language; the same heading in a roomy slot, and in English, fits.
#include <gtest/gtest.h>

#include "tools/datacheck/test/check_support.h"

namespace datacheck {
namespace {

using testing::ExpectFindings;
using testing::Fixture;

TEST(LayoutCheck, AStringThatOverflowsItsSlotIsNamedWithKeyLanguageAndSlot) {
  std::vector<Finding> findings;
  for (const auto& f : CheckData(Fixture("datacheck/data"))) {
    if (f.message.find("fit") != std::string::npos || f.message.find("lay out") != std::string::npos) {
      findings.push_back(f);
    }
  }
  ExpectFindings(findings, {{Severity::Error, "Scenes/Room.json", "Art/Cramped", "\"Heading\" in de does not fit"}},
                 true);
}

TEST(LayoutCheck, OffChecksNoSlot) {
  CheckOptions options;
  options.checkLayout = false;
  for (const auto& f : CheckData(Fixture("datacheck/data"), options)) {
    EXPECT_EQ(f.message.find("does not fit"), std::string::npos) << Format(f);
  }
}

}  // namespace
}  // namespace datacheck
