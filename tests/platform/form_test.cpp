#include "platform/form.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace tolvani::platform {
namespace {

using Log = std::vector<std::string>;

struct TestControls : Controls {
  TextBox Text1{.text = "1"};
  CheckBox Check1{};
  ScrollBar HScroll1{.value = 5, .min = 0, .max = 10};
  std::array<OptionButton, 3> Option1{};
};

// A form with one control of each kind whose handlers write to a log; a test
// can give a handler something more to do, which makes the nested case.
class TestForm : public FormWith<TestControls> {
 public:
  enum Kind { Text, Check, Scroll, Option };

  // Sets the control of kind to its design value (same == true) or to another value.
  void set(Kind kind, bool same) {
    switch (kind) {
      case Text: setText(c.Text1, same ? "1" : "abc", [this] { handler(Text, "Text1_Change " + c.Text1.text); }); break;
      case Check: setValue(c.Check1, same ? 0 : 1, [this] { handler(Check, "Check1_Click"); }); break;
      case Scroll: setValue(c.HScroll1, same ? 5 : 7, [this] { handler(Scroll, "HScroll1_Change"); }); break;
      case Option:
        // The design value of a group with nothing selected: select one first.
        if (same) select(c.Option1, 1, [] {});
        select(c.Option1, 1, [this] { handler(Option, "Option1_Click 1"); });
        break;
    }
  }
  void setScroll(int value) { setValue(c.HScroll1, value, [this] { handler(Scroll, "HScroll1_Change"); }); }
  using Form::clear;
  using Form::select;
  using Form::setFocus;

  Log log;
  std::array<std::function<void()>, 4> more;
  int ownVariable = 0;
  int loads = 0;
  int unloads = 0;
  // Runs once inside the form's next unload, as the event loop of a box the unload shows does.
  std::function<void()> whileUnloading;

 protected:
  void Form_Load() override { ++loads; }
  void Form_Unload() override {
    ++unloads;
    if (const auto once = std::exchange(whileUnloading, nullptr)) once();
  }

