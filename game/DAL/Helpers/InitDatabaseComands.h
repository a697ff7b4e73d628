/*
 * Supplies the SQL script that brings a database file to its starting state: old tables dropped,
 * tables created, seed rows inserted. DatabaseManager::InitializeDatabase fetches the joined
 * script through RebuildBatch and runs it inside one transaction, so either the whole starting
 * state is stored or none of it. Game content and player progress share the same tables, for
 * example Price beside WasCaught in Fish, so running the script also sets money, catches and
 * purchases back to their starting values. Rows refer to each other by plain numeric ids, which
 * have to agree across the separate texts.
 */
#pragma once
#include <string>

namespace Assets::Scripts::DAL::Helpers {

// The schema and the seed content of the game's database, as constant SQL texts.
// Ids of Fish, Treasure and Trap follow the order of their VALUES lists; other code relies on them.
class InitDatabaseComands {
public:
    // Everything here is static, so no object can be made. The texts are raw string literals: line
    // breaks and quotes reach SQLite exactly as written, and a text ends only at its closing
    // delimiter. They are joined with nothing put between them, so each must end its last
    // statement with a semicolon; without it, that statement would run into the first keyword of
    // the next text and the batch would fail with a syntax error.
    InitDatabaseComands() = delete;

    // The nine tables, in the order the batch drops them.
    static constexpr const char* CreateDatabase = R"sql(
CREATE TABLE IF NOT EXISTS Fish (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Image VARCHAR(200),
    Animation VARCHAR(200),
    MinDepth FLOAT,
    MaxDepth FLOAT,
    WasCaught BOOLEAN,
    Price FLOAT,
    Description TEXT,
    FishCount INTEGER,
    AnimationSpeed FLOAT
);
CREATE TABLE IF NOT EXISTS Treasure (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Image VARCHAR(200),
    Animation VARCHAR(200),
    MinDepth FLOAT,
    MaxDepth FLOAT,
    WasCaught BOOLEAN,
    Price FLOAT,
    Description TEXT,
    TreasureCount INTEGER
);
CREATE TABLE IF NOT EXISTS EffectType (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Image VARCHAR(200)
);
CREATE TABLE IF NOT EXISTS Effect (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    EffectTypeId INTEGER,
    Description TEXT,
    Strength FLOAT,
    FOREIGN KEY(EffectTypeId) REFERENCES EffectType(Id)
);
CREATE TABLE IF NOT EXISTS Trap (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Image VARCHAR(200),
    Animation VARCHAR(200),
    MinDepth FLOAT,
    MaxDepth FLOAT,
    EffectId INTEGER,
    FOREIGN KEY(EffectId) REFERENCES Effect(Id)
);
CREATE TABLE IF NOT EXISTS Hooks (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Description TEXT,
    Price FLOAT,
    Image VARCHAR(200),
    Animation VARCHAR(200),
    IsBought BOOLEAN
);
CREATE TABLE IF NOT EXISTS Ships (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    Name VARCHAR(100),
    Description TEXT,
    Price FLOAT,
    Image VARCHAR(200),
    Animation VARCHAR(200),
    KeyImage VARCHAR(50),
    IsBought BOOLEAN
);
CREATE TABLE IF NOT EXISTS CurrentEquipment (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    HookId INTEGER,
    ShipId INTEGER,
    LineLength FLOAT,
    HookCapacity INTEGER,
    FOREIGN KEY(HookId) REFERENCES Hooks(Id),
    FOREIGN KEY(ShipId) REFERENCES Ships(Id)
);
CREATE TABLE IF NOT EXISTS Statistics (
    Id INTEGER PRIMARY KEY AUTOINCREMENT,
    UserMoney FLOAT,
    TotalFish INTEGER,
    CurrentTutorialStep Integer,
    Completed BOOLEAN,
    ComicCompleted BOOLEAN,
    IsMusicMuted BOOLEAN,
    IsSoundEffectsMuted BOOLEAN,
    PreferredLanguage INTEGER DEFAULT -1
);
)sql";

