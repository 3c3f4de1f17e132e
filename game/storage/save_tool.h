#pragma once
// The save tools of the command line, for backing up or moving a save:
//   save export        prints the whole store as one text (Tools::ExportPrefs)
//   save import FILE   restores such a text ("-" reads standard input): the store becomes
//                      exactly the imported entries; the previous store file is kept beside it
//                      as "<store>.before-import-N". Every entry must verify and be under a key
//                      the game knows, else nothing changes. --merge writes the entries over
//                      the store's instead; --keep-unknown accepts keys the game does not know.
//   save list          prints every entry: raw key, logical key when known, JSON value
//                      verified with its digest, or "DAMAGED" (then the exit code is 1)
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

namespace game {

inline constexpr const char* kStoreFileName = "casework.prefs";

// `args` are the words after "save". `knownKeys` are the logical keys to recognise in listings
// (Tools::KnownKeys()). Returns the process exit code: 0 done, 1 failed, 2 bad usage.
int RunSaveCommand(const std::vector<std::string>& args, const std::filesystem::path& saveDir,
                   const std::vector<std::string>& knownKeys = {}, std::ostream& out = std::cout,
                   std::ostream& err = std::cerr);

}  // namespace game
