#pragma once
// The app signed in as Asha, with no one online, bookmarked or befriended: where the home screen's tests start.

#include "core/net/ApiFunctions.h"
#include "tests/core/app/AppFixture.h"

namespace apptest {

class HomeTest : public AppTest {
protected:
    HomeTest() {
        setAddresses();
        ApiFunctions::saveUserDetails(R"({"user_token":"own-token","name":"Asha","chips_amount":"900",)"
                                      R"("online":[],"bookmarks":[],"friends":[]})");
    }
};

}  // namespace apptest