    // No Id is given, so SQLite numbers the rows itself. Dropping a table also clears its
    // AUTOINCREMENT counter, so the numbering starts at 1 after each rebuild: AngelFishName gets
    // 1, GuppyName 3, BlueTangName 4 and OysterName, the last, 53. A row put in after GuppyName
    // would move BlueTangName to 5 and shift all that follow, so new fish belong at the end.
    // WasCaught and FishCount are progress and start at 0 in every row. Whole numbers in the FLOAT
    // columns, such as the price 15, are stored as reals because of the column's type.
    static constexpr const char* InsertFishes = R"sql(
INSERT OR IGNORE INTO Fish (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, FishCount, AnimationSpeed)
VALUES
    ('AngelFishName', 'AngelFish.png', 'AngelFish', 0, 650, 0, 15, 'AngelFishDescription', 0, 1),
    ('ClownFishName', 'ClownFish.png', 'ClownFish', 10, 600, 0, 10, 'ClownFishDescription', 0, 1),
    ('GuppyName', 'Guppy.png', 'Guppy', 0, 550, 0, 10, 'GuppyDescription', 0, 1),
    ('BlueTangName', 'BlueTang.png', 'BlueTang', 15, 650, 0, 20, 'BlueTangDescription', 0, 1),
    ('YellowTangName', 'YellowTang.png', 'YellowTang', 10, 620, 0, 20, 'YellowTangDescription', 0, 1),
    ('SeaHorseName', 'SeaHorse.png', 'SeaHorse', 5, 580, 0, 15, 'SeaHorseDescription', 0, 1),
    ('BassletName', 'Basslet.png', 'Basslet', 50, 680, 0, 25, 'BassletDescription', 0, 1),
    ('PufferFishName', 'PufferFish.png', 'PufferFish', 30, 640, 0, 25, 'PufferFishDescription', 0, 1),
    ('LionFishName', 'LionFish.png', 'LionFish', 20, 610, 0, 20, 'LionFishDescription', 0, 1),
    ('EagleRayName', 'EagleRay.png', 'EagleRay', 5, 680, 0, 25, 'EagleRayDescription', 0, 1),
    ('GoldFishName', 'GoldFish.png', 'GoldFish', 0, 300, 0, 10, 'GoldFishDescription', 0, 1),
    ('HermitCrabName', 'HermitCrab.png', 'HermitCrab', 100, 900, 0, 35, 'HermitCrabDescription', 0, 1),
    ('LaudTurtleName', 'LaudTurtle.png', 'LaudTurtle', 80, 950, 0, 40, 'LaudTurtleDescription', 0, 1),
    ('MantarayName', 'Mantaray.png', 'Mantaray', 50, 980, 0, 45, 'MantarayDescription', 0, 1),
    ('SeaTurtleName', 'SeaTurtle.png', 'SeaTurtle', 70, 920, 0, 40, 'SeaTurtleDescription', 0, 1),
    ('StingrayName', 'Stingray.png', 'Stingray', 90, 880, 0, 35, 'StingrayDescription', 0, 1),
    ('BarracudaName', 'Barracuda.png', 'Barracuda', 120, 940, 0, 45, 'BarracudaDescription', 0, 1),
    ('DolphinName', 'Dolphin.png', 'Dolphin', 60, 960, 0, 50, 'DolphinDescription', 0, 1),
    ('MahiMahiName', 'MahiMahi.png', 'MahiMahi', 110, 930, 0, 45, 'MahiMahiDescription', 0, 1),
    ('WhaleSharkName', 'WhaleShark.png', 'WhaleShark', 40, 980, 0, 50, 'WhaleSharkDescription', 0, 0.5),
    ('SardinaName', 'Sardina.png', 'Sardina', 130, 910, 0, 30, 'SardinaDescription', 0, 1),
    ('PerchName', 'Perch.png', 'Perch', 100, 850, 0, 30, 'PerchDescription', 0, 1),
    ('PikeName', 'Pike.png', 'Pike', 120, 820, 0, 30, 'PikeDescription', 0, 1),
    ('TilapiaName', 'Tilapia.png', 'Tilapia', 80, 800, 0, 30, 'TilapiaDescription', 0, 1),
    ('JellyFishName', 'JellyFish.png', 'JellyFish', 450, 1150, 0, 60, 'JellyFishDescription', 0, 1),
    ('MoonJellyFishName', 'MoonJellyFish.png', 'MoonJellyFish', 480, 1120, 0, 60, 'MoonJellyFishDescription', 0, 1),
    ('MackerelName', 'Mackerel.png', 'Mackerel', 420, 1180, 0, 65, 'MackerelDescription', 0, 1),
    ('WahooName', 'Wahoo.png', 'Wahoo', 430, 1080, 0, 55, 'WahooDescription', 0, 1),
    ('SalmonName', 'Salmon.png', 'Salmon', 410, 1050, 0, 55, 'SalmonDescription', 0, 1),
    ('KillerWhaleName', 'KillerWhale.png', 'KillerWhale', 380, 1180, 0, 70, 'KillerWhaleDescription', 0, 1),
    ('HammerHeadSharkName', 'HammerHeadShark.png', 'HammerHeadShark', 350, 1190, 0, 70, 'HammerHeadSharkDescription', 0, 1),
    ('WhiteSharkName', 'WhiteShark.png', 'WhiteShark', 340, 1160, 0, 70, 'WhiteSharkDescription', 0, 1),
    ('AlbacoreTunaName', 'AlbacoreTuna.png', 'AlbacoreTuna', 390, 1140, 0, 65, 'AlbacoreTunaDescription', 0, 1),
    ('BlueWhaleName', 'BlueWhale.png', 'BlueWhale', 300, 1170, 0, 70, 'BlueWhaleDescription', 0, 1),
    ('CrappieName', 'Crappie.png', 'Crappie', 400, 1000, 0, 55, 'CrappieDescription', 0, 1),
    ('LargeMouthBaseName', 'LargeMouthBase.png', 'LargeMouthBase', 420, 980, 0, 55, 'LargeMouthBaseDescription', 0, 1),
    ('EelName', 'Eel.png', 'Eel', 620, 1350, 0, 75, 'EelDescription', 0, 1),
    ('OctopusName', 'Octopus.png', 'Octopus', 650, 1380, 0, 75, 'OctopusDescription', 0, 1),
    ('SwordFishName', 'SwordFish.png', 'SwordFish', 610, 1390, 0, 80, 'SwordFishDescription', 0, 1),
    ('GiantSquidName', 'GiantSquid.png', 'GiantSquid', 700, 1390, 0, 80, 'GiantSquidDescription', 0, 1),
    ('SnapperName', 'Snapper.png', 'Snapper', 630, 1370, 0, 75, 'SnapperDescription', 0, 1),
    ('CatFishName', 'CatFish.png', 'CatFish', 640, 1340, 0, 70, 'CatFishDescription', 0, 1),
    ('GobyName', 'Goby.png', 'Goby', 660, 1320, 0, 70, 'GobyDescription', 0, 1),
    ('SeaCucumberName', 'SeaCucumber.png', 'SeaCucumber', 680, 1360, 0, 75, 'SeaCucumberDescription', 0, 1),
    ('OarFishName', 'OarFish.png', 'OarFish', 690, 1380, 0, 80, 'OarFishDescription', 0, 1),
    ('StarfishName', 'Starfish.png', 'Starfish', 580, 1250, 0, 70, 'StarfishDescription', 0, 1),
    ('ManateeName', 'Manatee.png', 'Manatee', 500, 1100, 0, 65, 'ManateeDescription', 0, 1),
    ('AnglerFishName', 'AnglerFish.png', 'AnglerFish', 850, 1550, 0, 80, 'AnglerFishDescription', 0, 1),
    ('BarrelEyeName', 'BarrelEye.png', 'BarrelEye', 900, 1580, 0, 80, 'BarrelEyeDescription', 0, 1),
    ('GulperEelName', 'GulperEel.png', 'GulperEel', 950, 1590, 0, 80, 'GulperEelDescription', 0, 1),
    ('LanternFishName', 'LanternFish.png', 'LanternFish', 820, 1520, 0, 75, 'LanternFishDescription', 0, 1),
    ('OgreFishName', 'OgreFish.png', 'OgreFish', 1100, 1600, 0, 80, 'OgreFishDescription', 0, 1),
    ('OysterName', 'Oyster.png', 'Oyster', 0, 1450, 0, 5, 'OysterDescription', 0, 1);
)sql";

    // Ids are written out here because EffectTypeId in the Effect rows points at them; reordering
    // these lines is harmless, but renumbering them is not. The names are single words without
    // spaces, unlike the readable names in Effect, so the two tables cannot be matched by name,
    // only by id.
    static constexpr const char* InsertEffectType = R"sql(
