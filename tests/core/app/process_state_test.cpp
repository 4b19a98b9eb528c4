// Every value of the core and the engine that lives for the whole process and can change is either put back by
// resetProcessState or named below with what puts it back or why it needs nothing: a value added and forgotten
// leaks from one test (or one start of the app in the driver) into the next.

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

/// The text of a source with its comments and string literals emptied, so that neither is read as code.
std::string codeOf(const std::string& text) {
    // Goes through the text once, copying code and dropping the rest. Line breaks of comments are
    // kept, because changeableStatics works line by line and its patterns are anchored to the
    // start of a line.
    std::string code;
    code.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // compare shortens its range at the end of the text, so a slash as the last character is
        // no special case.
        if (text.compare(i, 2, "//") == 0) {
            while (i < text.size() && text[i] != '\n') ++i;
            if (i < text.size()) code += '\n';
        } else if (text.compare(i, 2, "/*") == 0) {
            // `end` is npos when the comment isn't closed. The min below then ends the copying of
            // line breaks at the end of the text, and the scan stops there.
            const std::size_t end = text.find("*/", i + 2);
            for (std::size_t j = i; j < std::min(end, text.size()); ++j)
                if (text[j] == '\n') code += '\n';
            // Puts i on the closing slash; the loop's own ++i steps past it.
            i = end == std::string::npos ? text.size() : end + 1;
        } else if (text[i] == '"') {
            // Leaves an empty literal in place of the text, so a declaration such as kName = "x"
            // keeps its shape. The inner ++i skips the character after a backslash, so an escaped
            // quote doesn't end the literal early.
            code += "\"\"";
            for (++i; i < text.size() && text[i] != '"'; ++i)
                if (text[i] == '\\') ++i;
        } else {
            code += text[i];
        }
    }
    return code;
}

/// The names of the changeable values that a source declares for the whole process: static members and
/// function-local statics, inline variables, and variables at namespace scope. Constants, references (aliases of
/// another value) and functions are none.
std::vector<std::string> changeableStatics(const std::string& source) {
    // Finds a declaration at any indentation, since static or inline already says that the value
    // isn't an ordinary local or member. From "    static inline bool isOpen = false;" group 1
    // takes the type, "bool ", and group 2 the name, "isOpen". An array bound may stand between
    // the name and the "=", "{" or ";" that must follow.
    static const std::regex marked(
        R"(^\s*(?:static\s+inline|static|inline)\s+(.*?)\b([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?(=|\{|;))");
    // For variables without a keyword, where the missing indentation is the sign of namespace
    // scope: the first character must already belong to the type. "    int local = 0;" inside a
    // function is therefore passed over, and so would be a global that someone indented. The
    // lookahead rejects lines that begin like a declaration but declare no variable, such as
    // "using" or "return".
    static const std::regex bare(
        R"(^(?!using\b|namespace\b|class\b|struct\b|enum\b|template\b|typedef\b|extern\b|return\b|static_assert\b|)"
        R"(friend\b|#|\}|public\b|private\b|protected\b)[A-Za-z_][\w:<>,\s\*&]*?[\s\*&]([A-Za-z_]\w*)\s*(?:\[[^\]]*\]\s*)?(=|\{|;))");
    // Applied to the type part alone. thread_local stands beside the constants because such a
    // value belongs to a thread, not to the process.
    static const std::regex constant(R"(\b(const|constexpr|constinit|thread_local)\b)");
    std::vector<std::string> names;
    std::istringstream lines(codeOf(source));
    for (std::string line; std::getline(lines, line);) {
        std::smatch m;
        std::string name, type;
        // `marked` goes first because its type group leaves out the static and inline keywords;
        // `bare` sees the lines that it didn't match. The two patterns number their groups
        // differently, hence the separate unpacking.
        if (std::regex_search(line, m, marked)) {
            type = m[1].str();
            name = m[2].str();
        } else if (std::regex_search(line, m, bare)) {
            // This pattern has no group for the type, so the type is whatever stands before the
            // name: "Host* " for "Host* installed = &silent;".
            type = line.substr(0, static_cast<std::size_t>(m.position(1)));
            name = m[1].str();
        } else {
            continue;
        }
        // Looks for a parenthesis only before the first "=", "{" or ";". "static int f(int a =
        // 0);" matches with the name "a", but its head "static int f(int a " holds a parenthesis
        // and is dropped. "static T x = make();" stays, because its call comes after the "=".
        const std::string head = line.substr(0, line.find_first_of("={;"));
        if (head.find('(') != std::string::npos) continue;  // a function, or a call
        if (std::regex_search(type, constant)) continue;
        // A reference shows its & in the type. The & of an initialiser, as in "= &silent", comes
        // after the name and doesn't count.
        if (type.find('&') != std::string::npos) continue;
        names.push_back(name);
    }
    return names;
}

