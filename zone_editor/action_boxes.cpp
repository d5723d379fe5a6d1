#include "zone_editor/action_boxes.h"

#include <algorithm>
#include <cctype>

#include "store/text_fields.h"

namespace tolvani::zone_editor {

namespace {

std::int32_t gehalten(std::int64_t wert) {
  return static_cast<std::int32_t>(std::clamp<std::int64_t>(wert, 0, kFeldHoechstwert));
}

}  // namespace

std::string Ziffernfeld(std::string_view getippt) {
  std::string ziffern;
  for (const char c : getippt)
    if (std::isdigit(static_cast<unsigned char>(c))) ziffern += c;
  // Compared as text, so that no length of digits overflows.
  const std::string hoechst = std::to_string(kFeldHoechstwert);
  const std::size_t erste = std::min(ziffern.find_first_not_of('0'), ziffern.size());
  const std::string_view wert = std::string_view(ziffern).substr(erste);
  if (wert.size() > hoechst.size() || (wert.size() == hoechst.size() && wert > hoechst)) return hoechst;
  return ziffern;
}

std::optional<std::string> FeldAusAktion(std::string_view feld) {
  const auto wert = store::ganzeZahl(feld);
  if (!wert) return std::nullopt;
  return std::to_string(gehalten(*wert));
}

std::optional<std::int32_t> FeldZahl(std::string_view box) {
  if (box.empty() || Ziffernfeld(box) != box) return std::nullopt;
  return store::zahl(box);
}

}  // namespace tolvani::zone_editor