INSERT OR IGNORE INTO EffectType (Id, Name, Image)
VALUES
    (1, 'MissNextCatch', 'MissNextCatch.png'),
    (2, 'ReduceVisionRange', 'ReduceVisionRange.png'),
    (3, 'EscapeRandomFish', 'EscapeRandomFish.png'),
    (4, 'ReduceHookSpeed', 'ReduceHookSpeed.png'),
    (5, 'DisableFishing', 'DisableFishing.png'),
    (6, 'StopHookMovement', 'StopHookMovement.png');
)sql";

    // Each effect points at the type with the same number, so effect 4 has type 4,
    // ReduceHookSpeed. That match is a habit of this data and not a rule of the schema: several
    // effects could share one type with different Strength values. SQLite checks foreign keys only
    // on connections where enforcement is switched on, so a wrong EffectTypeId may be stored
    // without an error, and the ids have to be matched by hand. The doubled quote in hook''s is
    // SQL's way to write one quote inside a text; a single one would end the text early and break
    // the statement.
    static constexpr const char* InsertEffect = R"sql(
INSERT OR IGNORE INTO Effect (Id, Name, EffectTypeId, Description, Strength)
VALUES
    (1, 'Miss Next Catch', 1, 'The next fish will be missed when attempting to catch it.', 1.0),
    (2, 'Vision Range Reduction', 2, 'The hook''s vision range is reduced for a set duration.', 10.0),
    (3, 'Random Fish Escapes', 3, 'A random fish will escape automatically.', 1.0),
    (4, 'Movement Speed Reduction', 4, 'The hook''s movement speed is reduced for a set duration.', 8.0),
    (5, 'Unable to Fish', 5, 'The hook is disabled and cannot catch fish for a set duration.', 7.0),
    (6, 'Stop Hook Movement', 6, 'The hook''s movement is completely stopped for a few seconds.', 5.0);
)sql";

    // EffectId points at Effect, not at EffectType. Rusty Hook, for example, has EffectId 4, which
    // is the effect Movement Speed Reduction with strength 8, and that effect leads on to type 4,
    // ReduceHookSpeed. Each of the six effects is used by exactly two traps. Ids are given by
    // position, as for the fish, so Rusty Hook is 1 and Empty Chest is 12, and a new trap goes at
    // the end. All traps share the MaxDepth 1490 and differ only in where they begin, from 5 to
    // 50.
    static constexpr const char* InsertTraps = R"sql(
