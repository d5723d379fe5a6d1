#include "platform/linux/x_to_front.h"

#include <xcb/xcb.h>

#include <QApplication>
#include <QWidget>
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

namespace tolvani::platform {

namespace {

using Tree = std::unique_ptr<xcb_query_tree_reply_t, decltype(&std::free)>;

Tree tree(xcb_connection_t* connection, xcb_window_t window) {
  return Tree(xcb_query_tree_reply(connection, xcb_query_tree(connection, window), nullptr),
              &std::free);
}

// What stands for window among its root's children: itself, or the frame a window manager
// put it in; and that root.
std::pair<xcb_window_t, xcb_window_t> onRoot(xcb_connection_t* connection, xcb_window_t window) {
  for (;;) {
    const Tree reply = tree(connection, window);
    if (!reply) return {window, XCB_NONE};
    if (reply->parent == reply->root || reply->parent == XCB_NONE) return {window, reply->root};
    window = reply->parent;
  }
}

}  // namespace

void bringToFront() {
  const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (x11 == nullptr || x11->connection() == nullptr) return;
  xcb_connection_t* connection = x11->connection();
  // Each shown window with its place in the stack of the root's children, bottom first.
  std::vector<std::pair<std::ptrdiff_t, QWidget*>> shown;
  Tree stack(nullptr, &std::free);
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (!window->isVisible()) continue;
    const auto [top, root] = onRoot(connection, static_cast<xcb_window_t>(window->winId()));
    if (!stack && root != XCB_NONE) stack = tree(connection, root);
    std::ptrdiff_t place = 0;
    if (stack) {
      const xcb_window_t* children = xcb_query_tree_children(stack.get());
      const xcb_window_t* end = children + xcb_query_tree_children_length(stack.get());
      place = std::distance(children, std::find(children, end, top));
    }
    shown.emplace_back(place, window);
  }
  if (shown.empty()) return;
  std::stable_sort(shown.begin(), shown.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [place, window] : shown) {
    if (window->isMinimized()) window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->raise();
  }
  shown.back().second->activateWindow();
  // A round trip: the server has taken every request before it answers.
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
}

}  // namespace tolvani::platform
