#pragma once
// An engine whose sticks are driven straight from the scripted pad: the filters pass
// the raw position through (window 1), and the zone tables are set in memory.

#include <string>
#include <variant>
#include <vector>

#include "engine_fixture.h"

namespace tolvani::engine::testing {

class StickFixture : public EngineFixture {
 protected:
  StickFixture() { state.Zuordnung = {"lx", "ly", "rx", "ry", "Z1", "Z2"}; }

  Stick& left() { return engine->sticks.left; }
  Stick& right() { return engine->sticks.right; }

  // The lines of the default centre field on every side of both sticks.
  void defaultLines() {
    for (auto* z : {&state.leftZones, &state.rightZones})
      z->bounds = {{{27072}, {38399}, {25941}, {39679}}};
  }

  void action(store::StickZones& zones, std::array<std::int32_t, 4> key, const std::string& text) {
    zones.actions.push_back({key, text});
  }

  // Puts the left (or right) stick at (x, y) and lets the filters take it over.
  void stick(std::int32_t x, std::int32_t y, bool rightStick = false) {
    (rightStick ? pad.state.dwZpos : pad.state.dwXpos) = static_cast<std::uint32_t>(x);
    (rightStick ? pad.state.dwRpos : pad.state.dwYpos) = static_cast<std::uint32_t>(y);
    engine->sampling.AchsenAbtasten();
  }

  // Moves the stick and evaluates both sticks, as one tick does.
  void evaluate(std::int32_t x, std::int32_t y, bool rightStick = false) {
    stick(x, y, rightStick);
    engine->sticks.StickAuswerten(engine->shiftLayers.Ebene);
  }

  // Every injected event as "<ms> <event>", the time counted from since: "0 down 65",
  // "20 move -5,0", "0 abs 20000,30000", "0 mouse 2", "0 wheel -120", "0 repeat 65 100".
  std::vector<std::string> log(std::int64_t since = 0) const {
    std::vector<std::string> out;
    for (const auto& e : injector.entries) {
      std::string text = std::to_string(e.timeMs - since) + " ";
      if (const auto* k = std::get_if<platform::KeyEvent>(&e.event)) {
        text += (k->up ? "up " : "down ") + std::to_string(k->vk);
      } else if (const auto* r = std::get_if<platform::fakes::Repeat>(&e.event)) {
        text += "repeat " + std::to_string(r->vk) + " " + std::to_string(r->ms);
      } else {
        const auto& m = std::get<platform::MouseEvent>(e.event);
        if (m.flags == (platform::mouse::Move | platform::mouse::Absolute))
          text += "abs " + std::to_string(m.dx) + "," + std::to_string(m.dy);
        else if (m.flags == platform::mouse::Move)
          text += "move " + std::to_string(m.dx) + "," + std::to_string(m.dy);
        else if (m.flags == platform::mouse::Wheel)
          text += "wheel " + std::to_string(m.data);
        else
          text += "mouse " + std::to_string(m.flags);
      }
      out.push_back(text);
    }
    return out;
  }

  using Log = std::vector<std::string>;
};

}  // namespace tolvani::engine::testing
