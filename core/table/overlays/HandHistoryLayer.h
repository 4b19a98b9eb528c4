#pragma once
// The winners of the hands played at this table since it was opened, one row per winner, oldest at the
// top; node "HAND_HISTORY_LAYER".

#include <string>

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

class HandHistoryLayer : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "HAND_HISTORY_LAYER";
    static HandHistoryLayer* create();

    /// Every occurrence of from replaced by to, left to right.
    static std::string replaceHandText(std::string text, const std::string& from, const std::string& to);
    /// The suit icon of a card's suit letter: only c, d, h and s have one; empty for anything else.
    static std::string suitIcon(const std::string& suit);
    /// One row for one winner, below the rows added so far.
    void addNewLayer(int bandFlag, const eng::Json& entry);
    void removeLayer(eng::Node* sender = nullptr);

    [[nodiscard]] eng::ScrollView* list() const { return storedList.get(); }

private:
    bool init();
    void intializeVariables() { bandFlag = 0; }
    void createComponents();
    void addHeader(eng::Node* panel);
    void addRows();
    float addCardCell(eng::Node* row, const std::string& cards, float x);

    int bandFlag = 0;
    float nextRowTop = 0;
    eng::Size rowSize;
    eng::Handle<eng::ScrollView> storedList;
};
