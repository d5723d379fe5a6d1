#pragma once
// How a zone editor opens the background-picture window. The window takes the
// editor that opened it: when it closes, it enables and shows that editor and
// selects its layer 1 and then layer 0 (ZoneEditor::selectUschalt), which loads
// the new pictures.

namespace tolvani::zone_editor {

class ZoneEditor;

class BackgroundOpener {
 public:
  virtual ~BackgroundOpener() = default;
  // Loads and shows the background-picture window for opener.
  virtual void openBackground(ZoneEditor& opener) = 0;
};

}  // namespace tolvani::zone_editor
