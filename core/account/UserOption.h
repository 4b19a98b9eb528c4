#pragma once
// One profile option as the option pickers read it: the server's option list, or the local gender list.

#include <map>
#include <string>

struct UserOption {
    std::string id;     // the feature key of a profile-options update
    std::string icon;   // file name under the game URL's "up/uploads/resources/profile_icons/"
    std::string title;  // "I am a..." for the local gender list
    std::string spare;
    std::string name;    // "Gender" for the local gender list
    std::string choice;  // the chosen option id; "NA" or empty when none
    /// Option id to label, in byte-wise order of the ids.
    std::map<std::string, std::string> options;
};
