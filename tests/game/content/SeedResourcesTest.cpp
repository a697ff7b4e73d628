// Walks the seed of the database and checks that every sprite, clip and text it names was packaged.
#include <gtest/gtest.h>

#include <SQLiteCpp/SQLiteCpp.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "DAL/Helpers/InitDatabaseComands.h"
#include "ResourceFiles.h"
#include "engine/animation/AnimationClip.h"

namespace {

namespace fs = std::filesystem;
using Assets::Scripts::DAL::Helpers::InitDatabaseComands;

// The resource name the game asks for: the folder and column value with every ".png" taken out.
std::string ResourceName(const std::string& path) {
  // Goes forward once and never looks back at what it has written: "WoodKey.pngUnlocked" gives
  // "WoodKeyUnlocked", while "Odd.p.pngng" ends as "Odd.png". Near the end of the path, compare
  // sees fewer than four characters and simply does not match.
  std::string out;
  for (size_t i = 0; i < path.size();) {
    if (path.compare(i, 4, ".png") == 0) {
      i += 4;
    } else {
      out += path[i++];
    }
  }
  return out;
}

// Shares one in-memory database among its tests, which is possible because they only run SELECT
// statements on it. Column reads the seed, Table reads a packaged string table, and the tests hold
// the two against each other.
class SeedResources : public ::testing::Test {
 protected:
  // Runs once for the whole suite. The database lives in this connection alone, so it is gone
  // after the reset in TearDownTestSuite and leaves no file behind.
  static void SetUpTestSuite() {
    db_ = std::make_unique<SQLite::Database>(":memory:", SQLite::OPEN_READWRITE | SQLite::OPEN_CREATE);
    db_->exec(InitDatabaseComands::RebuildBatch());
  }
  static void TearDownTestSuite() { db_.reset(); }
  // A skip during SetUp keeps the test body from running, so the tests of this class need no check
  // of their own.
  void SetUp() override { SKIP_UNLESS_RESOURCES_WERE_GENERATED(); }

  // Returns the first column of each row, with duplicates and empty values kept. The counts in the
  // tests below rely on that.
  static std::vector<std::string> Column(const std::string& sql) {
    std::vector<std::string> values;
    SQLite::Statement query(*db_, sql);
    while (query.executeStep()) values.push_back(query.getColumn(0).getString());
    return values;
  }

  // A missing file or malformed JSON throws, which fails the test that asked for the table.
  static nlohmann::json Table(const std::string& locale, const std::string& table) {
    return nlohmann::json::parse(ReadWholeFile(ResourcesRoot() / "Localization" / locale / (table + ".json")));
  }

