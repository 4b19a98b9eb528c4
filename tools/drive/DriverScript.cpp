// The driver's script: one command a line, '#' starts a comment, texts in double quotes.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <istream>
#include <map>
#include <ostream>
#include <sstream>
#include <string_view>

#include <fmt/format.h>

#include "tools/drive/Driver.h"
#include "tools/drive/DriverState.h"

namespace drive {
namespace {

// The quoted flag keeps a text apart from a bare word with the same letters: 5 can be a number,
// while "5" in quotes is a text and number() refuses it.
struct Token {
    std::string text;
    bool quoted = false;
};

// Splits a line into words and "quoted texts" (with \" and \\ inside), up to a '#' outside quotes.
std::vector<Token> tokenize(const std::string& line) {
    std::vector<Token> tokens;
    std::size_t i = 0;
    while (i < line.size()) {
        char c = line[i];
        // A carriage return counts as a blank because std::getline leaves it at the end of a line
        // from a file with Windows line endings.
        if (c == ' ' || c == '\t' || c == '\r') {
            ++i;
        } else if (c == '#') {
            break;
        } else if (c == '"') {
            // The token exists from the opening quote on, so an empty pair of quotes still yields
            // an argument, one with no text.
            Token token{{}, true};
            // The loop has no end condition of its own: it stops at the closing quote or throws
            // when the line runs out first.
            for (++i;; ++i) {
                if (i >= line.size()) throw DriverError("a text has no closing quote");
                if (line[i] == '"') break;
                // A backslash makes the next character literal, whatever it is, so \" does not
                // close the text and \n gives a plain n. As the last character of the line it
                // stands for itself, and the next round throws.
                if (line[i] == '\\' && i + 1 < line.size()) ++i;
                token.text += line[i];
            }
            ++i;
            tokens.push_back(std::move(token));
        } else {
            // A word also ends at a quote or '#', so wait 2#pause gives wait and 2. The character
            // at i is none of these, so the word has at least one character and the loop moves on.
            std::size_t end = line.find_first_of(" \t\r#\"", i);
            if (end == std::string::npos) end = line.size();
            tokens.push_back({line.substr(i, end - i), false});
            i = end;
        }
    }
    return tokens;
}

// Gives a value for a bare word that is a finite number from its first to its last character. A
// quoted token, 12s, an overflowing 1e99, inf and nan all give nullopt.
std::optional<float> number(const Token& token) {
    if (token.quoted) return std::nullopt;
    float value = 0;
    const char* end = token.text.data() + token.text.size();
    auto [stop, error] = std::from_chars(token.text.data(), end, value);
    // The stop check refuses trailing characters. The isfinite check is needed because from_chars
    // itself accepts inf and nan.
    if (error != std::errc() || stop != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// One parsed command. The arguments exclude the command's name, so index 0 is the first word after
// it. Faults leave through fail(), which puts the name in front of the message.
class Command {
public:
    Command(std::string name, std::vector<Token> args) : name_(std::move(name)), args_(std::move(args)) {}

    [[nodiscard]] std::size_t count() const { return args_.size(); }
    // Both bounds are inclusive. Handlers check the count before they read arguments, since
    // args_.at() past the end throws std::out_of_range, which runScript does not turn into a
    // report with a line number.
    void expectCount(std::size_t least, std::size_t most, const char* usage) const {
        if (args_.size() < least || args_.size() > most) fail(fmt::format("usage: {}", usage));
    }
    [[nodiscard]] float numberAt(std::size_t i) const {
        auto value = number(args_.at(i));
        if (!value) fail(fmt::format("expected a number, not \"{}\"", args_.at(i).text));
        return *value;
    }
    // Zero passes; a negative, quoted or malformed value ends in fail().
    [[nodiscard]] double secondsAt(std::size_t i) const {
        float seconds = numberAt(i);
        if (seconds < 0) fail("seconds cannot be negative");
        return seconds;
    }
    [[nodiscard]] std::string textAt(std::size_t i) const {
        if (!args_.at(i).quoted) fail(fmt::format("expected a text in double quotes, not {}", args_.at(i).text));
        return args_.at(i).text;
    }
    // Takes a bare word and a quoted text alike, so a file name with spaces can be given in
    // quotes. Callers that must tell the two apart use textAt.
    [[nodiscard]] std::string wordAt(std::size_t i) const { return args_.at(i).text; }
    /// "text" or X Y at the start of the arguments; *used is how many arguments it took.
    [[nodiscard]] Target targetAt(std::size_t i, std::size_t* used) const {
        // A quoted first argument is a text target, even if it holds digits. For "On" beside
        // "Sound" 5 this sets *used to 3, and the caller goes on reading at the 5.
        if (i < args_.size() && args_[i].quoted) {
            // The word beside counts when it is bare and a quoted text follows. Otherwise one
            // argument is taken and beside is left to the caller, where waitingAfter refuses it as
            // a number.
            const bool scoped =
                i + 2 < args_.size() && !args_[i + 1].quoted && args_[i + 1].text == "beside" && args_[i + 2].quoted;
            *used = scoped ? 3 : 1;
            const Target named = Target::text(args_[i].text);
            return scoped ? named.besides(args_[i + 2].text) : named;
        }
        // Both arguments must be numbers to make a point; 120 alone, or 120 followed by a word,
        // falls through to the failure below.
        if (i + 1 < args_.size() && number(args_[i]) && number(args_[i + 1])) {
            *used = 2;
            return Target::at(*number(args_[i]), *number(args_[i + 1]));
        }
        fail("expected a target: \"text\", \"name\", \"picture.png\" or X Y");
    }
    // Marked noreturn because callers such as numberAt and targetAt rely on it to end the path:
    // they have no return value after it.
    [[noreturn]] void fail(const std::string& why) const { throw DriverError(fmt::format("{}: {}", name_, why)); }

private:
    std::string name_;
    std::vector<Token> args_;
};

using Handler = void (*)(Driver&, const Command&, std::ostream&);

void typeCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "type \"text\"");
    app.type(c.textAt(0));
}

void keyCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "key back|enter");
    std::string which = c.wordAt(0);
    // Compared as a word, so the key's name works with or without quotes.
    if (which == "back") return app.key(eng::Key::Back);
    if (which == "enter") return app.key(eng::Key::Enter);
    c.fail(fmt::format("unknown key \"{}\" (back or enter)", which));
}

void waitCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "wait SECONDS");
    app.wait(c.secondsAt(0));
}

constexpr const char* kTapping = "tapping";

/// [SECONDS] [tapping "A" "B"...] after a target that took the first `used` arguments.
struct Waiting {
    // Stays at this default unless waitingAfter is handed another one or the script names the
    // seconds.
    double seconds = Driver::kDefaultExpectSeconds;
    std::vector<Target> answers;
};

// Reads what follows a target. With expect "Done" 5 tapping "OK" "Yes", used is 1: the 5 becomes
// the seconds, at moves to 2 where tapping stands, and the answers are OK and Yes. With nothing
// after the target, the default seconds and no answers come back.
Waiting waitingAfter(const Command& c, std::size_t used, const char* usage,
                     double seconds = Driver::kDefaultExpectSeconds) {
    Waiting waiting{.seconds = seconds};
    std::size_t at = used;
    // Anything here other than tapping has to be the seconds, so a misspelt word fails as a bad
    // number.
    if (at < c.count() && c.wordAt(at) != kTapping) waiting.seconds = c.secondsAt(at++);
    if (at < c.count()) {
        // Refuses a surplus argument after the seconds, and a tapping with no text behind it.
        if (c.wordAt(at) != kTapping || at + 1 == c.count()) c.fail(fmt::format("usage: {}", usage));
        // The loop starts behind the word tapping and runs to the end of the line, so nothing can
        // follow the answers, and each must be quoted.
        for (++at; at < c.count(); ++at) waiting.answers.push_back(Target::text(c.textAt(at)));
    }
    return waiting;
}

void tapCommand(Driver& app, const Command& c, std::ostream&) {
    std::size_t used = 0;
    Target target = c.targetAt(0, &used);
    // A bare target takes the plain tap. Any further argument selects the waiting form, whose
    // seconds default to kStillSeconds and not to the longer-form default of expect.
    if (used == c.count()) return app.tap(target);
    const Waiting waiting = waitingAfter(c, used, "tap TARGET [SECONDS] [tapping \"text\"...]", Driver::kStillSeconds);
    app.tap(target, waiting.seconds, waiting.answers);
}

constexpr const char* kDragUsage = "drag X1 Y1 X2 Y2 [until TARGET [SECONDS] [tapping \"text\"...]]";

void dragCommand(Driver& app, const Command& c, std::ostream&) {
    // The shape is checked before any argument is read: four numbers, or at least six arguments
    // with until as the fifth. Five are refused because until would have no target.
    if (c.count() != 4 && (c.count() < 6 || c.wordAt(4) != "until")) c.fail(fmt::format("usage: {}", kDragUsage));
    const eng::Vec2 from{c.numberAt(0), c.numberAt(1)}, to{c.numberAt(2), c.numberAt(3)};
    if (c.count() == 4) return app.drag(from, to);
    constexpr std::size_t kTargetAt = 5;
    std::size_t used = 0;
    Target target = c.targetAt(kTargetAt, &used);
    // used counts from the target, not from the start of the line. A quoted target at index 5
    // makes the rest start at 6, and a point X Y makes it start at 7.
    const Waiting waiting = waitingAfter(c, kTargetAt + used, kDragUsage);
    app.dragUntil(from, to, target, waiting.seconds, waiting.answers);
}