INSERT OR IGNORE INTO Trap (Name, Image, Animation, MinDepth, MaxDepth, EffectId)
VALUES
    ('Rusty Hook', 'RustyHook.png', 'RustyHook', 10, 1490, 4),
    ('Rusty Chain', 'RustyChain.png', 'RustyChain', 20, 1490, 4),
    ('Broken Hook', 'BrokenHook.png', 'BrokenHook', 5, 1490, 5),
    ('Fishing Net', 'FishingNet.png', 'FishingNet', 15, 1490, 1),
    ('Explosive Bait', 'ExplosiveBait.png', 'ExplosiveBait', 25, 1490, 3),
    ('Sticky Algae', 'SeaWeed.png', 'SeaWeed', 10, 1490, 6),
    ('Sea Weed', 'RustyBarrel.png', 'RustyBarrel', 30, 1490, 2),
    ('Broken Gear', 'BrokenGear.png', 'BrokenGear', 35, 1490, 6),
    ('Lava', 'Lava.png', 'Lava', 40, 1490, 3),
    ('Message in a Bottle', 'MessageInABottle.png', 'MessageInABottle', 20, 1490, 2),
    ('Death Fish', 'DeathFish.png', 'DeathFish', 45, 1490, 1),
    ('Empty Chest', 'EmptyChest.png', 'EmptyChest', 50, 1490, 5);
)sql";

    // Ship 1 is the starting ship: IsBought is 1 for it alone, and the CurrentEquipment row has
    // ShipId 1. The two must change together, or the player would start with a ship that is not
    // marked as bought. Prices rise with the Id, from 100 to 18000.
    static constexpr const char* InsertShips = R"sql(