  static inline std::unique_ptr<SQLite::Database> db_;
};

TEST_F(SeedResources, EveryImageColumnNamesAPackagedSprite) {
  struct Source {
    std::string sql, folder, suffix;
  };
  // The suffix goes after the column value and before ".png" is taken out, so "WoodKey.png" with
  // "Unlocked" asks for "Images/Boats/Keys/WoodKeyUnlocked". The ships' keys are therefore listed
  // twice, once for each state.
  const std::vector<Source> sources = {
      {"SELECT Image FROM Fish", "Images/fishImages/", ""},
      {"SELECT Image FROM Treasure", "Images/treasureImages/", ""},
      {"SELECT Image FROM Trap", "Images/trapImages/", ""},
      {"SELECT Image FROM EffectType", "Images/effectsImages/", ""},
      {"SELECT Image FROM Hooks", "Images/HookImages/", ""},
      {"SELECT Image FROM Ships", "Images/Boats/", ""},
      {"SELECT KeyImage FROM Ships", "Images/Boats/Keys/", ""},
      {"SELECT KeyImage FROM Ships", "Images/Boats/Keys/", "Unlocked"},
  };
  // Collected instead of failing at once, so that the loop also counts the images that come after
  // a missing one.
  std::vector<std::string> missing;
  size_t checked = 0;
  for (const Source& s : sources) {
    for (const std::string& image : Column(s.sql)) {
      ASSERT_FALSE(image.empty()) << s.sql;
      const std::string name = ResourceName(s.folder + image + s.suffix);
      if (!fs::is_regular_file(ResourcesRoot() / (name + ".png"))) missing.push_back(name);
      ++checked;
    }
  }
  // Sums to 118. Without this, a query that returned no rows would pass with nothing checked.
  EXPECT_EQ(checked, 53u + 12 + 12 + 6 + 20 + 5 + 5 + 5);
  EXPECT_TRUE(missing.empty()) << "missing sprites, first: " << (missing.empty() ? "" : missing.front());
}

// Reads width and height from a PNG's header.
std::pair<int, int> PngSize(const fs::path& path) {
  const std::string bytes = ReadWholeFile(path);
  // A PNG has 8 bytes of signature, then 4 of length and 4 of chunk type, so width starts at 16,
  // height at 20, and both end at 24. Other content gives a size of 0 by 0.
  if (bytes.size() < 24 || bytes.compare(1, 3, "PNG") != 0) return {0, 0};
  // PNG stores the highest byte first: 00 00 01 07 is 256 + 7 = 263. The cast to unsigned char
  // matters, as a byte of 200 could otherwise count as -56 and spoil the higher bits.
  auto be32 = [&bytes](size_t at) {
    return (int(static_cast<unsigned char>(bytes[at])) << 24) | (int(static_cast<unsigned char>(bytes[at + 1])) << 16) |
           (int(static_cast<unsigned char>(bytes[at + 2])) << 8) | int(static_cast<unsigned char>(bytes[at + 3]));
  };
  return {be32(16), be32(20)};
}

// The longest side of a creature's sprite, in pixels (100 to the metre).
int CreatureLongestSide(const std::string& image) {
  // A file that is not a PNG comes out as 0 here and so falls below the lower limit of the scale
  // test. A missing file throws.
  const auto [w, h] = PngSize(ResourcesRoot() / (ResourceName("Images/fishImages/" + image) + ".png"));
  return std::max(w, h);
}

TEST_F(SeedResources, CreatureSpritesMatchTheWorldScale) {
  // The view is 7.9 m wide: the smallest creature still reads at a glance (about 0.36 m), the largest spans no more
  // than a third of it.
  for (const std::string& image : Column("SELECT Image FROM Fish")) {
    const int longest = CreatureLongestSide(image);
    // At 100 pixels to the metre, 36 pixels are 0.36 m, and 263 pixels are 2.63 m, a third of the
    // 7.9 m view.
    EXPECT_GE(longest, 36) << image;
    EXPECT_LE(longest, 263) << image;
  }
}

TEST_F(SeedResources, CreaturesAreDrawnInTheOrderOfTheirRealSizes) {
  // In each pair the real animals differ by half again or more; the drawing shows it, the larger a tenth longer.
  const std::vector<std::pair<std::string, std::string>> smallerThan = {
      {"Guppy", "GoldFish"},        {"GoldFish", "AlbacoreTuna"}, {"AlbacoreTuna", "WhaleShark"},
      {"WhaleShark", "BlueWhale"},  {"Guppy", "Sardina"},         {"SeaHorse", "AlbacoreTuna"},
      {"SeaHorse", "WhiteShark"},   {"Oyster", "Perch"},          {"Oyster", "SeaTurtle"},
      {"Starfish", "Salmon"},       {"HermitCrab", "Snapper"},    {"SeaTurtle", "LaudTurtle"},
      {"ClownFish", "Dolphin"},     {"Dolphin", "KillerWhale"},   {"Octopus", "Manatee"},
  };
  // Pairs may chain: Guppy, GoldFish, AlbacoreTuna, WhaleShark and BlueWhale make four steps, so
  // the last must be at least 1.1^4, about 1.46 times, as long as the first. A new pair has to
  // leave room for its chain between the limits of 36 and 263 pixels.
  for (const auto& [small, large] : smallerThan) {
    // Beside a drawing of 100 pixels, one of 105 fails and one of 115 passes.
    EXPECT_LE(CreatureLongestSide(small + ".png") * 1.1, CreatureLongestSide(large + ".png")) << small << " < " << large;
  }
}

// Checks the clip format beyond what the loader needs: keys in order within the clip, and a closed loop.
void ExpectWellFormedClip(const nlohmann::json& clip, const std::string& address) {
  SCOPED_TRACE(address);
  // A failed ASSERT returns from this helper only, and the calling loop continues with its next
  // clip.
  ASSERT_TRUE(clip.is_object());
  // A clip without a name yields the empty default and fails here, while a missing length throws
  // on the next line.
  EXPECT_EQ(clip.value("name", std::string()), address);
  const double length = clip.at("length").get<double>();
  EXPECT_GT(length, 0.0);
  const bool loop = clip.value("loop", false);
  int tracks = 0;
  for (const char* track : {"position", "rotation", "scale"}) {
    // A clip may leave out any of the three tracks, but the count at the end demands at least one.
    if (!clip.contains(track)) continue;
    ++tracks;
    const auto& keys = clip.at(track);
    ASSERT_TRUE(keys.is_array());
    ASSERT_GE(keys.size(), 2u) << track;
    // Lies below the allowed range, so a first key at 0 passes the strict comparison. Two keys at
    // the same time do not.
    double previous = -1;
    for (const auto& key : keys) {
      const double t = key.at("t").get<double>();
      EXPECT_GE(t, 0.0) << track;
      // The small allowance keeps a last key at the clip's very end from failing over a rounding
      // difference.
      EXPECT_LE(t, length + 1e-9) << track;
      EXPECT_GT(t, previous) << track;
      previous = t;
      ASSERT_EQ(key.at("v").size(), 3u) << track;
    }
    // A looping clip jumps from its last key to its first, so both must hold the same values or
    // the object would twitch on each round.
    if (loop) {
      for (size_t axis = 0; axis < 3; ++axis) {
        const double first = keys.front().at("v")[axis].get<double>(), last = keys.back().at("v")[axis].get<double>();
        double gap = std::fabs(last - first);
        if (std::string(track) == "rotation") {  // a spin may end whole turns away from where it began
          // From 0 to 720 degrees leaves 0 and passes. The second step takes the shorter way
          // round: a gap of 359.9999999 counts as 0.0000001, while 350 still counts as 10 and
          // fails.
          gap = std::fmod(gap, 360.0);
          gap = std::min(gap, 360.0 - gap);
        }
        EXPECT_LT(gap, 1e-6)
            << track << " axis " << axis;
      }
    }
  }
  EXPECT_GT(tracks, 0);
}

TEST_F(SeedResources, EveryAnimationAddressHasAClipThatLoads) {
  // A set merges equal addresses, so the size check below also shows that no two rows share a
  // clip.
  std::set<std::string> addresses;
  for (const char* sql : {"SELECT Animation FROM Fish", "SELECT Animation FROM Treasure", "SELECT Animation FROM Trap",
                          "SELECT Animation FROM Hooks", "SELECT Animation FROM Ships"}) {
    for (const std::string& a : Column(sql)) {
      if (!a.empty()) addresses.insert(a);
    }
  }
  // Only the final treasure goes without a clip.
  EXPECT_EQ(Column("SELECT Name FROM Treasure WHERE Animation = ''"), std::vector<std::string>{"FinalTreasure"});
  // That is 101 in all. The treasures give 11 of their 12 rows, since the final one has no
  // address.
  EXPECT_EQ(addresses.size(), 53u + 11 + 12 + 20 + 5);
  for (const std::string& address : addresses) {
    const fs::path file = ResourcesRoot() / "Animations" / (address + ".json");
    std::shared_ptr<AnimationClip> clip;
    // Loading goes through the game's own reader first. The same file is then parsed as plain JSON
    // below, for the rules that the reader does not enforce.
    ASSERT_NO_THROW(clip = AnimationClip::FromFile(file.string())) << address;
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), address);
    EXPECT_TRUE(clip->loop()) << address;
    ExpectWellFormedClip(nlohmann::json::parse(ReadWholeFile(file)), address);
  }
}