void expectCommand(Driver& app, const Command& c, std::ostream&) {
    std::size_t used = 0;
    Target target = c.targetAt(0, &used);
    const Waiting waiting = waitingAfter(c, used, "expect TARGET [SECONDS] [tapping \"text\"...]");
    app.expect(target, waiting.seconds, waiting.answers);
}

void expectGoneCommand(Driver& app, const Command& c, std::ostream&) {
    std::size_t used = 0;
    Target target = c.targetAt(0, &used);
    const Waiting waiting = waitingAfter(c, used, "expect-gone TARGET [SECONDS] [tapping \"text\"...]");
    app.expectGone(target, waiting.seconds, waiting.answers);
}

void expectSceneCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 2, "expect-scene NAME [SECONDS]");
    // The count is tested first because the seconds are optional and reading a missing argument
    // would throw.
    app.expectScene(c.wordAt(0), c.count() > 1 ? c.secondsAt(1) : Driver::kDefaultExpectSeconds);
}

void shotCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "shot FILE");
    app.shot(c.wordAt(0));
}

void treeCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(0, 0, "tree");
    for (const auto& line : app.tree()) out << line << '\n';
    out.flush();
}

void checkCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(0, 0, "check");
    for (const auto& line : app.check()) out << line << '\n';
    out.flush();
}

void sayCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "say \"text\"");
    // Read with wordAt, so a single bare word passes too; several words need quotes to count as
    // one argument.
    app.say(c.wordAt(0));
}

void backgroundCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(0, 0, "background");
    app.background();
}

void foregroundCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(0, 0, "foreground");
    app.foreground();
}

void screensCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(0, 0, "screens");
    for (const auto& line : app.screens()) out << line << '\n';
    out.flush();
}

void openCommand(Driver& app, const Command& c, std::ostream&) {
    c.expectCount(1, 1, "open NAME");
    app.open(c.wordAt(0));
}

void galleryCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(1, 1, "gallery DIR");
    app.gallery(c.wordAt(0), out);
}

void monkeyCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(1, 1, "monkey N");
    float count = c.numberAt(0);
    // Numbers arrive as floats, so whole ones are picked out here: 50, 0 and 1e2 pass, while 2.5
    // and -1 are refused.
    if (count < 0 || count != std::floor(count)) c.fail("expected a whole number of inputs");
    auto result = app.monkey(int(count));
    out << fmt::format(
        "monkey: {} inputs, {} restarts, {} trips to the background, {} dropped connections, {} open faults, {} "
        "findings\n",
        result.inputs, result.restarts, result.backgrounds, result.drops, result.open, result.findings);
    out.flush();
}

void hostileCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(1, 1, "hostile N");
    float count = c.numberAt(0);
    // The same rule as for monkey: zero is a valid count, a fraction or a negative number is not.
    if (count < 0 || count != std::floor(count)) c.fail("expected a whole number of changes");
    auto result = app.hostile(int(count));
    out << fmt::format(
        "hostile: {} changes ({} web answers, {} events of {} kinds), {} screens opened, {} restarts, {} open faults, "
        "{} findings\n",
        result.mutations, result.replies, result.events, result.eventKinds, result.screens, result.restarts,
        result.open, result.findings);
    out.flush();
}

// A whole number that is all of text.
bool readWhole(std::string_view text, int& number) {
    // Both conditions are needed: from_chars reports success for 4x after reading the 4, and an
    // empty text is an error of its own.
    const auto [end, failure] = std::from_chars(text.data(), text.data() + text.size(), number);
    return failure == std::errc{} && end == text.data() + text.size();
}

// "K/N": the K-th of N shares of a file's records.
ReplayShare replayShare(const Command& c, std::string_view text) {
    ReplayShare share;
    const auto slash = text.find('/');
    // For 2/4 the slash is at index 1, which gives part 2 and parts 4. In 1/2/3 the second piece
    // is 2/3, which is not a whole number, so it is refused.
    const bool read = slash != std::string_view::npos && readWhole(text.substr(0, slash), share.part) &&
                      readWhole(text.substr(slash + 1), share.parts);
    // Parts count from 1, so 1/4 to 4/4 are valid, and 0/4 and 5/4 are not.
    if (!read || share.parts < 1 || share.part < 1 || share.part > share.parts)
        c.fail(fmt::format("\"{}\" is no share such as 2/4", text));
    return share;
}

