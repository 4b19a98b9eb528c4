#pragma once
// The user shown on a popup made in the editor (block, report): photo, name and the details line.

#include "engine/io/Json.h"

namespace eng {
class Node;
}

/// Fills card from a user details record: the photo cropped to the "userIcon" sprite, the name in "userName" and
/// the details line (age unless hidden, gender, orientation, relationship status) in "age". Missing nodes are left out.
void showUserOnCard(eng::Node* card, const eng::Json& record);