 private:
  void handler(Kind kind, const std::string& entry) {
    log.push_back(entry);
    if (auto& m = more[kind]) {
      auto once = std::move(m);
      once();
    }
  }
};

class RecordingListener : public FormListener {
 public:
  void formLoaded() override { calls.push_back("loaded"); }
  void formUnloaded() override { calls.push_back("unloaded"); }
  void formChanged() override { calls.push_back("changed"); }
  void formFocus(const void* control) override { focus.push_back(control); }
  Log calls;
  std::vector<const void*> focus;
};

TEST(Form, SettersRaiseTheirHandlerOnceAndOnlyOnARealChange) {
  struct Case {
    TestForm::Kind kind;
    const char* handler;
  };
  for (const Case& k : {Case{TestForm::Text, "Text1_Change abc"}, Case{TestForm::Check, "Check1_Click"},
                        Case{TestForm::Scroll, "HScroll1_Change"}, Case{TestForm::Option, "Option1_Click 1"}}) {
    SCOPED_TRACE(k.handler);
    TestForm same;
    same.Load();
    same.set(k.kind, true);
    EXPECT_EQ(same.log, Log{}) << "set to the value it holds";

    TestForm changed;
    changed.Load();
    changed.set(k.kind, false);
    EXPECT_EQ(changed.log, Log{k.handler}) << "set to a new value";
    changed.set(k.kind, false);
    EXPECT_EQ(changed.log, Log{k.handler}) << "set to that value again";
  }
}

TEST(Form, AHandlerMaySetFurtherControlsAndItsOwnControlAgain) {
  TestForm form;
  form.Load();
  // The text's handler ticks the check box, whose handler moves the scroll bar.
  form.more[TestForm::Text] = [&] { form.set(TestForm::Check, false); };
  form.more[TestForm::Check] = [&] { form.setScroll(9); };
  form.set(TestForm::Text, false);
  EXPECT_EQ(form.log, (Log{"Text1_Change abc", "Check1_Click", "HScroll1_Change"}));

  // A handler that puts its own control back runs once more, inside itself.
  form.log.clear();
  form.more[TestForm::Scroll] = [&] { form.setScroll(2); };
  form.setScroll(4);
  EXPECT_EQ(form.log, (Log{"HScroll1_Change", "HScroll1_Change"}));
  EXPECT_EQ(form.c.HScroll1.value, 2);
}

TEST(Form, AFocusRequestReachesTheViewAndIsRemembered) {
  TestForm form;
  RecordingListener view;
  form.setListener(&view);
  form.Load();
  EXPECT_EQ(form.focusedControl(), nullptr);
  form.setFocus(&form.c.Text1);
  form.setFocus(&form.c.Check1);
  EXPECT_EQ(view.focus, (std::vector<const void*>{&form.c.Text1, &form.c.Check1}));
  EXPECT_EQ(form.focusedControl(), &form.c.Check1);
}

TEST(Form, ScrollBarsClampAndOptionGroupsKeepOneSelected) {
  TestForm form;
  form.Load();
  form.setScroll(40);
  EXPECT_EQ(form.c.HScroll1.value, 10);
  form.setScroll(40);
  EXPECT_EQ(form.log, Log{"HScroll1_Change"}) << "a value beyond the range is the maximum again";

  form.set(TestForm::Option, false);
  form.select(form.c.Option1, 2, [] {});
  EXPECT_EQ(selectedOption(form.c.Option1), 2);
  EXPECT_FALSE(form.c.Option1[1].value);
  form.clear(form.c.Option1);
  EXPECT_EQ(selectedOption(form.c.Option1), -1);
  form.select(form.c.Option1, 3, [&] { form.log.push_back("never"); });
  form.select(form.c.Option1, -1, [&] { form.log.push_back("never"); });
  EXPECT_EQ(selectedOption(form.c.Option1), -1) << "an index outside the group selects nothing";
}

// A form with a scheme box, as the main window has one.
struct BoxControls : Controls {
  ComboBox Combo1{.items = {"Alpha", "Beta"}};
};

class BoxForm : public FormWith<BoxControls> {
 public:
  void type(std::string text) { setText(c.Combo1, std::move(text), [this] { log.push_back("Change " + c.Combo1.text); }); }
  void pick(int index) { setListIndex(c.Combo1, index, [this] { log.push_back("Click " + c.Combo1.text); }); }
  using Form::removeItem;
  Log log;
};

TEST(Form, ComboBoxPickingRaisesClickAndTypingRaisesChange) {
  BoxForm form;
  form.Load();
  form.pick(1);
  EXPECT_EQ(form.c.Combo1.text, "Beta");
  form.pick(1);
  form.pick(2);
  EXPECT_EQ(form.log, Log{"Click Beta"}) << "the same entry or none outside the list raises nothing";

  // A name typed or set by code is no entry picked from the list, even when it is one.
  form.type("Alpha");
  EXPECT_EQ(form.c.Combo1.listIndex, -1);
  form.pick(0);
  EXPECT_EQ(form.log, (Log{"Click Beta", "Change Alpha", "Click Alpha"}));

  form.removeItem(form.c.Combo1, 0);
  EXPECT_EQ(form.c.Combo1.listIndex, -1);
  EXPECT_EQ(form.c.Combo1.text, "Alpha") << "removing the picked entry keeps the text";
}

TEST(Form, LoadResetsTheControlsAndKeepsTheFormsOwnVariables) {
  TestForm form;
  RecordingListener view;
  form.setListener(&view);

  form.Load();
  form.Load();
  EXPECT_EQ(form.loads, 1) << "loading a loaded form does nothing";
  form.set(TestForm::Text, false);
  form.ownVariable = 42;
  form.Unload();
  form.Unload();
  EXPECT_EQ(form.unloads, 1) << "unloading an unloaded form does nothing";
  EXPECT_FALSE(form.loaded());

  form.Load();
  EXPECT_EQ(form.c.Text1.text, "1");
  EXPECT_EQ(form.ownVariable, 42);
  EXPECT_EQ(view.calls, (Log{"loaded", "changed", "unloaded", "loaded"}));

  // Showing loads a form that is not loaded; unloading takes it out of sight.
  form.Unload();
  form.setEnabled(false);
  form.Show();
  EXPECT_EQ(form.loads, 3);
  EXPECT_TRUE(form.visible());
  EXPECT_TRUE(form.enabled()) << "a load enables the form";
  form.Unload();
  EXPECT_FALSE(form.visible());

  // The controls stay bound to their form across the reset.
  view.calls.clear();
  form.c.changed();
  EXPECT_EQ(view.calls, Log{"changed"});

  // An unload that is under way is not run again from inside itself (a box it shows
  // runs the event loop), nor are the listeners told twice.
  form.Load();
  const int unloads = form.unloads;
  view.calls.clear();
  form.whileUnloading = [&] {
    form.Unload();
    EXPECT_TRUE(form.loaded());
  };
  form.Unload();
  EXPECT_EQ(form.unloads, unloads + 1);
  EXPECT_FALSE(form.loaded());
  EXPECT_EQ(view.calls, Log{"unloaded"});
}

}  // namespace
}  // namespace tolvani::platform
