// The version dialog, as the handlers that open it see it.
#pragma once

namespace vaxtorin {

class VersionDialog {
 public:
  virtual ~VersionDialog() = default;
  // Shows the dialog modally; returns when it is closed.
  virtual void ShowModal() = 0;
};

}  // namespace vaxtorin
