// Rewarded videos, free chips, the daily bonus, offers, referrals, chip gifts and transfers, purchases.
#include "core/host/CppToAndroid.h"
#include "core/net/ApiForms.h"
#include "core/net/ApiFunctions.h"

using apiform::operation;
using apiform::ownOperation;

namespace {

ApiForm dailyBonus(const char* purpose) {
    ApiForm form = ownOperation(purpose, "DailyBonus");
    form.emplace("version", "new");
    return form;
}

ApiForm claim(const char* claimType, const std::string& day) {
    ApiForm form = dailyBonus("claimDailyBonus");
    form.emplace("claim_type", claimType);
    form.emplace("daily_bonus_day", day);
    return form;
}

}  // namespace

void ApiFunctions::sendGetRewardDetailsListCall(Callback callback) {
    post(operation("getRewardsList", "Accounts\\Chips"), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendAddRewardChipsCall(Callback callback, int rewardId) {
    ApiForm form = ownOperation("addRewardChips", "Accounts\\Chips");
    form.emplace("reward_id", apiform::number(rewardId));
    post(form, std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::getNewUserFreeChips(Callback callback) {
    post(ownOperation("getStartupBenefit", "Accounts\\Chips"), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendGetUserDailyBonusListCall(Callback callback) {
    post(dailyBonus("getDailyBonusOptions"), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendDailyBonusCheckCall(Callback callback) {
    post(dailyBonus("getDailyBonusOptions"), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendClaimDailyBonusCall(Callback callback, const std::string& day) {
    post(claim("claim", day), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendReClaimDailyBonusCall(Callback callback, const std::string& day) {
    post(claim("reclaim", day), std::move(callback), kLoader, kQueued);
}

void ApiFunctions::getOffersList(Callback callback) {
    post(operation("getOffers", "Accounts\\Settings"), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendRequestToGetReferralList(Callback callback) {
    post(ownOperation("referralsList", "Accounts\\Chips"), std::move(callback), kNoLoader, kQueued);
}

void ApiFunctions::sendReferralCodeCall(Callback callback, const std::string& referralCode) {
    ApiForm form = ownOperation("applyForReferralBenefit", "Accounts\\Chips");
    form.emplace("device_id", CppToAndroid::getDeviceUniqueId());
    form.emplace("referral_code", referralCode);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendClaimReferralBenefitCall(Callback callback, const std::string& referralBenefitId) {
    ApiForm form = ownOperation("claimForReferralBenefit", "Accounts\\Chips");
    form.emplace("referral_benefit_id", referralBenefitId);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendCollectChipsCall(Callback callback, const std::string& transferId,
                                        const std::string& collectionType) {
    ApiForm form = ownOperation("collectChips", "Accounts\\Chips");
    form.emplace("transfer_id", transferId);
    form.emplace("collection_type", collectionType);
    post(form, std::move(callback), kLoader, kQueued);
}

void ApiFunctions::sendRequestToGetGiftList(Callback callback) {
    post(ownOperation("getTransferChipsList", "Accounts\\Chips"), std::move(callback), kNoLoader, kImmediate);
}

void ApiFunctions::getTransferChipsDetails(Callback callback) {
    post(ownOperation("getTransferChipsDetails", "Account"), std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::transferChipsToFriend(Callback callback, const std::string& receiverToken,
                                         const std::string& amount) {
    ApiForm form = ownOperation("transferChips", "Account");
    form.emplace("chips_transfer_amount", amount);
    form.emplace("receiver_token", receiverToken);
    post(form, std::move(callback), kLoader, kImmediate);
}

void ApiFunctions::sendPurchaseVerifyAndConsumeCall(Callback callback, std::map<std::string, std::string> purchase) {
    ApiForm form = ownOperation("verifyPurchase", "Accounts\\PurchaseTwo");
    form.merge(purchase);  // keys the form has already stay its own
    post(form, std::move(callback), kLoader, kQueued);
}
