/*
 * Puts a whole server inside each test, with time and random numbers under the test's control.
 * Requests go in as forms through call() and come back as parsed JSON, while storedState() goes
 * past the API to the database, so a test can compare it before and after a refused request.
 */
#pragma once

#include <string>

#include <SQLiteCpp/Statement.h>
#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "server/Backend.h"

namespace srv::testing {

/// A server in memory, with a virtual clock and a fixed seed.
class ServerTest : public ::testing::Test {
protected:
    explicit ServerTest(ServerConfig config = {}) : backend(std::move(config), clock, random) {}

    boost::json::object call(const Form& form) { return boost::json::parse(backend.api().handle(form)).as_object(); }

    /// A new guest's own record.
    boost::json::object signUpGuest() {
        return call({{"purpose", "signUp"}, {"device_id", "device-1"}, {"user_token", ""}}).at("result").as_object();
    }
    std::string guestToken() { return std::string(signUpGuest().at("user_token").as_string()); }

    static std::string text(const boost::json::object& object, const char* key) {
        return std::string(object.at(key).as_string());
    }

    /// Everything a refusal must leave as it was.
    std::string storedState() {
        std::string state;
        for (const char* sql :
             {"SELECT COUNT(*) FROM users", "SELECT COUNT(*) FROM sessions", "SELECT COUNT(*) FROM ledger",
              "SELECT COALESCE(SUM(chips), 0) FROM users", "SELECT COALESCE(SUM(amount), 0) FROM table_chips",
              "SELECT COALESCE(GROUP_CONCAT(email), '') FROM users"}) {
            state += backend.database().sql().execAndGet(sql).getString() + "|";
        }
        return state;
    }

    // Clock and random source must stay declared above the backend, which takes both in its
    // constructor: members are built in declaration order and destroyed in reverse.
    ManualClock clock;
    SeededRandom random{7};
    Backend backend;
};

}  // namespace srv::testing
