#pragma once
// The windows' layouts are given in twips: 15 twips are one pixel.

#include <QRect>

namespace tolvani::ui {

inline constexpr int kTwipsProPixel = 15;
// What a window's outer height holds beyond its client area: title bar and border.
inline constexpr int kRahmenHoehe = 385;

constexpr int px(int twips) { return twips / kTwipsProPixel; }
inline QRect tw(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

// Places a widget at r and hands it back, for building layouts in one expression.
template <typename W>
W* platziert(W* widget, const QRect& r) {
  widget->setGeometry(r);
  return widget;
}

}  // namespace tolvani::ui
