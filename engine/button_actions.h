#pragma once
// What a pad button or d-pad row does on its press and release, including
// timed presses on the button's own timer.

#include <array>
#include <cstdint>
#include <string>

namespace tolvani::engine {

class Engine;

class ButtonActions {
 public:
  explicit ButtonActions(Engine& engine);

  // The slots of TastenDaten and of a TastenSpeicher record.
  enum Feld : std::size_t { Art, Code, Option, Zeit, Wiederholzeit };

  void PadTasteGedrueckt(const std::string& entry, int n);
  void PadTasteLosgelassen(const std::string& entry, int n);
  // Releases the held key of one source (stops its repeat, removes its item, key-up).
  void GehalteneTasteLoesen(int source, std::int32_t key);

  // Splits an entry into TastenDaten: Art, Code, Option, Zeit, Wiederholzeit (and a sixth
  // field nothing reads). The fields are emptied first.
  void TastenAktionZerlegen(const std::string& entry);

  // The timed press of PadTaste n: called by its press, then by its timer.
  void PadTasteTakt(int n);

  // Ends every timed press, releases every mouse button a button holds and clears the
  // masks (the stop, the end of the program). Held keys go with the held-key list.
  void AlleBeenden();

  std::int16_t Ziffer = 0;
  std::int32_t DrueckMaske = 0;
  std::int32_t WiederholMaske = 0;
  std::array<std::string, 6> TastenDaten;
  // Per PadTaste: the fields of its last timed press, Code holding the key to press.
  std::array<std::array<std::string, 5>, 16> TastenSpeicher;
  // Per PadTaste: the mouse-up flags of the button it holds down, 0 for none.
  std::array<std::uint32_t, 16> MausGedrueckt{};

 private:
  void MausTasteDruecken(int n);
  void MausTasteLoslassen(int n);
  void ZeitgesteuertStarten(int n, const std::string& code);
  Engine& e_;
};

}  // namespace tolvani::engine
