/*
 * Holds the SQL that builds the database, as an ordered list in which a step's index is the schema
 * version it starts from. The first step creates the accounts, sessions, ledger, table stacks,
 * relations, statistics and settings; later ones add tables, columns and indexes to what is
 * already there. The order is therefore part of the content: a step may alter a table that an
 * earlier one created. Nothing is run here; the caller gets the texts and applies those its
 * database has not had yet.
 */
#include "server/store/Schema.h"

namespace srv {

// Each entry brings the schema from version i to i + 1; never edit an entry once it has shipped, add one.
const std::vector<std::string_view>& schemaMigrations() {
    // Several rules live in these constraints. NOCASE on public_id, referral_code and email makes
    // both uniqueness and plain = comparisons ignore ASCII case. The email may be NULL, and SQLite
    // lets many NULLs share a UNIQUE column, so guests without an address do not collide. The
    // CHECKs on chips and amount refuse a negative wallet or stack even if the calling code lets
    // one through. Relations are keyed by (user_id, other_id), one row per direction. Columns
    // added later as NOT NULL carry a default, which SQLite demands so that existing rows get a
    // value.
    static const std::vector<std::string_view> steps = {
        R"sql(
CREATE TABLE users (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE COLLATE NOCASE,
    referral_code TEXT NOT NULL UNIQUE COLLATE NOCASE,
    kind TEXT NOT NULL CHECK (kind IN ('guest', 'member', 'house')),
    device_id TEXT NOT NULL DEFAULT '',
    email TEXT UNIQUE COLLATE NOCASE,
    password_hash TEXT,
    picture TEXT NOT NULL DEFAULT '',
    chips INTEGER NOT NULL DEFAULT 0 CHECK (chips >= 0),
    always_online INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL,
    last_seen INTEGER NOT NULL,
    name TEXT NOT NULL DEFAULT '',
    gender TEXT NOT NULL DEFAULT '',
    dob TEXT NOT NULL DEFAULT '0000-00-00',
    hide_dob TEXT NOT NULL DEFAULT '0',
    about TEXT NOT NULL DEFAULT '',
    job_title TEXT NOT NULL DEFAULT '',
    university_name TEXT NOT NULL DEFAULT '',
    location_type TEXT NOT NULL DEFAULT 'current',
    city TEXT NOT NULL DEFAULT '',
    country TEXT NOT NULL DEFAULT '',
    country_code TEXT NOT NULL DEFAULT '',
    latitude TEXT NOT NULL DEFAULT '',
    longitude TEXT NOT NULL DEFAULT '',
    hide_distance TEXT NOT NULL DEFAULT 'No',
    hide_location TEXT NOT NULL DEFAULT 'No',
    from_city TEXT NOT NULL DEFAULT '',
    from_country TEXT NOT NULL DEFAULT '',
    from_country_code TEXT NOT NULL DEFAULT '',
    from_latitude TEXT NOT NULL DEFAULT '',
    from_longitude TEXT NOT NULL DEFAULT '',
    from_state TEXT NOT NULL DEFAULT '',
    live_city TEXT NOT NULL DEFAULT '',
    live_country TEXT NOT NULL DEFAULT '',
    live_country_code TEXT NOT NULL DEFAULT '',
    live_latitude TEXT NOT NULL DEFAULT '',
    live_longitude TEXT NOT NULL DEFAULT '',
    live_state TEXT NOT NULL DEFAULT '',
    gallery_images TEXT NOT NULL DEFAULT '',
    gallery_face_area TEXT NOT NULL DEFAULT '',
    fb_id TEXT NOT NULL DEFAULT '',
    ap_id TEXT NOT NULL DEFAULT ''
);
CREATE TABLE sessions (
    token_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id) ON DELETE CASCADE,
    created_at INTEGER NOT NULL
);
CREATE TABLE ledger (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    delta INTEGER NOT NULL,
    balance INTEGER NOT NULL,
    reason TEXT NOT NULL,
    ref TEXT NOT NULL DEFAULT '',
    at INTEGER NOT NULL
);
CREATE TABLE table_chips (
    user_id INTEGER NOT NULL REFERENCES users(id),
    table_name TEXT NOT NULL,
    amount INTEGER NOT NULL CHECK (amount >= 0),
    PRIMARY KEY (user_id, table_name)
);
CREATE TABLE friends (
    user_id INTEGER NOT NULL REFERENCES users(id),
    other_id INTEGER NOT NULL REFERENCES users(id),
    PRIMARY KEY (user_id, other_id)
);
CREATE TABLE bookmarks (
    user_id INTEGER NOT NULL REFERENCES users(id),
    other_id INTEGER NOT NULL REFERENCES users(id),
    PRIMARY KEY (user_id, other_id)
);
CREATE TABLE blocks (
    user_id INTEGER NOT NULL REFERENCES users(id),
    other_id INTEGER NOT NULL REFERENCES users(id),
    PRIMARY KEY (user_id, other_id)
);
CREATE TABLE recent_players (
    user_id INTEGER NOT NULL REFERENCES users(id),
    other_id INTEGER NOT NULL REFERENCES users(id),
    at INTEGER NOT NULL,
    PRIMARY KEY (user_id, other_id)
);
CREATE TABLE stats (
    user_id INTEGER NOT NULL REFERENCES users(id),
    game TEXT NOT NULL,
    hands_played INTEGER NOT NULL DEFAULT 0,
    hands_won INTEGER NOT NULL DEFAULT 0,
    biggest_win INTEGER NOT NULL DEFAULT 0,
    best_hand TEXT NOT NULL DEFAULT '',
    PRIMARY KEY (user_id, game)
);
CREATE TABLE settings (
    key TEXT PRIMARY KEY,
    value TEXT NOT NULL
);
)sql",
        R"sql(
ALTER TABLE users ADD COLUMN orientation TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN relationship_status TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN company_name TEXT NOT NULL DEFAULT '';
ALTER TABLE users ADD COLUMN school_name TEXT NOT NULL DEFAULT '';
)sql",
        R"sql(
