#pragma once
// The first sign-up panel: a welcome and the house rules, with GOT IT. Building it raises the flag that
// makes the home scene show the install bonus once.

#include "core/common/widgets/CustomButton.h"
#include "engine/render/ColorLayer.h"

class Poker_Instruction_Panel : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "POKER_INSTRUCTION_PANEL";

    static Poker_Instruction_Panel* create();
    void createComponents();
    void onClickGotItBtn(eng::Node* sender);

private:
    eng::Handle<CustomButton> gotIt;
};
