#pragma once
// A dialog request. So far only what the bet board calls; the dialog system completes it.

class ModalMessage {
public:
  // Queues the request; the dialog opens when its turn comes.
  void Show() {}
  // Hides the dialog window that is open, whichever dialog it shows.
  void Hide() {}
};
