// The layers of docs/ARCHITECTURE.md as rules over every quoted #include of the sources: a
// change that reaches across a layer fails here, whether or not it happens to build.
#include "layers/IncludeMap.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {
using Include = IncludeMap::Include;

// Calling rfind with position 0 lets a match start only at the first character, so this is a
// prefix test. Pass folders with their closing slash: "game/" does not match "gamepad/x.h", while
// "game" would.
bool Under(const std::string& path, const std::string& folder) { return path.rfind(folder, 0) == 0; }

// The engine folder of a path ("render" for platform/engine/render/Sprite.h); empty outside it.
std::string EngineFolder(const std::string& path) {
    // The closing slash puts the search start at the folder's own name. For
    // platform/engine/render/Sprite.h the prefix is 16 characters and the next slash is at 22, so
    // six characters, "render", are cut out.
    const std::string engine = "platform/engine/";
    if (!Under(path, engine)) return {};
    // A file lying directly in platform/engine/ has no further slash and also yields an empty
    // name, which exempts it from the folder rule below.
    const auto slash = path.find('/', engine.size());
    return slash == std::string::npos ? std::string() : path.substr(engine.size(), slash - engine.size());
}

// What each engine folder may include besides itself; app/ sits on top and testing/ is for tests.
const std::map<std::string, std::set<std::string>>& EngineUses() {
    // The sets are not transitive: text lists render, and render lists scene, yet text may not
    // include scene. scene and routine list each other, so they may include both ways. No set
    // holds app or testing, which keeps every other engine folder out of them. A new engine folder
    // needs an entry here before it can include another one.
    static const std::map<std::string, std::set<std::string>> uses = {
        {"base", {}},
        {"scene", {"base", "routine"}},
        {"routine", {"base", "scene"}},
        {"input", {"base", "scene"}},
        {"physics", {"base", "scene"}},
        {"render", {"base", "scene"}},
        {"resources", {"base", "render"}},
        {"animation", {"base", "scene", "render", "resources"}},
        {"audio", {"base", "scene", "resources"}},
        {"text", {"base", "render", "resources"}},
        {"ui", {"base", "scene", "input", "render", "text"}},
        {"app",
         {"base", "scene", "routine", "input", "physics", "render", "resources", "animation", "audio", "text", "ui"}},
        {"testing", {"base", "scene", "input"}},
    };
    return uses;
}

// One layer rule. The predicate returns true for a breach, not for a permitted include, and says
// becomes the end of the failure message, whose wording the last test partly compares.
struct Rule {
    std::string says;
    std::function<bool(const Include&)> broken;
};

const std::vector<Rule>& Rules() {
    // A static can be used inside the lambdas below without being captured. The paths need their
    // closing slash, since they are matched as prefixes.
    static const std::vector<std::string> services = {"platform/localization/", "platform/ads/",
                                                      "platform/purchasing/"};
    // The rules are independent, so one include may break several: a file of engine/base/ that
    // includes engine/testing/ is reported by both the folder rule and the testing rule.
    static const std::vector<Rule> rules = {
        {"platform/ never includes game/",
         [](const Include& i) { return Under(i.from, "platform/") && Under(i.target, "game/"); }},
        {"the platform's tests never include game/",
         [](const Include& i) { return Under(i.from, "tests/platform/") && Under(i.target, "game/"); }},
        {"an engine folder includes only the folders it uses (docs/ARCHITECTURE.md, the engine's folders)",
         [](const Include& i) {
             const std::string from = EngineFolder(i.from), to = EngineFolder(i.target);
             // An empty name means that one end lies outside the engine folders. Such includes are
             // left to the other rules, and a folder may always include itself.
             if (from.empty() || to.empty() || from == to) return false;
             const auto uses = EngineUses().find(from);
             // A folder without an entry counts as a breach as soon as it includes another engine
             // folder, so it cannot slip in unlisted.
             return uses == EngineUses().end() || !uses->second.count(to);
         }},
        {"the platform's services use the engine below app/, and not one another but the store's use of "
         "localization",
         [](const Include& i) {
             for (const std::string& service : services) {
                 // Past this line the file belongs to this service and the target lies outside it,
                 // which is why a hit in the inner loop can only be another service.
                 if (!Under(i.from, service) || Under(i.target, service)) continue;
                 if (Under(i.target, "platform/engine/app/") || Under(i.target, "platform/engine/testing/"))
                     return true;
                 // The store's dialog speaks the player's language.
                 if (service == "platform/purchasing/" && Under(i.target, "platform/localization/")) continue;
                 // An include from ads/ to purchasing/ ends here as a breach. One from purchasing/
                 // to localization/ has already been let through above.
                 for (const std::string& other : services)
                     if (Under(i.target, other)) return true;
             }
             return false;
         }},
        {"engine/testing/ is for tests and benchmarks only",
         [](const Include& i) {
             // This also covers includers outside the engine, such as game/ or tools/, which the
             // folder table never sees.
             return Under(i.target, "platform/engine/testing/") && !Under(i.from, "platform/engine/testing/") &&
                    !Under(i.from, "tests/") && !Under(i.from, "bench/");
         }},
        {"game/DAL/ includes nothing else of the game",
         [](const Include& i) {
             return Under(i.from, "game/DAL/") && Under(i.target, "game/") && !Under(i.target, "game/DAL/");
         }},
        {"only the scene builders and main.cpp include game/Scenes/",
         [](const Include& i) {
             // The rule looks only at includers under game/, so tests may include the scenes
             // freely.
             return Under(i.target, "game/Scenes/") && Under(i.from, "game/") && !Under(i.from, "game/Scenes/") &&
                    i.from != "game/main.cpp";
         }},
        {"tools/assetgen/ stands alone",
         [](const Include& i) { return Under(i.from, "tools/assetgen/") && !Under(i.target, "tools/assetgen/"); }},
    };
    return rules;
}

