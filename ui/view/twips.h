#pragma once
// The windows' layouts are given in twips: 15 twips are one pixel.

#include <QRect>
#include <array>
#include <cstddef>

namespace tolvani::ui {

inline constexpr int kTwipsProPixel = 15;
// What a window's outer height holds beyond its client area: title bar and border.
inline constexpr int kFrameHeight = 385;

constexpr int px(int twips) { return twips / kTwipsProPixel; }
inline QRect tw(int left, int top, int width, int height) {
  return {px(left), px(top), px(width), px(height)};
}

// A place in twips, as the layout headers name them for the views and the tests.
struct TwipsRect {
  int left = 0, top = 0, width = 0, height = 0;

  constexpr TwipsRect down(int twips) const { return {left, top + twips, width, height}; }
};
inline QRect tw(const TwipsRect& r) { return tw(r.left, r.top, r.width, r.height); }

// A column of n places of one size, each step twips below the one before.
template <std::size_t N>
constexpr std::array<TwipsRect, N> column(TwipsRect first, int step) {
  std::array<TwipsRect, N> out{};
  for (std::size_t i = 0; i < N; ++i) out[i] = first.down(static_cast<int>(i) * step);
  return out;
}

// Places a widget at r and hands it back, for building layouts in one expression.
template <typename W>
W* placed(W* widget, const QRect& r) {
  widget->setGeometry(r);
  return widget;
}

}  // namespace tolvani::ui
