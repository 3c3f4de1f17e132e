// The checks run in order over one data folder; findings are sorted by file for reading.
#include "tools/datacheck/datacheck.h"

#include <algorithm>

#include "tools/datacheck/bindings.h"
#include "tools/datacheck/code_keys.h"
#include "tools/datacheck/findings.h"
#include "tools/datacheck/language_codes.h"
#include "tools/datacheck/layout_check.h"

namespace datacheck {
namespace {

// The sort is stable, so findings of one file stay in the order the checks made them. The list is
// moved out, which leaves `out` spent.
std::vector<Finding> Sorted(Findings& out) {
  std::stable_sort(out.list.begin(), out.list.end(), [](const Finding& a, const Finding& b) { return a.file < b.file; });
  return std::move(out.list);
}

}  // namespace

std::vector<Finding> CheckLocalizedData(const std::filesystem::path& dataRoot, const CheckOptions& options) {
  Findings out;
  CheckLocalized(dataRoot, options, out);
  return Sorted(out);
}

std::vector<Finding> CheckData(const std::filesystem::path& dataRoot, const CheckOptions& options) {
  Findings out;
  // Must run first: the tables and scripts it returns are what the later checks look keys up in.
  const LocalizedData data = CheckLocalized(dataRoot, options, out);
  // The later checks iterate this folder, and a missing one would make the directory iterator
  // throw.
  if (std::filesystem::is_directory(dataRoot)) {
    CheckBindings(dataRoot, data, out);
    if (!options.sourceRoot.empty()) CheckCodeKeys(options.sourceRoot, data, out);
    CheckLanguageCodes(dataRoot, GameLanguageCodeSources(), out);
    if (options.checkLayout) CheckLayout(dataRoot, data, out);
  }
  return Sorted(out);
}

std::string Format(const Finding& f) {
  std::string out = f.severity == Severity::Error ? "error: " : "warning: ";
  // A finding without a file gets a placeholder, while an empty key is left out together with its
  // separator.
  out += f.file.empty() ? std::string("(data folder)") : f.file;
  if (!f.key.empty()) out += ": " + f.key;
  out += ": " + f.message;
  return out;
}

}  // namespace datacheck
