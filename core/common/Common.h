#pragma once
// Common: the app's static toolbox (texts, money, time, settings, screen helpers, users, gifts and
// cards) and the process-wide state that outlives a single screen. Nothing here is persisted; what
// must survive a restart lives in the settings store.

#include <cstdarg>
#include <cstdint>
#include <ctime>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/common/GiftCatalogue.h"
#include "engine/base/Geometry.h"

namespace eng {
class Json;
class Label;
class Node;
class Sprite;
}  // namespace eng

/// Hours, minutes and seconds; the hours are not limited to a day (see Common::getCurrentTime).
struct Time_HMS4 {
    std::int32_t hours = 0;
    std::int32_t minutes = 0;
    std::int32_t seconds = 0;
};

/// Year, month (1-12) and day of a server date text; a missing part reads 0.
struct DateParts {
    int year = 0;
    int month = 0;
    int day = 0;
};

/// Seat tables of the table view, indexed by seat index 0 (the own seat) to 8, clockwise.
extern const float chairArrowXArray[9];         // of the empty chair's width: its sit or invite icon
extern const float chairArrowYArray[9];         // of the chair's height
extern const float playerBackCardPositionX[9];  // of the player's width: face-down cards
extern const float playerBackCardPositionY[9];  // of the player's height
extern const float playerCallChipsPositionX[9];
extern const float playerCallChipsPositionY[9];
extern const float playerGiftIconPositionX[9];

class Common {
public:
    Common() = delete;

    // ---- the table being joined ----
    static inline std::string zoneName;
    static inline std::string roomName;
    static inline std::string roomMinAmt = "0";
    static inline std::string roomSpeedType = "Normal";
    static inline int roomChairCount = 9;
    static inline bool isSitDirectChair = false;
    static inline int rooChiarId = 0;
    static inline bool isProTable = false;
    static inline std::string isChairFound = "true";

    // ---- the turn ----
    static inline float TURN_TIME = 30.0f;
    static inline std::int64_t turnAmount = 0;
    static inline bool isReconnectCall = false;

    // ---- game selection and free chips ----
    static inline int gameType = 1;  // 1 Texas Hold'em, 2 Teen Patti
    static inline const std::int64_t TIME_TO_START_SPIN = 14400;

    // ---- connection and life cycle ----
    static inline bool isAppBackGround = false;
    static inline bool isAllResourceLoded = false;
    static inline eng::Size customVisibleSize;
    static inline bool isShowLogs = true;

    // ---- app gate and server alert ----
    static inline std::string global_app_version = "2";
    static inline std::string appInfoType;
    static inline std::string appInfoTitle;
    static inline std::string appInfoMessage;
    static inline std::string appInfoBtnName;
    static inline std::string alertTitle;
    static inline std::string aletrtMessage;
    static inline std::string alertBtnName;
    static inline bool isShowMaintanancePopup = false;

    // ---- account and suspension ----
    static inline std::string suspendUserTitle;
    static inline std::string suspendUserMsg;
    static inline bool isUpdateProfileInfo = false;

    // ---- own location, as the host reports it ----
    static inline std::string selfUserCountry;
    static inline std::string selfUserCity;
    static inline std::string selfUserLatitude;
    static inline std::string selfUserLongitude;

    // ---- push notification and badges ----
    static inline std::string fcmActionType;
    static inline std::string fcmUserId;
    static inline int totalNotifications = 0;
    static inline int totalUnreadChatCounter = 0;

    // ---- the canvas of full-screen layers, and first-run demos ----
    static inline const float dimension_width = 1280;
    static inline const float dimension_height = 720;
    static inline bool isShowedDemo = false;
    static inline bool isShowtableDemo = false;
    static inline bool isShowInstallBanner = false;

    // ---- comparison and search ----
    static bool checkStringMatch(const std::string& a, const std::string& b);
    static bool checkStringIsAvailable(const std::string& part, const std::string& text);
    static bool compareChar(const char& a, const char& b);
    static bool caseInSensStringCompare(const std::string& a, const std::string& b);
    static bool checkValueIsAvailable(const std::string& value, const std::vector<std::string>& list);
    static bool getBoolFromString(const std::string& text);