INSERT OR IGNORE INTO Ships (Id, Name, Description, Price, Image, Animation, KeyImage, IsBought)
VALUES
    (1, 'PieceOfWood', 'A piece of wood that can float', 100.0, 'FirstBoat.png', 'FirstBoat', 'WoodKey.png', 1),
    (2, 'BasicBoat', 'Something that looks more like a boat made of wood', 4000.0, 'SecondBoat.png', 'SecondBoat', 'BronceKey.png', 0),
    (3, 'NormalBoat', 'A very good loking small boat', 6000.0, 'ThirdBoat.png', 'ThirdBoat', 'SilverKey.png', 0),
    (4, 'Yate', 'A very impresive yate, usefull to impress the others more than its usefull to fish', 10000.0, 'FourthBoat.png', 'FourthBoat', 'GoldKey.png', 0),
    (5, 'Family Boat', 'The best boat is not always the biggest, but the one that can carry your family to a wonderful time', 18000.0, 'FifthBoat.png', 'FifthBoat', 'DiamondKey.png', 0);
)sql";

    // FinalTreasure stands apart from the other rows: its MinDepth and MaxDepth are both 10000,
    // while no other treasure goes below 1500, no fish below 1600 and no trap below 1490. A depth
    // taken from any of those ranges therefore never meets it. Its price, 120000, is also far
    // above the next highest, 700. Being last of twelve it gets Id 12, so a treasure inserted
    // before it would change that Id; one added after it would not.
    static constexpr const char* InsertTreasures = R"sql(
INSERT OR IGNORE INTO Treasure (Name, Image, Animation, MinDepth, MaxDepth, WasCaught, Price, Description, TreasureCount)
VALUES
    ('CompassName', 'Compass.png', 'Compass', 15, 700, 0, 50, 'CompassDescription', 0),
    ('HockeyMaskName', 'HockeyMask.png', 'HockeyMask', 15, 500, 0, 300, 'HockeyMaskDescription', 0),
    ('OvniName', 'Ovni.png', 'Ovni', 15, 1000, 0, 300, 'OvniDescription', 0),
    ('PineAppleName', 'PineApple.png', 'PineApple', 15, 600, 0, 50, 'PineAppleDescription', 0),
    ('PirateHatName', 'PirateHat.png', 'PirateHat', 15, 800, 0, 200, 'PirateHatDescription', 0),
    ('PoseidonsTridentName', 'PoseidonsTrident.png', 'PoseidonsTrident', 300, 1500, 0, 700, 'PoseidonsTridentDescription', 0),
    ('TikiMaskName', 'TikiMask.png', 'TikiMask', 15, 700, 0, 150, 'TikiMaskDescription', 0),
    ('WilliamName', 'William.png', 'William', 15, 750, 0, 100, 'WilliamDescription', 0),
    ('GoldRingName', 'GoldRing.png', 'GoldRing', 15, 1050, 0, 250, 'GoldRingDescription', 0),
    ('TitanicDoorName', 'TitanicDoor.png', 'TitanicDoor', 200, 1450, 0, 400, 'TitanicDoorDescription', 0),
    ('VikingHelmetName', 'VikingHelmet.png', 'VikingHelmet', 15, 800, 0, 250, 'VikingHelmetDescription', 0),
    ('FinalTreasure', 'Chest.png', '', 10000, 10000, 0, 120000, 'FinalTreasureDescription', 0);
)sql";

    // The start-up check depends on this row. IsDatabaseInitialized counts the rows of Statistics
    // and then reads IsSoundEffectsMuted from the one with the highest Id; here it finds one row,
    // Id 1 and the value 0, which is not NULL, and goes on to its further checks. With no row, or
    // with NULL in that column, it would reject the fresh file and the next start would rebuild it
    // again. PreferredLanguage is written out although -1 is also the column's default.
    static constexpr const char* InsertStatistics = R"sql(
INSERT OR IGNORE INTO Statistics (Id, UserMoney, TotalFish, CurrentTutorialStep, Completed, ComicCompleted, IsMusicMuted, IsSoundEffectsMuted, PreferredLanguage)
VALUES
    (1, 0, 0, 1, 0, 0, 0, 0, -1);
)sql";

    // Hook 1 is the starting hook, marked as bought and named by HookId in CurrentEquipment, so
    // those two values belong together. Up to Id 13 the price is 600 plus 50 for each step in Id:
    // hook 12 costs 600 + 11 * 50 = 1150 and hook 13 costs 1200. Hooks 13 to 19 share that 1200,
    // and hook 20 costs 1300. Image and Animation keep their own spelling and cannot be derived
    // from Name: Hook Star uses Hookstar, and Base Hook 2 uses HookBase2.
    static constexpr const char* InsertHooks = R"sql(