CREATE TABLE friend_requests (
    id INTEGER PRIMARY KEY,
    public_id TEXT NOT NULL UNIQUE,
    from_id INTEGER NOT NULL REFERENCES users(id),
    to_id INTEGER NOT NULL REFERENCES users(id),
    state TEXT NOT NULL CHECK (state IN ('pending', 'accepted', 'declined')),
    at INTEGER NOT NULL,
    UNIQUE (from_id, to_id)
);
)sql",
        R"sql(
ALTER TABLE stats ADD COLUMN best_cards TEXT NOT NULL DEFAULT '';
ALTER TABLE stats ADD COLUMN best_strength INTEGER NOT NULL DEFAULT 0;
)sql",
        R"sql(
CREATE TABLE password_resets (
    key_hash TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    code_hash TEXT NOT NULL,
    expires_at INTEGER NOT NULL,
    tries_left INTEGER NOT NULL
);
)sql",
        R"sql(
CREATE TABLE daily_bonus (
    user_id INTEGER PRIMARY KEY REFERENCES users(id),
    last_day INTEGER NOT NULL,
    position INTEGER NOT NULL,
    reclaimed INTEGER NOT NULL DEFAULT 0
);
CREATE TABLE reward_videos (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    watched_at INTEGER NOT NULL,
    spent_on TEXT NOT NULL DEFAULT ''
);
CREATE TABLE purchases (
    order_id TEXT PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    item INTEGER NOT NULL,
    chips INTEGER NOT NULL,
    paid_at INTEGER NOT NULL,
    credited_at INTEGER
);
CREATE TABLE referrals (
    id INTEGER PRIMARY KEY,
    referrer_id INTEGER NOT NULL REFERENCES users(id),
    referee_id INTEGER NOT NULL UNIQUE REFERENCES users(id),
    device_id TEXT NOT NULL DEFAULT '',
    amount INTEGER NOT NULL,
    collected INTEGER NOT NULL DEFAULT 0,
    created_at INTEGER NOT NULL
);
ALTER TABLE users ADD COLUMN startup_benefits_left INTEGER NOT NULL DEFAULT 5;
)sql",
        R"sql(