    // ---- case and spacing ----
    static std::string convertToLowerCase(std::string text);
    static std::string convertToUpperCase(std::string text);
    static std::string space2underscore(std::string text);
    static std::string ltrim(const std::string& text);
    static std::string rtrim(const std::string& text);
    static bool checkAllStringWhiteSpace(const std::string& text);

    // ---- splitting ----
    static std::vector<std::string> splitString(const std::string& text, char delimiter);
    static std::vector<std::string> splitpath(const std::string& text, const std::set<char>& delimiters);

    // ---- checks of user input ----
    static bool checkTextSpecialCharactor(const std::string& text);
    static bool checkUserNameLength(const std::string& name);

    // ---- escaping for hand-built JSON text ----
    static std::string escaped(const std::string& text);
    static std::string descaped(const std::string& text);

    // ---- numbers in text ----
    static long long convertStringValueInt(const std::string& text);
    static int getRandomNumber(int low, int high);

    /// At most maxChars Unicode characters; with addDots the last three of them are "...".
    static std::string getTextWithLength(const std::string& text, int maxChars, bool addDots);
    /// The text as one line: each line break, tab and other control character (of the C0 and C1 sets, and the
    /// line and paragraph separators) a blank. A name or a one-line message of the server's is shown so.
    static std::string oneLine(const std::string& text);
    /// When the label's lines or box leave some of its text out, its text ends in "..." after the last characters
    /// that show with them.
    static void endInDots(eng::Label* label);
    /// Shows text on the label as one line no wider than width, ending in "..." where it is longer: a name or a
    /// place of the server's, whatever breaks or control characters it holds. The label keeps its box's height.
    static void showOnOneLine(eng::Label* label, const std::string& text, float width);

    /// The form-encoded body of a web-API request, keys in ascending order.
    static std::string getPostData(const std::map<std::string, std::string>& fields);

    /// Parses text into document; false (document unchanged) when it is not JSON.
    static bool parseJsonData(const std::string& text, eng::Json& document);
    /// Whether a server popup record asks for no popup: its "type" is "no_action" in any case.
    static bool isResponseEnableCall(const eng::Json& response);

    // ---- settings store: texts are flushed at once, integers at the next flush ----
    static void setUserDefaultIntegerValue(const char* key, int value);
    static int getUserDefaultIntegerValue(const char* key, int defaultValue);
    static void setUserDefaultStringValue(const char* key, const std::string& value);
    static std::string getUserDefaultStringValue(const char* key, const std::string& defaultValue);

    static void setPHPApiBaseURL(const char* url);
    static void setGameURL(const char* url);

    // ---- asset paths ----
    static std::string getSelectedTheme();
    /// A downloaded table picture: 0 chair, 1-9 the chair of a seat position, 10 background, 11 table.
    static std::string getSavedImagePath(int kind);
    /// A sprite of getSavedImagePath(kind); null while the download has not brought the picture.
    static eng::Sprite* getSavedImageSprite(int kind);
    static std::string getEmojiFolderName();
    /// Inserts folder + "/" before the file name of url, changing url itself; returns the result.
    static std::string getThumbProfileImage(std::string& url, const std::string& folder);
    static std::string makeThumbString(const std::vector<std::string>& parts, std::string& path);
    static std::string removeTHumbString(const std::string& path);

