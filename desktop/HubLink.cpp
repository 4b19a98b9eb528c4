/*
 * Opens a hub connection that passes events to the current receiver, and closes it on destruction.
 */
#include "desktop/HubLink.h"

namespace desktop {

HubLink::HubLink(srv::GameHub& hub)
    : hub_(hub), connection_(hub.open([this](const srv::Event& event) {
          if (receiver_) receiver_(event);
      })) {}

HubLink::~HubLink() {
    hub_.close(connection_);
}

}  // namespace desktop
