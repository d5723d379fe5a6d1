#include "platform/linux/x_display_claim.h"

#include <poll.h>
#include <xcb/xcb.h>

#include <QSocketNotifier>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <stdexcept>
#include <string_view>
#include <utility>

namespace tolvani::platform {

namespace {

// Per display: selections are the X server's, whatever screen a client names.
constexpr std::string_view kSelection = "_TOLVANI_DISPLAY";
constexpr std::string_view kMessage = "_TOLVANI_COME_FORWARD";

// A reply or an event of xcb, freed however the scope is left.
template <typename T>
using Owned = std::unique_ptr<T, decltype(&std::free)>;

template <typename T>
Owned<T> owned(T* p) {
  return Owned<T>(p, &std::free);
}

[[noreturn]] void noAnswer() { throw std::runtime_error("Die X-Anzeige antwortet nicht."); }

xcb_connection_t* connect() {
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) == 0) return connection;
  // A failed connection is freed as a working one is.
  xcb_disconnect(connection);
  noAnswer();
}

std::uint32_t atom(xcb_connection_t* connection, std::string_view name) {
  const auto reply = owned(xcb_intern_atom_reply(
      connection,
      xcb_intern_atom(connection, 0, static_cast<std::uint16_t>(name.size()), name.data()),
      nullptr));
  if (!reply) noAnswer();
  return reply->atom;
}

// A message of type to window, which reaches the client that made window.
void send(xcb_connection_t* connection, std::uint32_t window, std::uint32_t type,
          std::uint32_t data) {
  xcb_client_message_event_t message{};
  message.response_type = XCB_CLIENT_MESSAGE;
  message.format = 32;
  message.window = window;
  message.type = type;
  message.data.data32[0] = data;
  xcb_send_event(connection, 0, window, XCB_EVENT_MASK_NO_EVENT,
                 reinterpret_cast<const char*>(&message));
  xcb_flush(connection);
}

// The message of type in event; nullptr for any other event.
const xcb_client_message_event_t* messageOf(const xcb_generic_event_t& event, std::uint32_t type) {
  if ((event.response_type & 0x7f) != XCB_CLIENT_MESSAGE) return nullptr;
  const auto& message = reinterpret_cast<const xcb_client_message_event_t&>(event);
  return message.type == type && message.format == 32 ? &message : nullptr;
}

}  // namespace

void DisplayClaim::Disconnect::operator()(xcb_connection_t* connection) const {
  xcb_disconnect(connection);
}

DisplayClaim::DisplayClaim(std::function<void()> comeForward)
    : comeForward_(std::move(comeForward)), connection_(connect()) {
  xcb_connection_t* c = connection_.get();
  selection_ = atom(c, kSelection);
  message_ = atom(c, kMessage);
  // Never shown: any screen's root will do.
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
  window_ = xcb_generate_id(c);
  xcb_create_window(c, XCB_COPY_FROM_PARENT, window_, root, -1, -1, 1, 1, 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);

  // Nobody else's request comes between the look and the claim.
  xcb_grab_server(c);
  const auto owner =
      owned(xcb_get_selection_owner_reply(c, xcb_get_selection_owner(c, selection_), nullptr));
  if (owner && owner->owner == XCB_NONE)
    xcb_set_selection_owner(c, window_, selection_, XCB_CURRENT_TIME);
  xcb_ungrab_server(c);
  xcb_flush(c);
  if (!owner) noAnswer();
  holder_ = owner->owner == XCB_NONE ? window_ : owner->owner;
  if (!held()) return;
  requests_ = std::make_unique<QSocketNotifier>(xcb_get_file_descriptor(c), QSocketNotifier::Read);
  QObject::connect(requests_.get(), &QSocketNotifier::activated, [this] { takeRequests(); });
}

DisplayClaim::~DisplayClaim() = default;

void DisplayClaim::takeRequests() {
  while (const auto event = owned(xcb_poll_for_event(connection_.get()))) {
    if (const auto* request = messageOf(*event, message_)) {
      comeForward_();
      send(connection_.get(), request->data.data32[0], message_, 0);
    }
  }
  // A lost connection reads as news for ever; the program ends on Qt's own loss.
  if (xcb_connection_has_error(connection_.get()) != 0) requests_->setEnabled(false);
}

void DisplayClaim::callHolder() {
  send(connection_.get(), holder_, message_, window_);
  const auto until = std::chrono::steady_clock::now() + kAnswerWait;
  pollfd news{xcb_get_file_descriptor(connection_.get()), POLLIN, 0};
  for (;;) {
    while (const auto event = owned(xcb_poll_for_event(connection_.get()))) {
      // An error: the holder's window is gone, and with it the holder.
      if (event->response_type == 0 || messageOf(*event, message_) != nullptr) return;
    }
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    if (xcb_connection_has_error(connection_.get()) != 0 || left.count() <= 0) return;
    poll(&news, 1, static_cast<int>(left.count()));
  }
}

}  // namespace tolvani::platform
