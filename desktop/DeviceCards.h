#pragma once
// The device dialogs that a phone's system would show, as cards over the running scene: the date
// picker, the place search, the photo source, the social network's sign-in and dictation. Each card answers once,
// or not at all when it is cancelled, and closes.

#include <functional>
#include <string>
#include <vector>

namespace desktop {

struct CardPlace {
    std::string country, city, longitude, latitude;
};

namespace cards {

/// monthIndex counts from 0; day and year as numbers.
void datePicker(std::function<void(int year, int monthIndex, int day)> done);
void places(const std::vector<CardPlace>& places, std::function<void(const CardPlace&)> done);
/// Pictures by file name; done gets the chosen one.
void portraits(const std::vector<std::string>& pictures, std::function<void(const std::string&)> done);
/// One question with a yes and a no; done hears which.
void confirm(const std::string& title, const std::string& message, const std::string& yes,
             std::function<void(bool)> done);

/// A message with one OK button, as the system shows what went wrong in a service of its own.
void notice(const std::string& title, const std::string& message);

/// A box to type what the microphone would have heard; done hears the text, and nothing comes when the card
/// is cancelled or left empty.
void dictation(std::function<void(const std::string&)> done);

/// The English name of a month, from 0.
const char* monthName(int monthIndex);

}  // namespace cards
}  // namespace desktop
