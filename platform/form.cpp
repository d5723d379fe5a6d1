/*
 * Runs a form's load, unload, show and hide steps with their guards, and tells the listener after
 * each change of state. The list helpers keep listIndex on the same entry when others go.
 */
#include "platform/form.h"

#include <algorithm>

namespace tolvani::platform {

void Controls::changed() const {
  // A controls struct not bound to a form tells nobody; this includes the temporary C{} made at
  // reset, since copying never copies form_.
  if (form_ != nullptr) form_->changed();
}

int selectedOption(std::span<const OptionButton> group) {
  const auto it = std::find_if(group.begin(), group.end(), [](const OptionButton& o) { return o.value; });
  return it == group.end() ? -1 : static_cast<int>(it - group.begin());
}

void Form::Load() {
  if (loaded_) return;
  // loaded_ is set before Form_Load runs, so a Load from inside it returns at once.
  loaded_ = true;
  enabled_ = true;
  resetControls();
  Form_Load();
  if (listener_ != nullptr) listener_->formLoaded();
}

void Form::Unload() {
  if (!loaded_ || unloading_) return;
  // The guard stays up while Form_Unload runs, so an Unload reached from a box's event loop does
  // nothing.
  unloading_ = true;
  Form_Unload();
  unloading_ = false;
  loaded_ = false;
  visible_ = false;
  if (listener_ != nullptr) listener_->formUnloaded();
}

void Form::Show() {
  Load();
  // When Form_Load unloaded the form again, it is not shown.
  if (!loaded_ || visible_) return;
  visible_ = true;
  changed();
}

void Form::Hide() {
  if (!visible_) return;
  visible_ = false;
  if (listener_ != nullptr) listener_->formHidden();
  changed();
}

void Form::setEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  changed();
}

void Form::changed() {
  if (listener_ != nullptr) listener_->formChanged();
}

void Form::setFocus(const void* control) {
  focused_ = control;
  if (listener_ != nullptr) listener_->formFocus(control);
}

void Form::clear(std::span<OptionButton> group) {
  for (auto& option : group) option.value = false;
  changed();
}

namespace {

template <typename Box>
void removeAt(Box& box, int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= box.items.size()) return;
  box.items.erase(box.items.begin() + index);
  // With entry 3 picked, removing entry 1 leaves entry 2 picked, which is the same text as before.
  if (box.listIndex == index)
    box.listIndex = -1;
  else if (box.listIndex > index)
    --box.listIndex;
}

}  // namespace

void Form::addItem(ComboBox& box, std::string item) {
  box.items.push_back(std::move(item));
  changed();
}

void Form::removeItem(ComboBox& box, int index) {
  removeAt(box, index);
  changed();
}

void Form::addItem(ListBox& list, std::string item) {
  list.items.push_back(std::move(item));
  changed();
}

void Form::clearItems(ListBox& list) {
  list.items.clear();
  list.listIndex = -1;
  changed();
}

}  // namespace tolvani::platform