TEST(ProcessState, TheScanFindsEveryKindOfChangeableStaticAndNoConstant) {
    // `found` lists the names in the order of their declaration, since the vectors are compared
    // element by element.
    struct Case {
        const char* source;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {"struct A {\n    static inline bool isOpen = false;\n};", {"isOpen"}},
        {"inline eng::Handle<GamePlay> lastTable;", {"lastTable"}},
        {"int next() {\n    static unsigned counter = 0;\n    return ++counter;\n}", {"counter"}},
        {"namespace {\nstd::weak_ptr<Snapshot> waiting;\nHost* installed = &silent;\n}", {"waiting", "installed"}},
        {"static std::map<std::string, int> seen;\nint counts[9] = {};", {"seen", "counts"}},
        {"struct A {\n    static inline const int kMost = 3;\n    static constexpr int kLeast = 1;\n};", {}},
        {"const float factors[9] = {};\nconstexpr int kZ = 1;\nstatic const char* const kName = \"x\";", {}},
        {"struct A {\n    static inline int& alias = other;\n    static A* create();\n    int member = 0;\n};", {}},
        {"// static int commented = 0;\n/* inline int too = 1; */\nvoid f() { log(\"static int x = 0;\"); }", {}},
        {"void A::draw() {\n    int local = 0;\n    return;\n}", {}},
    };
    // Prints the snippet on failure, as the cases have no names.
    for (const Case& c : cases) EXPECT_EQ(changeableStatics(c.source), c.found) << c.source;
}

