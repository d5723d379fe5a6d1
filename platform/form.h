#pragma once
// Our form toolkit, the one every window's logic is written against. A form is
// loaded and unloaded; its controls start from their design values at every load
// while the form's own variables keep theirs. Setting a control's value from code
// raises that control's handler synchronously, inside the setter, once, and only
// when the value really changes; handlers may set further controls (nesting).
// No Qt here: a view on screen listens to the form and shows its controls.

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace tolvani::platform {

class Form;

// What a form's view is told. Each call comes after the state changed.
class FormListener {
 public:
  virtual ~FormListener() = default;
  virtual void formLoaded() = 0;
  virtual void formUnloaded() = 0;
  // A caption, value, enabled state, visibility or size changed.
  virtual void formChanged() = 0;
  // The form left the screen: its window goes at once, before the code that hid it goes
  // on (a write that waits for the file must not keep it on the screen, frozen).
  virtual void formHidden() {}
  // The form asks that control (a member of its controls struct) get the keyboard focus.
  virtual void formFocus(const void* /*control*/) {}
};

// The base of a form's controls struct. The struct's default member values are
// the design values; the form resets the struct at every load. Code that changes
// a control by plain assignment (not through a setter) calls changed() so the
// view shows it, or assigns through set(), which tells the view only of a change.
// The struct belongs to its form for good: assigning design values to it keeps
// that bond.
class Controls {
 public:
  Controls() = default;
  Controls(const Controls&) {}
  Controls& operator=(const Controls&) { return *this; }
  ~Controls() = default;

  void changed() const;

  // Sets one property of a control from code, where no handler is to run (a read-out,
  // a caption): the view hears of it only when the value really changes, so a window
  // whose timer finds nothing new costs its view nothing.
  template <typename T, typename V>
  void set(T& property, V&& value) const {
    if (property == value) return;
    property = std::forward<V>(value);
    changed();
  }

 private:
  friend class Form;
  Form* form_ = nullptr;
};

// The control kinds, each with the properties the windows use.
struct Label {
  std::string caption{};
  bool visible = true;
  bool enabled = true;
};

struct CommandButton {
  std::string caption{};
  bool visible = true;
  bool enabled = true;
};

struct TextBox {
  std::string text{};
  bool visible = true;
  bool enabled = true;
};

struct CheckBox {
  int value = 0;  // 0 not ticked, 1 ticked
  bool visible = true;
  bool enabled = true;
};

struct ScrollBar {
  int value = 0;
  int min = 0;
  int max = 32767;
  bool visible = true;
  bool enabled = true;
};

// One option button of a control array; the array is the group.
struct OptionButton {
  bool value = false;
  bool visible = true;
  bool enabled = true;
};

struct Frame {
  std::string caption{};
  bool visible = true;
  bool enabled = true;
};

// A combo box with an editable text and a drop-down list. listIndex is the entry
// picked from the list, -1 when the text was typed or set to a name not picked from it.
struct ComboBox {
  std::vector<std::string> items{};
  std::string text{};
  int listIndex = -1;
  bool visible = true;
  bool enabled = true;
};

struct ListBox {
  std::vector<std::string> items{};
  int listIndex = -1;  // -1: no entry selected
  bool visible = true;
  bool enabled = true;
};

// A picture box or image: the picture file it shows (empty for none).
struct PictureBox {
  std::string picture{};
  bool visible = true;
  bool enabled = true;
};

// The selected option of a group, -1 for none.
int selectedOption(std::span<const OptionButton> group);

class Form {
 public:
  Form() = default;
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;
  virtual ~Form() = default;

  // Loading a loaded form and unloading one that is not loaded do nothing, nor does
  // unloading a form whose unload is under way (a box it shows runs the event loop). A
  // form comes loaded, enabled and out of sight; unloading takes it out of sight.
  void Load();
  void Unload();
  bool loaded() const { return loaded_; }
  // Loads the form when it is not loaded, then makes it visible.
  void Show();
  // Out of sight; the form stays loaded.
  void Hide();
  bool visible() const { return visible_; }
  void setEnabled(bool enabled);
  bool enabled() const { return enabled_; }

  // At most one view listens; nullptr detaches it.
  void setListener(FormListener* listener) { listener_ = listener; }
  // Tells the view that something it shows changed.
  void changed();

  // The control the form last gave the keyboard focus, nullptr before any.
  const void* focusedControl() const { return focused_; }

 protected:
  // Puts the controls back to their design values.
  virtual void resetControls() = 0;
  // The form's own steps of its load and unload.
  virtual void Form_Load() {}
  virtual void Form_Unload() {}

  // Binds a controls struct to this form (done once, by FormWith).
  void bind(Controls& controls) { controls.form_ = this; }

  // The setters. Each raises its handler only on a real change, after the value is set.
  template <typename Handler>
  void setText(TextBox& box, std::string text, Handler&& change) {
    if (box.text == text) return;
    box.text = std::move(text);
    changed();
    change();
  }

  template <typename Handler>
  void setValue(CheckBox& box, int value, Handler&& click) {
    if (box.value == value) return;
    box.value = value;
    changed();
    click();
  }

  // A scroll bar holds no value outside its range.
  template <typename Handler>
  void setValue(ScrollBar& bar, int value, Handler&& change) {
    value = value < bar.min ? bar.min : value > bar.max ? bar.max : value;
    if (bar.value == value) return;
    bar.value = value;
    changed();
    change();
  }

  // Selects option index of group; the others go off without a handler. Raises the
  // handler only when the option becomes selected; an index outside the group
  // selects nothing and raises nothing.
  template <typename Handler>
  void select(std::span<OptionButton> group, int index, Handler&& click) {
    if (index < 0 || static_cast<std::size_t>(index) >= group.size()) return;
    if (group[static_cast<std::size_t>(index)].value) return;
    for (auto& option : group) option.value = false;
    group[static_cast<std::size_t>(index)].value = true;
    changed();
    click();
  }

  // Gives control (a member of the form's controls struct) the keyboard focus.
  void setFocus(const void* control);

  // Takes every option of group off; no handler runs.
  void clear(std::span<OptionButton> group);

  // A combo box's text, typed or set by code: raises the Change handler on a change
  // of text, and the box then has no entry picked from its list.
  template <typename Handler>
  void setText(ComboBox& box, std::string text, Handler&& change) {
    if (box.text == text) return;
    box.text = std::move(text);
    box.listIndex = -1;
    changed();
    change();
  }

  // Picks entry index of the list, by the user or by code: the text becomes the entry
  // (raising no Change) and the Click handler runs, on a change of the picked entry.
  // An index outside the list picks nothing and raises nothing.
  template <typename Handler>
  void setListIndex(ComboBox& box, int index, Handler&& click) {
    if (index < 0 || static_cast<std::size_t>(index) >= box.items.size() || box.listIndex == index) return;
    box.listIndex = index;
    box.text = box.items[static_cast<std::size_t>(index)];
    changed();
    click();
  }

  template <typename Handler>
  void setListIndex(ListBox& list, int index, Handler&& click) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.items.size() || list.listIndex == index) return;
    list.listIndex = index;
    changed();
    click();
  }

  // List edits raise no handler; removing the picked entry leaves none picked.
  void addItem(ComboBox& box, std::string item);
  void removeItem(ComboBox& box, int index);
  void addItem(ListBox& list, std::string item);
  void clearItems(ListBox& list);

 private:
  FormListener* listener_ = nullptr;
  const void* focused_ = nullptr;
  bool loaded_ = false;
  bool unloading_ = false;
  bool visible_ = false;
  bool enabled_ = true;
};

// A form whose controls are the struct C (derived from Controls): c.
template <typename C>
class FormWith : public Form {
 public:
  FormWith() { bind(c); }

  C c;

 protected:
  void resetControls() override { c = C{}; }
};

}  // namespace tolvani::platform
