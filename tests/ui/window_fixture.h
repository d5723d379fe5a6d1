#pragma once
// The world a window's logic lives in, without a display: a fresh scheme database
// in a temporary folder with scripted message boxes (the store fixture), a simulated
// clock, a scripted pad, a recording injector, and the engine with its run window.
// A window under test gets its own timer host from clock.makeHost().

#include "engine/engine.h"
#include "platform/fakes/recording_injector.h"
#include "platform/fakes/scripted_pad.h"
#include "platform/fakes/sim_clock.h"
#include "tests/store/store_fixture.h"

namespace tolvani::ui::testing {

class WindowFixture : public store::StoreFixture {
 protected:
  platform::fakes::SimClock clock;
  platform::fakes::ScriptedPad pad;
  platform::fakes::RecordingInjector injector{&clock};
  engine::Engine engine{store, {pad, injector, clock.makeHost(), clock.makeHost()}};
};

}  // namespace tolvani::ui::testing