    // ---- screen helpers ----
    static constexpr int kAboveEverything = 40000;
    /// Adds node to the running scene above everything, anchored at its lower-left corner.
    static bool showLayerOnScene(eng::Node* node);
    static eng::Label* makeLabel(const char* text, const char* font, float fontSize, eng::Vec2 position,
                                 eng::Color3 colour, int style, bool outline, bool shadow, eng::Color4 outlineColour,
                                 eng::Color4 shadowColour);
    /// A one-button "OK" message; note the order: message first.
    static void showErrorMessage(const std::string& message, const std::string& title);
    /// A message whose "OK" ends the application; the back key does nothing.
    static void makeLayerPopup(const std::string& title, const std::string& message);
    /// Fits a layer of the 1280 by 720 canvas to the visible area, and centres it.
    static void setScreenDimension(eng::Node* node);
    static void setScreenPosition(eng::Node* node);
    /// Where a node placed by its lower-left corner stands with its bounding box centred in the visible area.
    static eng::Vec2 screenCentredPosition(const eng::Node& node);
    static float getScreenXaxisPosition(eng::Node* node);
    static void setOpacity(eng::Node* node, int opacity);

    // ---- where the nine seats of the table view put things (fractions of the table picture) ----
    static float getPlayerLeftPositionFactor(int seatIndex);
    static float getPlayerTopPositionFactor(int seatIndex);
    static float getChairLeftPositionFactor(int seatIndex);
    static float getChairTopPositionFactor(int seatIndex);
    static float getChairRotationFactor(int seatIndex);

    // ---- money and number texts ----
    static std::string convertNumberIntoNumberString(long long amount, bool withCurrency, int unused = 0);
    static std::string convertNumberIntoNumberStringWithOutDecimal(long long amount, bool withCurrency);
    static std::string addCurrency(const std::string& text);
    static long long getCounterAnimationFactorVal(long long difference);
    static std::string convertNumberIntoCommaString(long long amount, bool withCurrency);
    static long long convertNumberStringIntoNumberWithOutDecimal(const std::string& text, bool unused = false);

    // ---- time and date texts (server texts are UTC) ----
    static Time_HMS4 getCurrentTime();
    static long getTimeDiffInSeconds(Time_HMS4 a, Time_HMS4 b);
    static Time_HMS4 getClockTime(long seconds);
    static long getTotalTimeZoneDiff();
    static long timeToSecondsConversion(const std::string& clock);
    static std::time_t convertTimeIntoSecond(const std::string& date, const std::string& clock);
    static std::tm getChatTime(const std::string& date, const std::string& clock);
    static DateParts getDateFromString(const std::string& date);
    static int getUserAge(const std::string& date);
    static std::string timeCalculator(long seconds);
    static std::string getUserLastChat(long secondsAgo, const std::string& dateText);
    static long getRewardVideoTimeDiff();

    // ---- users, gifts, hands and cards ----
    static bool isThisGameType(int type);
    static std::int64_t getPlayerCurrentBalance();
    static bool isUserQualifyForRoom();
    static void updateUserSessionId(const std::string& sessionId);
    static bool getUserIsBookMarked(const std::string& referralId);
    /// The name up to its first blank, at most 10 characters; name is changed to the same text.
    static std::string getUserFirstName(std::string& name);
    static std::string getUserDescription(int age, const std::string& gender, const std::string& city,
                                          const std::string& country, int hideAge);
    static std::string getUserLocation(const std::string& city, const std::string& country);
    /// Appends a table invitation (a host event record) to the invite log "po_table_invites".
    static void updateInvitefriendJson(const std::map<std::string, std::string>& record);
    static const GiftCategory* getGiftCategoryJson(int categoryId);
    static const GiftItem* getGiftItemJson(int categoryId, int itemId);
    /// The own seat's gift picture while the stored gift is fresh (600 s), else empty.
    static std::string getGiftIconImage();
    static std::string getHandStrengthText(int rank);
    static bool checkCardIsWinningCard(const std::string& cards, const std::string& card);

    // ---- the debug log ----
    static void printCall(const char* format, ...) __attribute__((format(printf, 1, 2)));
    static void callToPrint(const char* format, va_list arguments);

    /// The wall clock that every date text is computed from; tests and the driver set their own, and an empty one
    /// puts the system's clock back.
    static void setClock(std::function<std::time_t()> clock);
    static std::time_t now();
};