void replayCommand(Driver& app, const Command& c, std::ostream& out) {
    c.expectCount(1, 2, "replay FILE [K/N]");
    // The string from wordAt is a temporary; the view on it holds until the call has returned, and
    // the share keeps numbers only.
    const ReplayShare share = c.count() > 1 ? replayShare(c, c.wordAt(1)) : ReplayShare{};
    Driver::ReplayResult result = app.replay(c.wordAt(0), out, share);
    // Thrown after the replay has written its output, which runScript still prints before it
    // reports the failure.
    if (result.wrong > 0) c.fail(fmt::format("{} of {} recorded hands wrong", result.wrong, result.hands));
}

// `event` takes the rest of its line as JSON, quotes and all.
constexpr std::string_view kEventCommand = "event";

// Maps each command's first word to its handler; a new command needs an entry here. The event
// command is absent because runCommand handles it before the lookup.
const std::map<std::string, Handler, std::less<>>& commands() {
    static const std::map<std::string, Handler, std::less<>> table{
        {"tap", tapCommand},
        {"drag", dragCommand},
        {"type", typeCommand},
        {"key", keyCommand},
        {"wait", waitCommand},
        {"expect", expectCommand},
        {"expect-gone", expectGoneCommand},
        {"expect-scene", expectSceneCommand},
        {"shot", shotCommand},
        {"tree", treeCommand},
        {"check", checkCommand},
        {"say", sayCommand},
        {"background", backgroundCommand},
        {"foreground", foregroundCommand},
        {"screens", screensCommand},
        {"open", openCommand},
        {"gallery", galleryCommand},
        {"monkey", monkeyCommand},
        {"hostile", hostileCommand},
        {"replay", replayCommand},
    };
    return table;
}

}  // namespace

void Driver::runCommand(const std::string& line, std::ostream& out) {
    std::string_view text = line;
    // On a blank line the search gives npos, which min() turns into the line's length, so the view
    // becomes empty.
    text.remove_prefix(std::min(text.find_first_not_of(" \t"), text.size()));
    // Tested on the raw line because tokenize would strip the JSON's quotes and cut it at a '#'.
    // The check of the next character keeps a longer word that merely begins with event out of
    // this branch.
    if (text.starts_with(kEventCommand) && (text.size() == kEventCommand.size() || text[kEventCommand.size()] == ' ')) {
        std::string json(text.substr(kEventCommand.size()));
        if (json.find_first_not_of(" \t\r") == std::string::npos) throw DriverError("event: usage: event JSON");
        return event(json);
    }
    auto tokens = tokenize(line);
    // Blank lines and lines with only a comment do nothing and count as passed.
    if (tokens.empty()) return;
    if (tokens.front().quoted) throw DriverError("a line starts with a command, not a text");
    // Copied before the erase below, which removes the name so that the arguments start at index
    // 0.
    std::string name = tokens.front().text;
    auto handler = commands().find(name);
    if (handler == commands().end()) throw DriverError(fmt::format("unknown command \"{}\"", name));
    tokens.erase(tokens.begin());
    handler->second(*this, Command(name, std::move(tokens)), out);
}

// Runs the lines in order and stops at the first one that throws a DriverError. Output is flushed
// after each line, so it can be followed while the script runs.
void Driver::runScript(std::istream& script, std::ostream& out) {
    LayoutWatch& watch = s_->watch;
    // The watch's findings come out before the line that reports the command that met them.
    auto printFindings = [&] {
        // The printed count lives in the watch and not in this function, so a finding is written
        // once even if several scripts run on the same driver.
        for (; watch.printed < watch.findings.size(); ++watch.printed) out << watch.findings[watch.printed] << '\n';
        out.flush();
    };
    std::string line;
    // Counts every line from 1, blank and comment lines included, so the number in an error
    // matches the script file.
    for (int number = 1; std::getline(script, line); ++number) {
        // What a command said comes out after the findings it met, whether it passes or fails.
        std::ostringstream said;
        try {
            runCommand(line, said);
            printFindings();
            out << said.str();
            out.flush();
        } catch (const DriverError& e) {
            printFindings();
            out << said.str();
            out.flush();
            throw DriverError(fmt::format("line {}: {}\n  on screen: {}", number, e.what(), onScreen()));
        }
    }
    // A script whose commands all pass still fails if the watch holds findings. The count covers
    // everything the watch has gathered, including findings from before this script.
    if (!watch.findings.empty())
        throw DriverError(fmt::format("the layout watch found {} faults on the way", watch.findings.size()));
}

}  // namespace drive