CREATE TABLE social_identities (
    id TEXT PRIMARY KEY,
    name TEXT NOT NULL,
    picture TEXT NOT NULL DEFAULT ''
);
)sql",
        R"sql(
CREATE TABLE chat_messages (
    id INTEGER PRIMARY KEY,
    from_id INTEGER NOT NULL REFERENCES users(id),
    to_id INTEGER NOT NULL REFERENCES users(id),
    body TEXT NOT NULL,
    at INTEGER NOT NULL,
    is_read INTEGER NOT NULL DEFAULT 0,
    cleared_by_sender INTEGER NOT NULL DEFAULT 0,
    cleared_by_recipient INTEGER NOT NULL DEFAULT 0
);
CREATE INDEX chat_messages_pair ON chat_messages (from_id, to_id, at);
)sql",
        R"sql(
CREATE TABLE profile_choices (
    user_id INTEGER NOT NULL REFERENCES users(id),
    feature_id TEXT NOT NULL,
    option_id TEXT NOT NULL,
    PRIMARY KEY (user_id, feature_id)
);
ALTER TABLE blocks ADD COLUMN at INTEGER NOT NULL DEFAULT 0;
CREATE TABLE reports (
    id INTEGER PRIMARY KEY,
    user_id INTEGER NOT NULL REFERENCES users(id),
    other_id INTEGER NOT NULL REFERENCES users(id),
    reason TEXT NOT NULL,
    at INTEGER NOT NULL
);
)sql",
        R"sql(
CREATE TABLE gifts (
    id INTEGER PRIMARY KEY,
    to_id INTEGER NOT NULL REFERENCES users(id),
    from_id INTEGER REFERENCES users(id),
    kind TEXT NOT NULL CHECK (kind IN ('game', 'transfer')),
    amount INTEGER NOT NULL CHECK (amount > 0),
    title TEXT NOT NULL DEFAULT '',
    collected_at INTEGER,
    at INTEGER NOT NULL
);
CREATE INDEX gifts_to ON gifts (to_id, at);
)sql",
        R"sql(
ALTER TABLE gifts ADD COLUMN announced INTEGER NOT NULL DEFAULT 0;
CREATE TABLE login_failures (
    user_id INTEGER NOT NULL REFERENCES users(id),
    at INTEGER NOT NULL
);
CREATE INDEX login_failures_user ON login_failures (user_id, at);
)sql",
        R"sql(
CREATE TABLE reset_requests (
    address TEXT NOT NULL,
    user_id INTEGER REFERENCES users(id),
    at INTEGER NOT NULL
);
CREATE INDEX reset_requests_address ON reset_requests (address, at);
CREATE INDEX reset_requests_user ON reset_requests (user_id, at);
CREATE TABLE reset_failures (
    user_id INTEGER NOT NULL REFERENCES users(id),
    at INTEGER NOT NULL
);
CREATE INDEX reset_failures_user ON reset_failures (user_id, at);
)sql",
    };
    // The list is a function-local static, so the reference and the views into the literals stay
    // valid for the whole run. For a database at version 9 the steps from index 9 on remain: the
    // one that creates gifts, then the one that adds its announced column and the login_failures
    // table, then the one for reset requests and failures. Swapping the first two would make the
    // ALTER TABLE fail for want of the table. A new step belongs at the end, since an insertion in
    // the middle would shift the indexes that existing databases count by.
    return steps;
}

}  // namespace srv
