#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/common/dialog.h"

namespace lf::common {

// Makes a dialog with a message, and perhaps a title and one or two buttons.
class AlertDialogBuilder {
 public:
  // A button whose callback is empty closes the dialog.
  using Callback = std::function<void(Dialog*)>;

  static std::shared_ptr<AlertDialogBuilder> create() { return std::make_shared<AlertDialogBuilder>(); }

  void setTitle(std::string title) { title_ = std::move(title); }
  void setMessage(std::string message) { message_ = std::move(message); }
  // The right button and the left one; a single button stands in the middle.
  void setPositiveButton(std::string caption, Callback callback);
  void setNegativeButton(std::string caption, Callback callback);

  // A dialog that is not yet shown, and no longer needs the builder.
  std::unique_ptr<Dialog> build() const;

 private:
  struct Choice {
    std::string caption;
    Callback callback;
  };

  std::unique_ptr<Node> buildButtonRow(Dialog* dialog, float width) const;

  std::string title_, message_;
  std::optional<Choice> positive_, negative_;
};

}  // namespace lf::common
