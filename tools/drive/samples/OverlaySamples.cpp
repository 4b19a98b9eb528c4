/*
 * Builds scenes that show one table overlay at a time, with sample content. Overlays that need no
 * seats go through withOverlay onto a plain table scene, while those that read the seats get a
 * GamePlay from tableWithPlayers or quietTable with hidden players on it. Stored preferences and
 * static lists are filled before the overlay that shows them is created. On a GamePlay scene the
 * chat-block, gift and emoji overlays are opened by a zero-delay callback instead of during
 * construction.
 */
#include "tools/drive/samples/OverlaySamples.h"

#include "catalogue/Emoji.h"
#include "core/common/Common.h"
#include "core/common/widgets/CustomButton.h"
#include "core/home/UnreadChatMessageCalculator.h"
#include "core/net/ShortMessageDetails.h"
#include "core/table/GamePlay.h"
#include "core/table/overlays/EmojiLayer.h"
#include "core/table/overlays/GamePlayChatLayer.h"
#include "core/table/overlays/GamePlayVoiceLayer.h"
#include "core/table/overlays/Game_Emoji_Layer.h"
#include "core/table/overlays/GiftItemDetailsLayer.h"
#include "core/table/overlays/GiftLayer.h"
#include "core/table/overlays/HandHistoryLayer.h"
#include "core/table/overlays/MoreIconsLayer.h"
#include "core/table/overlays/RightMenuLayer.h"
#include "core/table/overlays/TableChatBlockLayer.h"
#include "core/table/overlays/TransferChipsPopUpLayer.h"
#include "engine/io/Files.h"
#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "tools/drive/samples/GamePlaySamples.h"
#include "tools/drive/samples/SampleScenes.h"