INSERT OR IGNORE INTO Hooks (Id, Name, Description, Price, Image, Animation, IsBought)
VALUES
    (1, 'Base Hook 2', 'BaseHook2Description', 600.0, 'HookBase2.png', 'HookBase2', 1),
    (2, 'Normal Hook', 'NormalHookDescription', 650.0, 'Hook1.png', 'Hook1', 0),
    (3, 'Base Hook 3', 'BaseHook3Description', 700.0, 'HookBase3.png', 'HookBase3', 0),
    (4, 'Base Hook Decoration 1', 'BaseHookDecoration1Description', 750.0, 'HookBaseDecoration1.png', 'HookBaseDecoration1', 0),
    (5, 'Heart Hook', 'HeartHookDescription', 800.0, 'Heart.png', 'Heart', 0),
    (6, 'Hook With Worm', 'HookWithWormDescription', 850.0, 'HookWithWorm.png', 'HookWithWorm', 0),
    (7, 'Hook With Design', 'HookWithDesignDescription', 900.0, 'HookWithDesign.png', 'HookWithDesign', 0),
    (8, 'Hook Skull', 'HookSkullDescription', 950.0, 'HookSkull.png', 'HookSkull', 0),
    (9, 'Hook Green Fish', 'HookGreenFishDescription', 1000.0, 'HookGreenFish.png', 'HookGreenFish', 0),
    (10, 'Hook Shark', 'HookSharkDescription', 1050.0, 'HookShark.png', 'HookShark', 0),
    (11, 'Hook Star', 'HookStarDescription', 1100.0, 'Hookstar.png', 'Hookstar', 0),
    (12, 'HookSponge', 'HookSpongeDescription', 1150.0, 'Hooksponge.png', 'Hooksponge', 0),
    (13, 'Hook Colombia', 'HookColombiaDescription', 1200.0, 'HookColombia.png', 'HookColombia', 0),
    (14, 'Hook Brasil', 'HookBrasilDescription', 1200.0, 'HookBrasil.png', 'HookBrasil', 0),
    (15, 'Hook Mexico', 'HookMexicoDescription', 1200.0, 'HookMexico.png', 'HookMexico', 0),
    (16, 'Hook France', 'HookFranceDescription', 1200.0, 'HookFrance.png', 'HookFrance', 0),
    (17, 'Hook Italy', 'HookItalyDescription', 1200.0, 'HookItaly.png', 'HookItaly', 0),
    (18, 'Hook Germany', 'HookGermanyDescription', 1200.0, 'HookGermany.png', 'HookGermany', 0),
    (19, 'Hook Britain', 'HookBritainDescription', 1200.0, 'HookBritain.png', 'HookBritain', 0),
    (20, 'Dragon Hook', 'DragonHookDescription', 1300.0, 'DragonHook.png', 'DragonHook', 0);
)sql";

    // Every table is dropped first, so the IF NOT EXISTS and OR IGNORE above never skip anything.
    static constexpr const char* DropTables = R"sql(
DROP TABLE IF EXISTS Fish;
DROP TABLE IF EXISTS Treasure;
DROP TABLE IF EXISTS EffectType;
DROP TABLE IF EXISTS Effect;
DROP TABLE IF EXISTS Trap;
DROP TABLE IF EXISTS Hooks;
DROP TABLE IF EXISTS Ships;
DROP TABLE IF EXISTS CurrentEquipment;
DROP TABLE IF EXISTS Statistics;
)sql";

    // Last, since it refers to a hook and a ship.
    static constexpr const char* InsertCurrentEquipment = R"sql(
INSERT OR IGNORE INTO CurrentEquipment (Id, HookId, ShipId, LineLength, HookCapacity)
VALUES
    (1, 1, 1, -75.0, 1);
)sql";

    // The whole rebuild in one text: drops, tables, then rows before the rows that refer to them.
    static const std::string& RebuildBatch();
};

}  // namespace Assets::Scripts::DAL::Helpers