// The folders read and the include roots, as the build sets them.
IncludeMap ReadTree(const std::filesystem::path& tree) {
    // The order of the roots matters, as the first one that holds the file wins:
    // "engine/base/Log.h" is tried under platform before game and tests. Folders missing from the
    // tree are skipped, which lets the small trees of the last test go without tools or bench.
    return IncludeMap(tree, {"platform", "game", "tools", "tests", "bench"}, {"platform", "game", "tests"});
}

// Runs every rule over every resolved include. Unresolved ones must be left out, because a rule
// that asks whether the target is outside a folder, like the one for tools/assetgen/, would report
// an empty target as a breach. The result follows the order in which the directories were read,
// which is not fixed.
std::vector<std::string> Breaches(const IncludeMap& map) {
    std::vector<std::string> found;
    for (const Include& include : map.includes())
        for (const Rule& rule : Rules())
            if (!include.target.empty() && rule.broken(include))
                found.push_back(include.from + ":" + std::to_string(include.line) + " includes \"" + include.written +
                                "\": " + rule.says);
    return found;
}
}  // namespace

TEST(IncludeLayersTest, EveryIncludeKeepsToTheLayers) {
    const IncludeMap map = ReadTree(FISHING_SOURCE_DIR);
    // A wrong source path gives an empty map and therefore no breaches, so without this floor the
    // test would pass having checked nothing.
    ASSERT_GT(map.files(), 300) << "the sources were not found under " << FISHING_SOURCE_DIR;
    // ADD_FAILURE does not stop the test, so one run lists all the breaches.
    for (const std::string& breach : Breaches(map)) ADD_FAILURE() << breach;
}

// An include that names no file cannot be checked; the rules above would pass it unseen.
TEST(IncludeLayersTest, EveryQuotedIncludeNamesAFileOfTheTree) {
    const IncludeMap map = ReadTree(FISHING_SOURCE_DIR);
    for (const Include& include : map.includes())
        EXPECT_FALSE(include.target.empty())
            << include.from << ":" << include.line << " includes \"" << include.written << "\", found nowhere";
}

TEST(IncludeLayersTest, IncludesAcrossALayerAreFoundAndThoseWithinAreNot) {
    TempFolder tree;
    tree.Write("game/Core/Hook.h", "#pragma once\n");
    // The first include resolves through the game root and the second through the platform root;
    // both are allowed to the DAL.
    tree.Write("game/DAL/Save.h", "#pragma once\n#include \"DAL/Query.h\"\n#include \"engine/base/Log.h\"\n");
    tree.Write("game/DAL/Query.h", "#pragma once\n");
    tree.Write("platform/engine/base/Log.h", "#pragma once\n");
    tree.Write("platform/engine/app/Application.h", "#pragma once\n#include \"engine/render/Sprite.h\"\n");
    // "../base/Log.h" is found beside the file and normalised to platform/engine/base/Log.h.
    // Without that step its path would still begin with the render folder and pass as an include
    // of its own.
    tree.Write("platform/engine/render/Sprite.h", "#pragma once\n#include \"../base/Log.h\"\n#include \"Atlas.h\"\n");
    tree.Write("platform/engine/render/Atlas.h", "#pragma once\n");
    const IncludeMap fine = ReadTree(tree.path());
    // Two from Save.h, one from Application.h and two from Sprite.h.
    EXPECT_EQ(fine.includes().size(), 5u);
    EXPECT_TRUE(Breaches(fine).empty());

    tree.Write("platform/engine/render/Camera.h",
               "#include \"engine/app/Application.h\"\n  #  include \"Core/Hook.h\"\n");
    tree.Write("game/DAL/Record.h", "#include \"Core/Hook.h\"\n");
    const std::vector<std::string> found = Breaches(ReadTree(tree.path()));
    ASSERT_EQ(found.size(), 3u);
    // Directory order varies between systems, so the messages are sorted before they are compared
    // one by one. The count is checked first, on the vector, because a set would hide duplicates
    // and the iterator must not run past the end.
    std::set<std::string> sorted(found.begin(), found.end());
    auto at = sorted.begin();
    EXPECT_EQ(*at++, "game/DAL/Record.h:1 includes \"Core/Hook.h\": game/DAL/ includes nothing else of the game");
    EXPECT_NE(at->find("platform/engine/render/Camera.h:1 includes \"engine/app/Application.h\": an engine folder"),
              std::string::npos)
        << *at;
    ++at;
    EXPECT_EQ(*at, "platform/engine/render/Camera.h:2 includes \"Core/Hook.h\": platform/ never includes game/");
}