namespace drive {
namespace {

constexpr eng::Vec2 kCentre{1200, 540};
constexpr int kOverlayZ = 10000;

eng::Scene* tableScene() {
    return sceneWithTable(kCentre);
}

// A null overlay still returns the table scene, just with nothing over it, so callers may pass on
// the result of a create call unchecked.
eng::Scene* withOverlay(eng::Node* overlay) {
    auto* scene = tableScene();
    if (overlay) scene->addChild(overlay, kOverlayZ);
    return scene;
}

/// The own player and others, seated in order and hidden, for the overlays that read the seats. A table that was
/// laid out seats them at its chairs; the bare one of tableWithPlayers holds them on itself.
void seatHiddenPlayers(GamePlay* table, const std::vector<std::string>& names, int ownIndex) {
    // Chairs count from 1 and names from 0, so ownIndex 1 puts the own player in chair 2.
    for (std::size_t i = 0; i < names.size(); ++i) {
        const HostEventRecord record{{"userDisplayName", names[i]}, {"userMoney", "5000"}};
        const int chair = static_cast<int>(i) + 1;
        const bool own = static_cast<int>(i) == ownIndex;
        Player* player = table->felt().laid() ? table->seats().seatPlayer(chair, record, own)
                                              : table->seats().seatOnBareTable(chair, record, own);
        // The overlays need the players' data, not their pictures, so the seats are filled but not
        // drawn.
        if (player) player->setVisible(false);
    }
}

/// A table scene of the own player and others, seated in order, for the overlays that read the seats.
GamePlay* tableWithPlayers(const std::vector<std::string>& names, int ownIndex) {
    auto* table = eng::Node::make<GamePlay>();
    table->setName(GamePlay::kSceneName);
    // The backdrop sits at -1 to stay behind the felt, which is added at the default depth.
    table->addChild(sampleBackdrop(), -1);
    if (auto* felt = eng::Sprite::create("table.png")) {
        felt->setPosition(kCentre);
        table->addChild(felt);
    }
    seatHiddenPlayers(table, names, ownIndex);
    return table;
}

/// The voice panel where the table puts it: low at the right, clear of the side buttons.
GamePlayVoiceLayer* voicePanel(eng::Scene* scene) {
    auto* voice = GamePlayVoiceLayer::create();
    auto& director = eng::Director::get();
    voice->setAnchor({0, 0});
    // The anchor is the lower left corner, so the panel's own width is taken off as well as the 90
    // margin. With an origin of 0, a visible width of 2400 and a panel 600 wide, x is 2400 - 90 -
    // 600 = 1710, and y is 76.
    voice->setPosition(director.visibleOrigin().x + director.visibleSize().width - 90 - voice->contentSize().width,
                       0.1f * 760);
    scene->addChild(voice, 40000);
    return voice;
}

}  // namespace

eng::Scene* buyInSample() {
    // The check box preference is stored before the popup is made, so that the sample does not
    // depend on what an earlier run left there.
    Common::setUserDefaultStringValue("po_take_into_game_check_box", "true");
    return withOverlay(TransferChipsPopUpLayer::create("1000", "100000", true, "", "500/1K", "50000",
                                                       TransferChipsPopUpLayer::kFirstBuyIn));
}

eng::Scene* chipTransferSample() {
    return withOverlay(TransferChipsPopUpLayer::create("100", "25000", false, "token", "", "120000",
                                                       TransferChipsPopUpLayer::kTransfer));
}

eng::Scene* tableMenuSample() {
    // A null menu skips the placing and is still handed to withOverlay, which then shows the bare
    // table.
    auto* menu = RightMenuLayer::create(true, nullptr);
    // Where the table's slide leaves it: over what the window shows.
    if (menu) {
        menu->setPlacedByCorner(true);
        menu->setPosition(eng::Director::get().visibleOrigin());
    }
    return withOverlay(menu);
}

eng::Scene* handHistorySample() {
    // The history is stored as records joined by commas, without the brackets of a list. The two
    // records that share game id 8 are the split hand, one for each winner with 12000 apiece. The
    // last record has NOT_FOUND in place of its five cards, which shows a hand won without a best
    // five.
    Common::setUserDefaultStringValue(
        "po_hand_history",
        R"({"winningGameId":"7","winningTime":"21:04 ","winnerBestFiveCards":"s_14,h_13,c_12,c_11,s_10",)"
        R"("winnerUserName":"Maya","winningAmount":"2500000"},)"
        R"({"winningGameId":"8","winningTime":"21:06 ","winnerBestFiveCards":"h_9,h_9,d_4,c_4,s_2",)"
        R"("winnerUserName":"Jonas","winningAmount":"12000"},)"
        R"({"winningGameId":"8","winningTime":"21:06 ","winnerBestFiveCards":"d_9,c_9,h_4,s_4,s_2",)"
        R"("winnerUserName":"Ada","winningAmount":"12000"},)"
        R"({"winningGameId":"9","winningTime":"21:09 ","winnerBestFiveCards":"NOT_FOUND",)"
        R"("winnerUserName":"Maya","winningAmount":"800"})");
    return withOverlay(HandHistoryLayer::create());
}

eng::Scene* tableChatSample() {
    // The ready-made texts are a static list, replaced as a whole before the chat layer is
    // created.
    ShortMessageDetails::shortMessageDetails =
        std::vector<std::string>{"Nice hand!",    "Good luck all",   "Well played", "Thanks!", "All in?",
                                 "Be right back", "Hurry up please", "Wow",         "Unlucky", "Good game"};
    auto* chat = GamePlayChatLayer::create({Common::dimension_width, Common::dimension_height});
    Common::setScreenDimension(chat);
    chat->setAnchor({0, 0});
    Common::setScreenPosition(chat);
    // A row holds the sender, the time and the text, in the order the loop below reads them. The
    // third text is long on purpose, to show how the chat lays out a message that does not fit one
    // line.
    const char* lines[][3] = {
        {"Maya", "21:02", "Good luck everyone"},
        {"Jonas", "21:03", "Thanks, you too!"},
        {"Ada", "21:05",
         "That river card was something else, I really did not see the straight coming on a board like that"},
        {"Maya", "21:06", "Nice hand!"},
    };
    for (const auto& line : lines)
        chat->addChatMessage({{"chatUserName", line[0]}, {"chatTime", line[1]}, {"chatMsg", line[2]}});
    return withOverlay(chat);
}

eng::Scene* chatBlockSample() {
    GamePlay* table = tableWithPlayers({"Maya", "You", "Jonas", "Ada Lovelace-Byron", "Kofi"}, 1);
    // Index 2 relies on the five players seated by the line above; a shorter list of names must
    // keep at least three.
    table->seats().seatedPlayers()[2]->updateTableChatStatus(true);
    // The panel reads the running table, so it is made once the table runs.
    table->scheduleOnce(
        "open", [table] { table->addChild(TableChatBlockLayer::create(), 10000); }, 0);
    return table;
}

eng::Scene* giftStoreSample() {
    GamePlay* table = tableWithPlayers({"You", "Maya", "Jonas", "Ada", "Kofi"}, 0);
    // The store is made inside the callback, once the table runs, for the same reason as the panel
    // in chatBlockSample.
    table->scheduleOnce(
        "open", [table] { table->addChild(GiftLayer::create(3, true, "6"), 10000); }, 0);
    return table;
}

eng::Scene* giftSliderSample() {
    GamePlay* table = tableWithPlayers({"You", "Maya", "Jonas"}, 0);
    table->scheduleOnce(
        "open",
        [table] {
            auto* store = GiftLayer::create(2, true, "3");
            table->addChild(store, 10000);
            // The category is chosen after the store has joined the table, so the call acts on a
            // store that is already in the scene.
            store->showGiftCatItem(3);
        },
        0);
    return table;
}

eng::Scene* giftItemSample() {
    GamePlay* table = tableWithPlayers({"You", "Maya", "Jonas", "Ada", "Kofi"}, 0);
    table->scheduleOnce(
        "open",
        [table] {
            auto* store = GiftLayer::create(3, true, "1");
            table->addChild(store, 10000);
            // The popup is a child of the store, not of the table, so it is removed along with the
            // store and its 1000 orders it only among the store's children.
            if (auto* popup = GiftItemDetailsLayer::create(10, 1, true)) store->addChild(popup, 1000);
        },
        0);
    return table;
}

eng::Scene* emojiPickerSample() {
    // The icons are the files that start-up downloads; the sample writes them from the server's pictures.
    std::string list;
    // Emoji numbers start at 1, as the icon file names do. A name joins the list even when its
    // picture cannot be read; in that case no icon file is written for it.
    for (int number = 1; number <= static_cast<int>(catalogue::kEmoji.size()); ++number) {
        // The comma goes in front of every name but the first, so the list never starts or ends
        // with one.
        list += (list.empty() ? "" : ",") + Game_Emoji_Layer::emojiName(number);
        auto bytes = eng::Files::get().readBytes("server/resources/Emoji/boy/icon-" + std::to_string(number) + ".png");
        if (bytes)
            eng::Files::get().writeBytes(Game_Emoji_Layer::iconFile("boy", number), bytes->data(), bytes->size());
    }
    Common::setUserDefaultStringValue("Boy_emo_list", list);
    // The 0 goes with the boy icons and the boy list written above; homeSample stores 1 under the
    // same key, so the value has to be set again here.
    Common::setUserDefaultIntegerValue("po_show_girl_emoji", 0);
    // The table as it lays itself out, so that the picker opens from the table's own emoji button.
    GamePlay* table = quietTable(9);
    if (!table) return nullptr;
    // This table has been laid out, so the players take its real chairs instead of the bare-table
    // branch.
    seatHiddenPlayers(table, {"You", "Maya"}, 0);
    table->scheduleOnce(
        "open", [table] { table->addChild(Game_Emoji_Layer::create(1), 10000); }, 0);
    return table;
}

eng::Scene* chatIconsSample() {
    auto* layer = ChatIconsLayer::create();
    if (layer) {
        Common::setScreenDimension(layer);
        layer->setAnchor({0, 0});
        Common::setScreenPosition(layer);
    }
    return withOverlay(layer);
}

eng::Scene* voiceListeningSample() {
    auto* scene = tableScene();
    voicePanel(scene);
    return scene;
}

eng::Scene* voiceTextSample() {
    auto* scene = tableScene();
    // The text is set after voicePanel has placed the panel and added it to the scene; without
    // this call the panel stays as voiceListeningSample shows it.
    voicePanel(scene)->showVoiceText("Nice hand, well played everyone");
    return scene;
}

eng::Scene* iconColumnSample() {
    // The unread count is static and is set before the column and its counter label are made.
    UnreadChatMessageCalculator::totalunreadChatCount = 3;
    GamePlay* table = tableWithPlayers({"You", "Maya"}, 0);
    const auto& director = eng::Director::get();
    // The point lies 100 in from the left and 90 below the top of the visible area: with origin 0
    // and a visible height of 1080 it is (100, 990). The button and the column both take it, so
    // they stay lined up if it moves.
    const eng::Vec2 menu{director.visibleOrigin().x + 100,
                         director.visibleOrigin().y + director.visibleSize().height - 90};
    if (auto* button = eng::Sprite::create("top-option-btn.png")) {
        button->setPosition(menu);
        table->addChild(button);
    }
    if (auto* column = MoreIconsLayer::create(MoreIconsLayer::kTable, menu)) {
        table->addChild(column);
        column->addCounterLabel();
    }
    return table;
}

}  // namespace drive
