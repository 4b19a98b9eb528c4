#pragma once
// Sample scenes of the overlays laid over the table, for the screen catalogue.

namespace eng {
class Scene;
}

namespace drive {

/// The first buy-in over the table: room 1K to 100K, 50K to spend.
eng::Scene* buyInSample();
/// A chip transfer from a profile.
eng::Scene* chipTransferSample();

/// The table menu of a seated player.
eng::Scene* tableMenuSample();
/// The hand history after four hands, one of them split.
eng::Scene* handHistorySample();

/// The table chat: a few messages, one of them long, and the ready-made texts.
eng::Scene* tableChatSample();

/// Chat muting at a table of five, one of them muted.
eng::Scene* chatBlockSample();

/// The gift store at a table of five, on the Hearts, and the buy popup of one gift.
eng::Scene* giftStoreSample();
eng::Scene* giftItemSample();
/// The gift store's second layout, which nothing in the app opens, on the Flowers.
eng::Scene* giftSliderSample();

/// The emoji picker open over the emoji button, with the twelve emoji of the boy set.
eng::Scene* emojiPickerSample();
/// The dormant chat icon drop-down, open.
eng::Scene* chatIconsSample();

/// Voice chat: listening, and a recognised text ready to send.
eng::Scene* voiceListeningSample();
eng::Scene* voiceTextSample();

/// The icon column open under the table's menu button, with three unread.
eng::Scene* iconColumnSample();

}  // namespace drive
