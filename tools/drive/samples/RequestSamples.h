#pragma once
// Sample states of the chat panel's friend requests tab, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// What the requests tab shows of a sample set of requests.
enum class RequestsSample { Empty, Few, Invitations, Many, Expanded };
/// The chat panel on its requests tab over a lobby, the list filled with house players' requests, acceptances
/// and table invitations.
eng::Scene* requestsTabSample(RequestsSample what);

}  // namespace drive
