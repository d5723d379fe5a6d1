#pragma once
// What the store's operations reach of the windows: the run window's controls that
// it reads and sets, and the main window's scheme box. The engine's run window
// implements the controls; setting a value raises the control's change or click
// handler when the value really changes, inside the setter.

#include <string>

namespace tolvani::store {

// The main window's scheme box, whose text keys the axis-assignment file.
class SchemeBoxLink {
 public:
  virtual ~SchemeBoxLink() = default;
  // The box's text at the moment of the call.
  virtual std::string boxText() const = 0;
};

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
