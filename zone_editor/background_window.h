#pragma once
// The background-picture window ScreenChecken. While a game runs, the user commands it
// from the pad: three buttons choose the shift layer, the two stick buttons take a
// picture of the screen for the left or the right stick of that layer and store it at
// once as the zone editor's background; every command answers with a tone. Inside the
// window the six pictures of the scheme show, and a picture can be reset to the default
// picture or exchanged with another. Closing the window gives the editors that opened
// it back.

#include <array>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/image.h"
#include "platform/pad.h"
#include "platform/pictures.h"
#include "platform/screen_grab.h"
#include "platform/timer_host.h"
#include "platform/tone.h"
#include "store/store.h"
#include "zone_editor/background_opener.h"
#include "zone_editor/mouse_buttons.h"

namespace tolvani::zone_editor {

struct BackgroundWindowControls : platform::Controls {
  // Picture k belongs to layer k / 2 and to the left (k even) or right (k odd) stick; the
  // boxes stand in three rows of two, layer 0 at the top, the left stick on the left.
  static constexpr int kPictures = 6;

  std::string Caption = "Shote the Screen";
  std::array<platform::Image, kPictures> Image1{};
  // The picture the frame shape marks, -1 while it marks none.
  int Shape1 = -1;
  // The choice "Neu" / "Wechseln", standing on the top left corner of picture frame1At.
  platform::Frame Frame1{"Bitte wählen", false};
  int frame1At = 0;
  std::array<platform::CommandButton, 2> Command2{{{"Neu"}, {"Wechseln"}}};
  std::array<platform::CommandButton, 2> Command1{{{"Start"}, {"Stop"}}};
};

class BackgroundWindow : public platform::FormWith<BackgroundWindowControls>,
                         public BackgroundOpener {
 public:
  // No exchange is waiting for its partner.
  static constexpr int kNoSwap = 6;

  // timers: the window's own timers (the pad poll and the wait before a screenshot).
  BackgroundWindow(store::Store& store, platform::PadReader& pad, platform::TimerHost& timers,
                   platform::ScreenGrabber& screen, platform::TonePlayer& tones,
                   platform::PictureFiles& pictures);

  // Loads and shows the window for the scheme that opener edits; opener is enabled, shown
  // and reloaded when the window closes.
  void openBackground(ZoneEditor& opener) override;

  // 0 "Start", 1 "Stop".
  void Command1_Click(int index);
  // 0 "Neu", 1 "Wechseln".
  void Command2_Click(int index);
  // A press on picture index 0..5 with a mouse button (kLeftButton, kRightButton, kMiddleButton).
  void Image1_MouseDown(int index, int button);
  // Takes a screenshot for side 'L' or 'R' of the chosen layer: after a short wait the
  // picture of the screen goes into the box, is saved to its file, and a tone answers.
  void SnapSh(char side);

  // The window's state.
  int bildBasis() const { return BildBasis_; }
  int ebenenNummer() const { return EbenenNummer_; }
  int gewaehltesBild() const { return GewaehltesBild_; }
  int tauschQuelle() const { return TauschQuelle_; }
  // The file of each picture, named when the window loaded.
  const std::array<std::string, BackgroundWindowControls::kPictures>& bildDateien() const {
    return BildDateien_;
  }

 protected:
  void Form_Load() override;
  void Form_Unload() override;

 private:
  void Timer1_Timer();
  void record(int k);
  void chooseLayer(int layer);
  bool savePicture(int k);

  store::Store& store_;
  platform::PadReader& pad_;
  platform::TimerHost& timers_;
  platform::ScreenGrabber& screen_;
  platform::TonePlayer& tones_;
  platform::PictureFiles& pictures_;

  // The editors that opened the window while it was open, in order.
  std::vector<ZoneEditor*> openers_;
  // The scheme whose pictures the window shows.
  std::string scheme_;
  int BildBasis_ = 0;
  int EbenenNummer_ = 0;
  int GewaehltesBild_ = 0;
  int TauschQuelle_ = kNoSwap;
  std::array<std::string, BackgroundWindowControls::kPictures> BildDateien_{};
};

}  // namespace tolvani::zone_editor
