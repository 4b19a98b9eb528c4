#pragma once
// The winners of the hands played at this table since it was opened, newest first; node
// "HAND_HISTORY_LAYER".

#include <string>
#include <vector>

#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

/// One winner of one hand, as the hand's end wrote it into the hand history log.
struct HandHistoryEntry {
    std::string gameId;
    std::string time;
    std::string bestFiveCards;
    std::string userName;
    std::string amount;
};

class HandHistoryLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "HAND_HISTORY_LAYER";
    static HandHistoryLayer* create();

    /// The stored log ("po_hand_history"), oldest first; malformed text gives what could be read.
    static std::vector<HandHistoryEntry> readLog();
    /// Card picture for a card code: rank then suit c, d, h or s; empty for anything else.
    static std::string cardPicture(const std::string& code);
    void removeLayer();

private:
    bool init();
    void createComponents();
    void addRow(const HandHistoryEntry& entry, float y);

    eng::Handle<eng::ScrollView> list_;
};
