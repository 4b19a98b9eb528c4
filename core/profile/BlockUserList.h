#pragma once
// The players whom the user has blocked, each with a button that lifts the block; opened from the
// settings. Node "USER_BLOCK_LIST_LAYER".

#include "engine/io/Json.h"
#include "engine/render/ColorLayer.h"
#include "engine/ui/ScrollView.h"

struct ApiEnvelope;

class BlockUserList : public eng::ColorLayer {
public:
    static constexpr const char* kNodeName = "USER_BLOCK_LIST_LAYER";

    static BlockUserList* create();
    void removeLayer(eng::Node* sender);
    /// Builds the rows from a list "result" array at hand, as the list reply does.
    void showRecord(const eng::Json& result) { onCompleteGetBlockUsersList(result); }

private:
    void createComponents();
    void getUsersBlockList();
    void showBlockList();
    void onCompleteGetBlockUsersList(const eng::Json& result);
    void UnblockUserCall(eng::Node* sender);
    void onUnblockUserCompleted(const ApiEnvelope& reply);

    eng::Json listRecord;
    float nextRowTop = 0;
    eng::Handle<eng::Node> canvas;
    eng::Handle<eng::ScrollView> scrollView;
};
