#pragma once
// The system clipboard's text. The app puts the window's clipboard behind it; without one (tests,
// snapshots) it keeps the text in memory.

#include <string>

namespace platform::ui {

class Clipboard {
public:
  struct Backend {
    virtual ~Backend() = default;
    virtual std::string Get() = 0;
    virtual void Set(const std::string &text) = 0;
  };

  static std::string text() { return backend_ ? backend_->Get() : memory_; }
  static void set_text(const std::string &text) {
    if (backend_)
      backend_->Set(text);
    else
      memory_ = text;
  }
  // Null returns to the in-memory clipboard, emptied.
  static void Use(Backend *backend) {
    backend_ = backend;
    memory_.clear();
  }

private:
  static inline Backend *backend_ = nullptr;
  static inline std::string memory_;
};

} // namespace platform::ui