// A file that can't be opened gives an empty string and no error. For ProcessState.cpp that leads
// to an empty set, which the ASSERT in the last test catches.
std::string readFile(const fs::path& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// "Owner::name" for each value that resetProcessState puts back.
std::set<std::string> resetValues() {
    // Reads resetProcessState as text instead of calling it. With the comments emptied, a value
    // that is merely mentioned in one doesn't count as put back.
    const std::string list = codeOf(readFile(fs::path(TAVLIN_SOURCE_DIR) / "core/app/ProcessState.cpp"));
    // Takes two parts at a time, and matches don't overlap: "a::B::c" gives "a::B" and nothing for
    // c. The test below looks values up by exactly such a pair.
    static const std::regex qualified(R"(\b([A-Za-z_]\w*)::([A-Za-z_]\w*)\b)");
    std::set<std::string> names;
    for (auto it = std::sregex_iterator(list.begin(), list.end(), qualified); it != std::sregex_iterator(); ++it)
        names.insert((*it)[1].str() + "::" + (*it)[2].str());
    return names;
}

/// The values that resetProcessState leaves alone, by "folder/file:name", with the reason.
const std::map<std::string, const char*>& leftAlone() {
    // Built on the first call and handed out by reference, so the lookup made for each value found
    // doesn't copy the map. Two statics with the same name in one file share a key, and so share
    // one entry and one reason.
    static const std::map<std::string, const char*> values = {
        // the core
        {"core/account/SocialLogin.cpp:plugin", "the platform's sign-in, installed once"},
        {"core/account/SocialLogin.cpp:installed", "the platform's sign-in, installed once"},
        {"core/app/bridge/HostEvents.cpp:core", "the router of the host's events, installed once"},
        {"core/app/bridge/HostEvents.cpp:installed", "the router of the host's events, installed once"},
        {"core/app/bridge/jni/JniHost.cpp:javaVm", "the phone's host, set when the library loads"},
        {"core/app/bridge/jni/JniHost.cpp:hostClass", "the phone's host, set when the library loads"},
        {"core/app/bridge/jni/JniHost.cpp:hostActivity", "the phone's host, set when the library loads"},
        {"core/app/bridge/jni/JniHost.cpp:jniHost", "the phone's host, set when the library loads"},
        {"core/common/UpperHooks.cpp:hooks", "set by the screens' folders when the library loads"},
        {"core/common/widgets/SpriteBlur.cpp:instance", "a stateless helper"},
        {"core/host/Host.cpp:silent", "the host that answers nothing, before one is installed"},
        {"core/host/Host.cpp:installed", "the host in use, installed by the test or the driver"},
        {"core/table/events/UpdateGameState.cpp:waitingSnapshot", "weak: reads empty once its snapshot is gone"},
        {"core/teenpatti/events/T_GameOver.h:T_gamePlaySceneObj", "a handle: reads null once its table is gone"},
        // the engine, which the stage and the driver put back through its own calls
        {"engine/io/Audio.cpp:audio", "the mixer; the stage and the driver stop what it plays"},
        {"engine/io/CurlTransport.cpp:once", "the transfer library, set up once"},
        {"engine/io/Files.cpp:counter", "numbers temporary files apart, never reused"},
        {"engine/io/Files.cpp:files", "its roots are set by each stage and driver"},
        {"engine/io/Http.cpp:http", "its requests are cancelled by each stage and driver"},
        {"engine/io/Log.cpp:s", "its switches are set by each test that uses them"},
        {"engine/io/Settings.cpp:settings", "opened and closed by each stage and driver"},
        {"engine/layout/Layout.cpp:reported", "each missing layout is reported once"},
        {"engine/render/PicturePreload.cpp:files", "pictures read ahead, the same for the process"},
        {"engine/render/Texture.cpp:cache", "pictures by name, the same for the process"},
        {"engine/render/Texture.cpp:s", "the cache's missing-picture handler, set by each driver"},
        {"engine/render/Texture.cpp:queue", "the uploads waiting for a drawing context"},
        {"engine/render/gl/GlRenderer.cpp:counter", "numbers drawing contexts apart"},
        {"engine/render/gl/GlRenderer.cpp:ids", "the drawing context's objects"},
        {"engine/scene/NodeAppearance.cpp:frameDirty", "set again by the next change"},
        {"engine/scene/NodeTimers.cpp:stepping", "the timers stepped in the current frame"},
        {"engine/scene/NodeTree.cpp:nextArrival", "orders nodes by arrival, only ever counts up"},
        {"engine/text/TextLayout.cpp:context", "the text library's context, made once"},
        {"engine/text/TextLayout.cpp:shapeCount", "counts shapings, read as differences"},
        {"engine/text/TextMeasureCache.cpp:cache", "measures by text and font, the same for the process"},
        {"engine/ui/ScrollView.cpp:gSpeedFactor", "set by each test that changes it"},
    };
    return values;
}

TEST(ProcessState, EveryChangeableStaticOfTheCoreAndTheEngineIsPutBackOrSaidWhyNot) {
    const std::set<std::string> reset = resetValues();
    // Stops here if the source couldn't be read or names nothing, instead of reporting value after
    // value as forgotten.
    ASSERT_FALSE(reset.empty());
    // What the scan meets, kept for the check in the other direction at the end.
    std::set<std::string> seen;
    for (const char* folder : {"core", "engine"}) {
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(TAVLIN_SOURCE_DIR) / folder)) {
            const fs::path& path = entry.path();
            if (path.extension() != ".h" && path.extension() != ".cpp") continue;
            // generic_string writes forward slashes on every platform, as the keys of leftAlone
            // do.
            const std::string file = fs::relative(path, TAVLIN_SOURCE_DIR).generic_string();
            for (const std::string& name : changeableStatics(readFile(path))) {
                const std::string where = file + ":" + name;
                // Must come before the `continue` below. Otherwise the values on the list would
                // never be recorded, and the last loop would call every entry out of date.
                seen.insert(where);
                if (leftAlone().contains(where)) continue;
                // A header's statics belong to the class named as the header.
                EXPECT_TRUE(reset.contains(path.stem().string() + "::" + name))
                    << where << " changes for the whole process: put it back in resetProcessState, or say here why not";
            }
        }
    }
    // Keeps the list from going stale: an entry whose value was renamed, moved to another file or
    // made constant fails here, even though nothing leaks.
    for (const auto& [where, why] : leftAlone())
        EXPECT_TRUE(seen.contains(where)) << where << " is no longer there: take it off the list (" << why << ")";
}

}  // namespace
