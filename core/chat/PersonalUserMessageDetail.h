#pragma once
// What the conversation keeps beside each message record: its text, side, date and whether the player liked it.

#include <string>

class PersonalUserMessageDetail {
public:
    void setUserMessage(std::string text) { message = std::move(text); }
    [[nodiscard]] std::string getUserMessage() const { return message; }
    void setUserMessageType(std::string newType) { type = std::move(newType); }
    [[nodiscard]] std::string getUserMessageType() const { return type; }
    void setUserMessageTime(std::string date) { time = std::move(date); }
    [[nodiscard]] std::string getUserMessageTime() const { return time; }
    /// "Yes" or "No".
    void setUserMessageLike(std::string newLike) { like = std::move(newLike); }
    [[nodiscard]] std::string getUserMessageLike() const { return like; }

private:
    std::string message, type, time, like = "No";
};
