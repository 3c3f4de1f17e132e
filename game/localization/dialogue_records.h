#pragma once
// Plain records of a mission's dialogue script: shouts, dialogs and option menus. Line records
// are shared between a script and the clones handed out for one showing, so they are const.
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace game {

using OptionalText = std::optional<std::string>;

struct Line {
  OptionalText actor;  // "You", "Scientist" or an opponent; absent on a control line
  OptionalText value;
  OptionalText time;  // whole seconds, used with forceTime
  OptionalText optionDialogKey;
  OptionalText trigger;  // "Name:Method"
  bool forceTime = false;
  OptionalText close;
  OptionalText key;
  OptionalText animate;
  OptionalText color;
  std::vector<std::string> voices;

  bool IsCloseable() const { return close == "true"; }
};

using LinePtr = std::shared_ptr<const Line>;

struct Shout {
  OptionalText key;
  std::vector<LinePtr> lines;
};

struct Dialog {
  OptionalText key;
  OptionalText color;
  OptionalText method;
  OptionalText inputs;
  OptionalText onSubmit;
  OptionalText byeKey;
  std::vector<LinePtr> lines;

  // A new record with a new list holding the same line records.
  Dialog Clone() const { return *this; }
};

struct OptionLine {
  OptionalText dialogKey;
  OptionalText value;
  std::string loop = "false";
};

using OptionLinePtr = std::shared_ptr<const OptionLine>;

struct OptionDialog {
  OptionalText key;
  OptionalText byeKey;
  OptionalText parent;
  std::vector<OptionLinePtr> optionLines;

  OptionDialog Clone() const { return *this; }
};

struct Script {
  std::vector<Dialog> dialogs;
  std::vector<Shout> shouts;
  std::vector<OptionDialog> optionDialogs;
};

}  // namespace game