// Starts from the files instead of the seed, so it also covers clips that no row names. It needs
// no database, hence no fixture, and calls the skip itself.
TEST(GeneratedClips, EveryClipLoadsAndEverySpriteItShowsIsPackaged) {
  SKIP_UNLESS_RESOURCES_WERE_GENERATED();
  size_t clips = 0, frames = 0;
  for (const auto& entry : fs::directory_iterator(ResourcesRoot() / "Animations")) {
    if (entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().filename().string());
    ++clips;
    ASSERT_NO_THROW(AnimationClip::FromFile(entry.path().string()));
    const nlohmann::json clip = nlohmann::json::parse(ReadWholeFile(entry.path()));
    // Frames are optional: a clip without them contributes an empty array and no sprites to look
    // for.
    for (const auto& frame : clip.value("frames", nlohmann::json::array())) {
      ++frames;
      const std::string sprite = frame.at("sprite").get<std::string>();
      EXPECT_TRUE(fs::is_regular_file(ResourcesRoot() / (sprite + ".png"))) << sprite;
    }
  }
  // The seed alone names 101 clips, so a smaller number means that part of them was not generated.
  EXPECT_GT(clips, 100u);
  EXPECT_GT(frames, 0u) << "the rewarded video shows no pictures";
}

TEST_F(SeedResources, EveryNameAndDescriptionKeyIsTranslatedInBothLocales) {
  struct Keys {
    std::string table;
    std::vector<std::string> keys;
  };
  // UNION ALL keeps repeated values where UNION would drop them, and the exact counts below depend
  // on this.
  std::vector<Keys> wanted = {
      {"Fishes", Column("SELECT Name FROM Fish UNION ALL SELECT Description FROM Fish")},
      {"Treasures", Column("SELECT Name FROM Treasure UNION ALL SELECT Description FROM Treasure")},
  };
  // The book's placeholders for what was not caught yet.
  wanted[0].keys.insert(wanted[0].keys.end(), {"NoCaughtFishName", "NoCaughtFishDescription"});
  wanted[1].keys.insert(wanted[1].keys.end(), {"NoCaughtTreasureName", "NoCaughtTreasureDescription"});
  // That is 108 keys for the creatures and 26 for the treasures, placeholders included, so an
  // empty query cannot pass unnoticed.
  EXPECT_EQ(wanted[0].keys.size(), 53u * 2 + 2);
  EXPECT_EQ(wanted[1].keys.size(), 12u * 2 + 2);
  for (const char* locale : {"en", "es"}) {
    for (const Keys& k : wanted) {
      const nlohmann::json table = Table(locale, k.table);
      for (const std::string& key : k.keys) {
        // Stops with the name of the missing key, where the at call on the next line would only
        // throw.
        ASSERT_TRUE(table.contains(key)) << locale << "/" << k.table << " lacks " << key;
        EXPECT_FALSE(table.at(key).get<std::string>().empty()) << locale << "/" << k.table << "/" << key;
      }
    }
  }
}

