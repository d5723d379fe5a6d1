#pragma once
// Throttle fields and their actions.

namespace tolvani::engine {

class Engine;

class Throttle {
 public:
  explicit Throttle(Engine& engine);

  // Builds the fields of the current scheme (the run window's load).
  void Schubregler_erstellen();
  // One evaluation tick.
  void Schubregler();
  // Ends the running field action, releasing its key or mouse button; no field counts as running.
  void AlleBeenden();
  // Empties the field table (the run window's unload).
  void StufenLeeren();

 private:
  Engine& e_;
};

}  // namespace tolvani::engine
