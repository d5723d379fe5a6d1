#pragma once
// Written by scripts/make_pad_picture.py together with ui/pictures/pad.svg and pad.png;
// change the script and run it again rather than editing this file, so that the drawing,
// the labels and the markers stay in agreement.
// Places on the button dialog's client area, in twips (15 twips are one pixel).

#include <array>

namespace tolvani::ui {

struct TwipsPlace {
  int left;
  int top;
};

// imgHintergrund: the 720 x 540 picture, stretched over this rectangle.
inline constexpr int kPictureLeft = 1380;
inline constexpr int kPictureTop = 0;
inline constexpr int kPictureWidth = 10920;
inline constexpr int kPictureHeight = 8130;

// lblInfo(0..15), by pad button number; the picture's arrows end at these labels.
inline constexpr int kInfoWidth = 1365;
inline constexpr int kInfoHeight = 465;
inline constexpr std::array<TwipsPlace, 16> kInfoPlaces = {{
    {10080, 2370},  // Dreieck
    {11490, 3330},  // Kreis
    {10140, 4380},  // Kreuz
    {8610, 3360},  // Viereck
    {3840, 1200},  // L 1
    {8370, 1200},  // R 1
    {3810, 1890},  // L 2
    {8400, 1950},  // R 2
    {3810, 630},  // Select
    {8400, 600},  // Start
    {5310, 5670},  // L-Stick
    {6900, 5670},  // R-Stick
    {2340, 2340},  // Oben
    {3720, 3330},  // Rechts
    {2280, 4320},  // Unten
    {930, 3300},  // Links
}};

// Shape2(0..15): 255 x 255 marks on the drawn control of each pad button.
inline constexpr int kMarkSize = 255;
inline constexpr std::array<TwipsPlace, 16> kMarksOnPad = {{
    {7545, 2025},  // Dreieck
    {7845, 2325},  // Kreis
    {7545, 2625},  // Kreuz
    {7230, 2325},  // Viereck
    {5835, 1215},  // L 1
    {7485, 1215},  // R 1
    {5835, 1455},  // L 2
    {7485, 1455},  // R 2
    {6450, 2130},  // Select
    {6870, 2130},  // Start
    {6210, 3180},  // L-Stick
    {7110, 3180},  // R-Stick
    {5775, 2070},  // Oben
    {6045, 2325},  // Rechts
    {5775, 2580},  // Unten
    {5520, 2325},  // Links
}};

// Shape2(20..23): the second marks of the face buttons 0..3, on their arms of the right arrow cross.
inline constexpr std::array<TwipsPlace, 4> kMarksOnRightArrows = {{
    {10650, 3120},  // Dreieck
    {10965, 3435},  // Kreis
    {10650, 3795},  // Kreuz
    {10305, 3435},  // Viereck
}};

}  // namespace tolvani::ui