TEST_F(SeedResources, ShopCardTextsCoverEveryHookAndShip) {
  // Cards look their texts up by the seed's Name with the blanks taken out.
  std::vector<std::string> names = Column("SELECT Name FROM Hooks UNION ALL SELECT Name FROM Ships");
  for (const char* locale : {"en", "es"}) {
    const nlohmann::json shop = Table(locale, "Shop");
    // Copied for each round, because the blanks are erased in place and the second locale needs
    // the names unchanged.
    for (std::string name : names) {
      // A name such as "Old Boat" is looked up as "OldBoatName" and "OldBoatDescription".
      std::erase(name, ' ');
      EXPECT_TRUE(shop.contains(name + "Name")) << locale << " " << name;
      EXPECT_TRUE(shop.contains(name + "Description")) << locale << " " << name;
    }
  }
  // The hooks' Description column holds a key of its own besides the one built from the name.
  // English is enough here, because the last test demands the same keys in both locales.
  for (const std::string& description : Column("SELECT Description FROM Hooks")) {
    EXPECT_TRUE(Table("en", "Shop").contains(description)) << description;
  }
}

TEST(StringTables, BothLocalesHoldTheSameTablesAndKeys) {
  SKIP_UNLESS_RESOURCES_WERE_GENERATED();
  const fs::path root = ResourcesRoot() / "Localization";
  // Index 0 is English and 1 Spanish, in the order of the locales array. Each maps a table's file
  // name without its extension to the keys in it.
  std::map<std::string, std::set<std::string>> keysByTable[2];
  const char* locales[] = {"en", "es"};
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(fs::is_directory(root / locales[i])) << locales[i];
    for (const auto& entry : fs::directory_iterator(root / locales[i])) {
      if (entry.path().extension() != ".json") continue;
      const nlohmann::json table = nlohmann::json::parse(ReadWholeFile(entry.path()));
      ASSERT_TRUE(table.is_object()) << entry.path();
      // Indexing creates the entry at once, so a table without any keys still takes part in the
      // comparison at the end.
      auto& keys = keysByTable[i][entry.path().stem().string()];
      for (const auto& [key, value] : table.items()) {
        // Has to come before the value is read as a string, since get throws on any other JSON
        // type.
        ASSERT_TRUE(value.is_string()) << entry.path() << " " << key;
        EXPECT_FALSE(value.get<std::string>().empty()) << entry.path() << " " << key;
        keys.insert(key);
      }
    }
  }
  // Two empty maps would be equal, so the comparison below means something only when tables were
  // found.
  ASSERT_FALSE(keysByTable[0].empty());
  for (const char* table : {"Fishes", "Treasures", "UI", "Shop"}) EXPECT_TRUE(keysByTable[0].count(table)) << table;
  // Compares tables and keys in both directions: one that exists in a single locale fails,
  // whichever side it is on.
  EXPECT_EQ(keysByTable[0], keysByTable[1]);
}

}  // namespace
