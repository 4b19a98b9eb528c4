#pragma once
// What the conversation keeps beside each message record: its text, side, date and whether the player liked it.

#include <string>

class PersonalUserMessageDetail {
public:
    void setUserMessage(std::string text) { message_ = std::move(text); }
    [[nodiscard]] std::string getUserMessage() const { return message_; }
    void setUserMessageType(std::string newType) { type_ = std::move(newType); }
    [[nodiscard]] std::string getUserMessageType() const { return type_; }
    void setUserMessageTime(std::string date) { time_ = std::move(date); }
    [[nodiscard]] std::string getUserMessageTime() const { return time_; }
    /// "Yes" or "No".
    void setUserMessageLike(std::string newLike) { like_ = std::move(newLike); }
    [[nodiscard]] std::string getUserMessageLike() const { return like_; }

private:
    std::string message_, type_, time_, like_ = "No";
};
