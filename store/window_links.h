#pragma once
// What the store's operations reach of the windows: the run window's controls that
// it reads and sets. The engine's run window implements them; setting a value raises
// the control's change or click handler when the value really changes, inside the setter.

namespace tolvani::store {

class FilterBars {
 public:
  virtual ~FilterBars() = default;
  // HScroll1(index), index 0..11.
  virtual int filterValue(int index) const = 0;
  virtual void setFilterValue(int index, int value) = 0;
  // HScroll2, the key-repeat interval.
  virtual int repeatInterval() const = 0;
  virtual void setRepeatInterval(int value) = 0;
};

class OutputOptions {
 public:
  virtual ~OutputOptions() = default;
  // Selects Option1(n), n 0..2.
  virtual void selectOption(int n) = 0;
};

}  // namespace tolvani::store
