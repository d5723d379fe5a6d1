// Zone mouse actions: relative moves on a channel's timer (channel 1 may merge a
// vertical move of channel 2 into one diagonal move), mouse buttons and the wheel.

#include "engine/action_fields.h"
#include "engine/engine.h"
#include "engine/stick.h"
#include "engine/text_fields.h"

namespace tolvani::engine {

namespace m = platform::mouse;

void Stick::MausBewegen1(const std::string& aktion, const std::string& partner) {
  if (!(Diagonal && art(partner) == '0')) {
    LaufendeMaus[Kanal2].clear();
    bewegen(Kanal1, aktion);
    return;
  }
  // Merged diagonal: the horizontal step from channel 1's text, the vertical one from
  // the partner's, each signed by its own text's direction.
  const auto a = split(aktion, ',');
  const auto p = split(partner, ',');
  const auto sa = ganzeZahl(feld(a, 2));
  const auto sp = ganzeZahl(feld(p, 2));
  const auto intervall = ganzeZahl(feld(a, 3));
  if (!sa || !sp || !intervall) return;
  const auto vorzeichen = [](const std::string& richtung, std::int32_t s) {
    return richtung == "0" || richtung == "2" ? minus(s) : s;
  };
  const std::int32_t dx = vorzeichen(feld(a, 1), *sa);
  const std::int32_t dy = vorzeichen(feld(p, 1), *sp);
  LaufendeMaus[Kanal1] = aktion;
  LaufendeMaus[Kanal2] = partner;
  e_.mouseEvent(m::Move, dx, dy, 0);
  e_.timers.SetTimer(z_.kanal[Kanal1].timerMaus, *intervall, [this] { MausBewegenTakt(Kanal1); });
  e_.timers.TimerMerken(z_.kanal[Kanal1].merkMaus);
}

void Stick::MausBewegen2(const std::string& aktion) { bewegen(Kanal2, aktion); }

void Stick::MausBewegenTakt(int kanal) {
  if (kanal == Kanal2)
    MausBewegen2(LaufendeMaus[Kanal2]);
  else if (Diagonal)
    MausBewegen1(LaufendeMaus[Kanal1], LaufendeMaus[Kanal2]);
  else
    MausBewegen1(LaufendeMaus[Kanal1], {});
}

void Stick::bewegen(int kanal, const std::string& aktion) {
  const auto k = static_cast<std::size_t>(kanal);
  const auto f = split(aktion, ',');
  const auto schritt = ganzeZahl(feld(f, 2));
  const auto intervall = ganzeZahl(feld(f, 3));
  const std::string& richtung = feld(f, 1);
  if (!schritt || !intervall) return;
  std::int32_t dx = 0;
  std::int32_t dy = 0;
  if (richtung == "0")
    dx = minus(*schritt);
  else if (richtung == "1")
    dx = *schritt;
  else if (richtung == "2")
    dy = minus(*schritt);
  else if (richtung == "3")
    dy = *schritt;
  else
    return;
  LaufendeMaus[k] = aktion;
  e_.mouseEvent(m::Move, dx, dy, 0);
  // Every tick replays the move, which sets the timer anew.
  e_.timers.SetTimer(z_.kanal[k].timerMaus, *intervall, [this, kanal] { MausBewegenTakt(kanal); });
  e_.timers.TimerMerken(z_.kanal[k].merkMaus);
}

void Stick::MausTasteDruecken(int kanal, const std::string& aktion) {
  const auto f = split(aktion, ',');
  const std::string& option = feld(f, 1);
  if (option == "0" || option == "1" || option == "2") {
    static constexpr std::uint32_t runter[] = {m::LeftDown, m::RightDown, m::MiddleDown};
    e_.mouseEvent(runter[option[0] - '0'], 0, 0, 0);
    gedrueckteMaustaste_[static_cast<std::size_t>(kanal)] = option[0];
  } else if (option == "3" || option == "4") {
    const auto menge = ganzeZahl(feld(f, 2));
    if (menge) e_.mouseEvent(m::Wheel, 0, 0, option == "3" ? *menge : minus(*menge));
  }
}

void Stick::MausTasteLoslassen(int kanal, const std::string& aktion) {
  const auto f = split(aktion, ',');
  const std::string& option = feld(f, 1);
  // A wheel turn has no release.
  if (option == "0" || option == "1" || option == "2") mausTasteHoch(kanal, option[0]);
}

void Stick::mausTasteHoch(int kanal, char option) {
  static constexpr std::uint32_t hoch[] = {m::LeftUp, m::RightUp, m::MiddleUp};
  e_.mouseEvent(hoch[option - '0'], 0, 0, 0);
  gedrueckteMaustaste_[static_cast<std::size_t>(kanal)] = '\0';
}

}  // namespace tolvani::engine
