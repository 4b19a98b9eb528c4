/*
 * Fills the database with the server's own players and ties them to each newcomer. Seeding walks a
 * fixed list and, for each entry, creates the user, writes the profile, credits chips and invents
 * statistics, all in one transaction. Introducing a newcomer needs that seeding done before, since
 * it picks from the house users found in the database; it makes some of them friends and lets
 * another ask for friendship. With no house players there it adds nothing. Varying values come
 * from the Random passed in.
 */
#include "server/store/HousePlayers.h"

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include <SQLiteCpp/Statement.h>
#include <fmt/format.h>

namespace srv {

namespace {

// One entry of the fixed list; place is an index into kPlaces, so it must stay below the size of
// that array.
struct HousePlayer {
    const char* name;
    const char* gender;
    const char* portrait;  // the emoji of the portrait, as code points joined by "-"
    int place;
};

// Coordinates are kept as text and bound as text, so they reach the database with exactly the
// digits written here.
struct Place {
    const char* city;
    const char* country;
    const char* code;
    const char* latitude;
    const char* longitude;
};

// House players name these entries by position: add new places at the end, because one put in
// between would move the players after it to another city.
constexpr std::array kPlaces = {
    Place{"Mumbai", "India", "IN", "19.0760", "72.8777"},
    Place{"Delhi", "India", "IN", "28.6139", "77.2090"},
    Place{"Bengaluru", "India", "IN", "12.9716", "77.5946"},
    Place{"London", "United Kingdom", "GB", "51.5072", "-0.1276"},
    Place{"New York", "United States", "US", "40.7128", "-74.0060"},
    Place{"Toronto", "Canada", "CA", "43.6532", "-79.3832"},
    Place{"Berlin", "Germany", "DE", "52.5200", "13.4050"},
    Place{"Madrid", "Spain", "ES", "40.4168", "-3.7038"},
    Place{"Dubai", "United Arab Emirates", "AE", "25.2048", "55.2708"},
    Place{"Singapore", "Singapore", "SG", "1.3521", "103.8198"},
    Place{"Sydney", "Australia", "AU", "-33.8688", "151.2093"},
    Place{"Sao Paulo", "Brazil", "BR", "-23.5505", "-46.6333"},
    Place{"Nairobi", "Kenya", "KE", "-1.2921", "36.8219"},
    Place{"Tokyo", "Japan", "JP", "35.6762", "139.6503"},
    Place{"Stockholm", "Sweden", "SE", "59.3293", "18.0686"},
};

// The order matters as well: an entry's position decides whether that player is shown online or
// away.
constexpr std::array kHousePlayers = {
    HousePlayer{"Aarav", "male", "1f468-1f3fd", 0},
    HousePlayer{"Priya", "female", "1f469-1f3fd", 0},
    HousePlayer{"Rohan", "male", "1f9d4-1f3fe", 1},
    HousePlayer{"Ananya", "female", "1f469-1f3fe", 1},
    HousePlayer{"Vikram", "male", "1f473-1f3fd", 2},
    HousePlayer{"Kavya", "female", "1f9d5-1f3fd", 2},
    HousePlayer{"Oliver", "male", "1f468-1f3fc", 3},
    HousePlayer{"Amelia", "female", "1f471-1f3fb-200d-2640-fe0f", 3},
    HousePlayer{"Harry", "male", "1f934-1f3fb", 3},
    HousePlayer{"Grace", "female", "1f475-1f3fc", 3},
    HousePlayer{"Marcus", "male", "1f468-1f3ff", 4},
    HousePlayer{"Sofia", "female", "1f469-1f3fb", 4},
    HousePlayer{"Jake", "male", "1f920", 4},
    HousePlayer{"Zoe", "female", "1f469-1f3fe-200d-1f9b1", 4},
    HousePlayer{"Liam", "male", "1f9d1-1f3fc", 5},
    HousePlayer{"Chloe", "female", "1f478-1f3fb", 5},
    HousePlayer{"Lukas", "male", "1f474-1f3fc", 6},
    HousePlayer{"Mia", "female", "1f471-1f3fc-200d-2640-fe0f", 6},
    HousePlayer{"Jonas", "male", "1f60e", 6},
    HousePlayer{"Lucia", "female", "1f469-1f3fc-200d-1f9b0", 7},
    HousePlayer{"Mateo", "male", "1f468-1f3fd-200d-1f9b1", 7},
    HousePlayer{"Carmen", "female", "1f483-1f3fd", 7},
    HousePlayer{"Omar", "male", "1f473-1f3fe", 8},
    HousePlayer{"Layla", "female", "1f9d5-1f3fe", 8},
    HousePlayer{"Yusuf", "male", "1f9d4-1f3fd", 8},
    HousePlayer{"Wei", "male", "1f468-1f3fb", 9},
    HousePlayer{"Mei", "female", "1f469-1f3fb-200d-1f9b0", 9},
    HousePlayer{"Arjun", "male", "1f472-1f3fd", 9},
    HousePlayer{"Jack", "male", "1f9d1-1f3fb-200d-1f9b0", 10},
    HousePlayer{"Ruby", "female", "1f98a", 10},
    HousePlayer{"Noah", "male", "1f43c", 10},
    HousePlayer{"Gabriel", "male", "1f468-1f3fe", 11},
    HousePlayer{"Isabela", "female", "1f469-1f3fd-200d-1f9b1", 11},
    HousePlayer{"Thiago", "male", "1f981", 11},
    HousePlayer{"Amani", "female", "1f469-1f3ff", 12},
    HousePlayer{"Baraka", "male", "1f9d1-1f3ff", 12},
    HousePlayer{"Zawadi", "female", "1f475-1f3ff", 12},
    HousePlayer{"Haruto", "male", "1f42f", 13},
    HousePlayer{"Yui", "female", "1f469-1f3fb-200d-1f9b3", 13},
    HousePlayer{"Sora", "male", "1f989", 13},
    HousePlayer{"Erik", "male", "1f471-1f3fb-200d-2642-fe0f", 14},
    HousePlayer{"Astrid", "female", "1f9dd-1f3fc-200d-2640-fe0f", 14},
    HousePlayer{"Nils", "male", "1f43a", 14},
    HousePlayer{"Saanvi", "female", "1f9d1-1f3fe-200d-1f9b1", 0},
    HousePlayer{"Kabir", "male", "1f935-1f3fd", 1},
};

constexpr std::int64_t kChipsFloor = 20'000;
constexpr std::uint32_t kChipsSpread = 2'000'000;
constexpr int kOfflineEvery = 4;  // one house player in four is away
// A made-up record for the statistics. The text, the cards and the strength are stored as they
// stand and not worked out from each other, so an edit must keep the three in step.
struct BestHand {
    const char* name;
    const char* cards;  // card codes, suit letter and rank 2..14
    int strength;       // higher is stronger, within one game
};

constexpr BestHand kPokerHands[] = {
    {"Two Pair", "s_13,h_13,d_9,c_9,s_4", 3},    {"Three of a Kind", "s_7,h_7,d_7,c_12,s_2", 4},
    {"Straight", "h_5,d_6,s_7,c_8,h_9", 5},      {"Flush", "h_2,h_7,h_9,h_11,h_13", 6},
    {"Full House", "s_10,h_10,d_10,c_4,h_4", 7}, {"Four of a Kind", "s_12,h_12,d_12,c_12,s_3", 8},
};
// Strengths here follow their own scale: 3 is Color in this list but Two Pair in the poker list.
constexpr BestHand kTeenPattiHands[] = {
    {"Pair", "s_9,h_9,d_4", 2},     {"Color", "h_3,h_8,h_12", 3},
    {"Sequence", "s_4,d_5,c_6", 4}, {"Pure Sequence", "h_10,h_11,h_12", 5},
    {"Trail", "s_14,h_14,d_14", 6},
};

struct Game {
    const char* name;
    std::span<const BestHand> hands;
};
// The name is what goes into the game column of stats; each game listed here gives every house
// player one row.
constexpr Game kGames[] = {{"poker", kPokerHands}, {"teenpatti", kTeenPattiHands}};

// Fills in the profile of a user that already exists; for an unknown id the UPDATE would change no
// row.
void describe(Database& db, UserId user, const HousePlayer& player, const Place& place, int birthYear, bool online) {
    SQLite::Statement update(
        db.sql(),
        "UPDATE users SET gender = ?, dob = ?, picture = ?, city = ?, country = ?, country_code = ?, "
        "latitude = ?, longitude = ?, live_city = ?, live_country = ?, live_country_code = ?, "
        "live_latitude = ?, live_longitude = ?, location_type = 'static', always_online = ?, "
        "about = ? WHERE id = ?");
    // Parameters are numbered by running count, so the binds below must keep the order of the
    // columns in the statement.
    int i = 1;
    update.bind(i++, player.gender);
    // Only the year varies: 1990 becomes "1990-06-15".
    update.bind(i++, fmt::format("{}-06-15", birthYear));
    update.bind(i++, fmt::format("avatars/emoji-{}.png", player.portrait));
    // The same five values go in twice, first for the home place and then for the live_ columns,
    // which come in the same order.
    for (int twice = 0; twice < 2; ++twice) {
        update.bind(i++, place.city);
        update.bind(i++, place.country);
        update.bind(i++, place.code);
        update.bind(i++, place.latitude);
        update.bind(i++, place.longitude);
    }
    update.bind(i++, online ? 1 : 0);
    update.bind(i++, "A house player of this server: a bot.");
    update.bind(i++, user);
    update.exec();
}

void addStatistics(Database& db, Random& random, UserId user) {
    for (const auto& game : kGames) {
        // Gives 200 to 5199 hands. The lower bound also keeps played / 5 at 40 or more, so the
        // draw for the hands won has a range above zero.
        const std::int64_t played = 200 + random.below(5000);
        const BestHand& best = game.hands[random.below(static_cast<std::uint32_t>(game.hands.size()))];
        SQLite::Statement insert(db.sql(),
                                 "INSERT INTO stats (user_id, game, hands_played, hands_won, biggest_win, best_hand, "
                                 "best_cards, best_strength) VALUES (?, ?, ?, ?, ?, ?, ?, ?)");
        insert.bind(1, user);
        insert.bind(2, game.name);
        insert.bind(3, played);
        // Wins lie between one fifth and just under two fifths of the hands: 1000 played gives 200
        // to 399 won.
        insert.bind(4, played / 5 + random.below(static_cast<std::uint32_t>(played / 5)));
        insert.bind(5, std::int64_t{1000} + random.below(500'000));
        insert.bind(6, best.name);
        insert.bind(7, best.cards);
        insert.bind(8, best.strength);
        insert.exec();
    }
}

constexpr int kWelcomeFriends = 12;  // more than one page of the home strip, so that it loads a second
// Bookmarks and recent players are taken from the first of the new friends, so neither number has
// an effect beyond kWelcomeFriends.
constexpr int kWelcomeBookmarks = 4;
constexpr int kWelcomeRecent = 6;
constexpr int kWelcomeRequests = 1;

// The fixed order by id gives the shuffle the same starting point, so the outcome depends on the
// random numbers alone.
std::vector<UserId> houseIds(Database& db) {
    SQLite::Statement query(db.sql(), "SELECT id FROM users WHERE kind = 'house' ORDER BY id");
    std::vector<UserId> ids;
    while (query.executeStep()) ids.push_back(query.getColumn(0).getInt64());
    return ids;
}

// Adds one row from user to other and skips it if a unique key already has it. The table name is
// joined into the SQL, as a name cannot be a bound parameter, so pass only names fixed in the
// code.
void relate(Database& db, const char* table, UserId user, UserId other, std::int64_t at) {
    // Only recent_players gets a time; for the other tables the argument at is ignored and the
    // statement has no third parameter to bind.
    const bool timed = std::string_view(table) == "recent_players";
    SQLite::Statement insert(
        db.sql(), std::string("INSERT OR IGNORE INTO ") + table +
                      (timed ? " (user_id, other_id, at) VALUES (?, ?, ?)" : " (user_id, other_id) VALUES (?, ?)"));
    insert.bind(1, user);
    insert.bind(2, other);
    if (timed) insert.bind(3, at);
    insert.exec();
}

}  // namespace

void introduceHousePlayers(Database& db, Random& random, const Clock& clock, UserId newcomer) {
    std::vector<UserId> house = houseIds(db);
    // A shuffled prefix of the house players: friends first, then those who ask to be friends.
    for (std::size_t i = 0; i + 1 < house.size(); ++i) {
        // Each position swaps with itself or a later one, so no player is lost or doubled. The
        // loop test adds 1 to i rather than taking 1 from the size, which would wrap around for an
        // empty list.
        std::swap(house[i], house[i + random.below(static_cast<std::uint32_t>(house.size() - i))]);
    }
    const std::int64_t now = clock.seconds();
    db.transaction([&] {
        // Shared by both loops, so whoever asks for friendship is never one of the friends just
        // made. With 12 house players or fewer, nobody is left to ask.
        int next = 0;
        for (int i = 0; i < kWelcomeFriends && next < static_cast<int>(house.size()); ++i, ++next) {
            relate(db, "friends", newcomer, house[next], now);
            // Friendship is stored as two rows, one for each direction; bookmarks and recent
            // players get only the newcomer's row.
            relate(db, "friends", house[next], newcomer, now);
            if (i < kWelcomeBookmarks) relate(db, "bookmarks", newcomer, house[next], now);
            // Times step back a minute for each player, from now to now - 300 for the sixth, which
            // gives the rows a clear order.
            if (i < kWelcomeRecent) relate(db, "recent_players", newcomer, house[next], now - i * 60);
        }
        for (int i = 0; i < kWelcomeRequests && next < static_cast<int>(house.size()); ++i, ++next) {
            SQLite::Statement ask(db.sql(),
                                  "INSERT INTO friend_requests (public_id, from_id, to_id, state, at) "
                                  "VALUES (?, ?, ?, 'pending', ?)");
            ask.bind(1, random.hex(8));
            // The house player is the sender and the newcomer the receiver, so the pending request
            // waits for the newcomer's answer.
            ask.bind(2, house[next]);
            ask.bind(3, newcomer);
            ask.bind(4, now);
            ask.exec();
        }
    });
}

int seedHousePlayers(Database& db, Users& users, Ledger& ledger, Random& random) {
    // A single house player is enough to skip seeding. Repeated calls thus add no doubles, but
    // entries added to the list later do not reach a database already seeded.
    if (db.sql().execAndGet("SELECT COUNT(*) FROM users WHERE kind = 'house'").getInt() > 0) return 0;
    int added = 0;
    // One transaction matters because of the test above: a half-filled list left by a failure
    // would count as seeded from then on.
    db.transaction([&] {
        for (const auto& player : kHousePlayers) {
            const UserId user = users.create(UserKind::House, "", player.name);
            // Birth years run from 1965 to 2002. The last argument is false for the entries at
            // positions 3, 7, 11 and so on, which are the ones away.
            describe(db, user, player, kPlaces[player.place], 1965 + static_cast<int>(random.below(38)),
                     added % kOfflineEvery != kOfflineEvery - 1);
            // The stake is 20,000 to 2,019,999 chips and goes through the ledger under its own
            // reason; it needs the id from the create call above.
            ledger.credit(user, kChipsFloor + random.below(kChipsSpread), "house-stake");
            addStatistics(db, random, user);
            ++added;
        }
    });
    return added;
}

}  // namespace srv
