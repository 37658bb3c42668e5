#include <gtest/gtest.h>

#include <optional>

#include "engine/assets/AssetBytes.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetReaders.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ObjectTemplate.h"
#include "engine/assets/Reflection.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TempAssetTree.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/render/CharacterFigure.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"

using engine::Material;
using engine::MemoryLogSink;
using engine::ObjectTemplate;

namespace {

// Gives assets something to hang on: once registered, its two fields can be filled by {"asset":
// ...} entries in a JSON object tree. Tests also add it directly, as a component that keeps an
// asset alive.
struct Holder : engine::Component {
    std::shared_ptr<const ObjectTemplate> prefab;
    std::shared_ptr<Material> material;
};

constexpr const char* kOneObject = R"({"objects": [{"name": "Thing"}]})";

class Assets : public ::testing::Test {
protected:
    // Registered before a test loads anything, because the JSON names component types and fields
    // by these strings.
    Assets() {
        world.Assets()
            .Reflection()
            .Register<Holder>("Holder")
            .Field("prefab", &Holder::prefab)
            .Field("material", &Holder::material);
    }
    engine::AssetDatabase& Db() { return world.Assets(); }
    // The path goes to the database as it stands, without an extension; the file behind it ends in
    // .json.
    std::shared_ptr<const ObjectTemplate> Tree(const std::string& path) {
        return Db().Load<const ObjectTemplate>(path);
    }

    // Declared before world, which takes tree.Root() while it is built; the tree therefore also
    // outlives the world.
    testing_support::TempAssetTree tree;
    engine::World world{engine::WorldConfig{tree.Root()}};
};

TEST_F(Assets, PathsFromOutsideAreConfinedToTheAssetsFolder) {
    struct Case {
        // A std::string and not a C string, because one case holds a zero byte. Cut off there,
        // "Levels/Level_31\0x" would turn into a path that is accepted.
        std::string path;
        const char* refusal;  // null: accepted
    };
    // Two dots in a row are refused even inside a name, as in Levels/..hidden, while a single dot
    // as a name is let through. Where a character is not plain ASCII the first offending byte is
    // named: é is C3 A9 in UTF-8 and is reported as 0xc3.
    const Case cases[] = {
        {"Levels/Level_31", nullptr},
        {"Characters/skin_1", nullptr},
        {"UI/pop-up.v2", nullptr},
        {"Levels/./Level_31", nullptr},
        {"", "it is empty"},
        {"/etc/passwd", "it is absolute"},
        {"..", "it contains \"..\""},
        {"Levels/../../secret", "it contains \"..\""},
        {"Levels/..hidden", "it contains \"..\""},
        {"Levels//Level_31", "it has an empty name between slashes"},
        {"Levels/", "it has an empty name between slashes"},
        {"Levels\\Level_31", "it contains the character '\\'"},
        {"Levels/Level 31", "it contains the character ' '"},
        {"C:/Levels/Level_31", "it contains the character ':'"},
        {"~/Level_31", "it contains the character '~'"},
        {"Levels/Level_31?raw", "it contains the character '?'"},
        {"Levels/\xc3\xa9t\xc3\xa9", "it contains the byte 0xc3"},
        {std::string("Levels/Level_31\0x", 17), "it contains the byte 0x00"},
        {"Levels/\nLevel_31", "it contains the byte 0x0a"},
    };
    // The accepted paths need real files, since for them the test expects a loaded tree and not
    // just a passed check.
    for (const char* file : {"Levels/Level_31.json", "Characters/skin_1.json", "UI/pop-up.v2.json"})
        tree.Write(file, kOneObject);
    // Files a refused path might reach if it were followed.
    tree.Write("../secret.json", kOneObject);
    tree.Write("Levels/..hidden.json", kOneObject);
    tree.Write("Levels/Level 31.json", kOneObject);

    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        MemoryLogSink log;
        auto loaded = Tree(c.path);
        // CheckPath answers with the reason for a refusal, so an empty answer means the path is
        // accepted.
        if (!c.refusal) {
            EXPECT_TRUE(loaded);
            EXPECT_TRUE(engine::AssetDatabase::CheckPath(c.path).empty());
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        EXPECT_FALSE(loaded);
        // The static check and the load have to agree word for word, because the log line ends in
        // the same reason.
        EXPECT_EQ(engine::AssetDatabase::CheckPath(c.path), c.refusal);
        // Fatal on a wrong count, because the lines after it index the first entry.
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].level, engine::LogLevel::Error);
        EXPECT_EQ(log.Lines()[0].text, "Asset path '" + c.path + "' refused (object tree): " + c.refusal);
    }
}

// A link in the assets folder may point anywhere inside it, never out of it: the paths are checked
// with the links followed, for every kind of asset.
TEST_F(Assets, LinksThatLeadOutOfTheAssetsFolderAreRefused) {
    // Lies beside the root, so "../outside/..." written through the tree lands in this folder.
    const std::filesystem::path outside = tree.Root().parent_path() / "outside";
    tree.Write("../outside/secret.json", kOneObject);
    tree.Write("../outside/Levels/Level_1.json", kOneObject);
    tree.Write("Levels/Level_31.json", kOneObject);
    // Creating a link does not create the folder it goes into.
    std::filesystem::create_directories(tree.Root() / "Links");
    std::filesystem::create_symlink(tree.Root() / "Levels/Level_31.json", tree.Root() / "Links/inside.json");
    // A relative target is resolved from the link's own folder: from Links, the first ".." is the
    // root and the second its parent, where outside lies.
    std::filesystem::create_symlink("../../outside/secret.json", tree.Root() / "Links/relative.json");
    std::filesystem::create_symlink(outside / "secret.json", tree.Root() / "Links/absolute.json");
    std::filesystem::create_directory_symlink(outside / "Levels", tree.Root() / "OutLevels");
    std::filesystem::create_directory_symlink(tree.Root() / "Levels", tree.Root() / "InLevels");
    // The target is JSON and no image. The refusal has to come before any decoding, so the error
    // speaks of the link and not of a bad PNG.
    std::filesystem::create_symlink(outside / "secret.json", tree.Root() / "Links/sprite.png");
    struct Case {
        const char* path;
        bool inside;
    };
    // File links and folder links are tried both ways: those that stay inside load without a log
    // line, those that leave are refused with one.
    const Case cases[] = {
        {"Links/inside", true},    {"InLevels/Level_31", true},  {"Links/relative", false},
        {"Links/absolute", false}, {"OutLevels/Level_1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        MemoryLogSink log;
        EXPECT_EQ(static_cast<bool>(Tree(c.path)), c.inside);
        if (c.inside) {
            EXPECT_TRUE(log.Lines().empty());
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text, std::string("Asset path '") + c.path +
                                           "' refused (object tree): a link leads out of the assets folder");
    }
    MemoryLogSink log;
    EXPECT_FALSE(Db().Load<const engine::Sprite>("Links/sprite"));
    EXPECT_TRUE(
        log.Contains("Asset path 'Links/sprite' refused (sprite): a link leads out of the assets folder"));
    std::string why;
    // FileUnder tells its caller directly: an empty path for a refusal, with the reason in why.
    EXPECT_TRUE(engine::AssetDatabase::FileUnder(tree.Root(), "OutLevels/Level_1", ".json", why).empty());
    EXPECT_EQ(why, "a link leads out of the assets folder");
}

TEST_F(Assets, MalformedJsonNamesTheFileAndThePositionAndLoadsNothing) {
    struct Case {
        const char* text;
        const char* position;
    };
    // Positions count from 1 and point at the first character that cannot stand there, or one past
    // the end when the text stops early: 13 bytes of unclosed array give byte 14. Columns count
    // characters and bytes count bytes, so the three Chinese characters, three bytes each, put the
    // stray colon at column 29 but byte 35.
    const Case cases[] = {
        {R"({"objects": [})", "line 1, column 14 (byte 14)"},
        {"{\n  \"objects\": [\n    {\"name\": }\n  ]\n}", "line 3, column 14 (byte 31)"},
        {"{\"objects\": [\n  {\"name\": \"A\"},\n  {\"name\": \"B\",}\n]}", "line 3, column 16 (byte 47)"},
        {R"({"objects": [)", "line 1, column 14 (byte 14)"},
        {R"({"objects": []} x)", "line 1, column 17 (byte 17)"},
        {"{\"objects\": [{\"name\": \"下一关\" : 1}]}", "line 1, column 29 (byte 35)"},
        {"", "line 1, column 1 (byte 1)"},
        // Whitespace inside a literal or number splits it, and strings hold no raw line breaks.
        {"{\"objects\": [{\"id\": 1 2}]}", "line 1, column 23 (byte 23)"},
        {"{\"objects\": [{\"active\": tr ue}]}", "line 1, column 27 (byte 27)"},
        {"{\"objects\": [{\"id\": -\n 1}]}", "line 1, column 22 (byte 22)"},
        {"{\"objects\": [{\"name\": \"a\nb\"}]}", "line 1, column 25 (byte 25)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One path serves each case. This works because a failed load leaves nothing in the cache,
        // so the next round reads the new text.
        tree.Write("Prefabs/Bad.json", c.text);
        MemoryLogSink log;
        EXPECT_FALSE(Tree("Prefabs/Bad"));
        ASSERT_EQ(log.Lines().size(), 1u);
        const std::string& line = log.Lines()[0].text;
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. The parser's wording after the position is left open.
        EXPECT_EQ(line.rfind(std::string("Prefabs/Bad.json: malformed JSON at ") + c.position + ": ", 0), 0u)
            << line;
    }
    tree.Write("Prefabs/Bad.json", kOneObject);
    EXPECT_TRUE(Tree("Prefabs/Bad")) << "a failed read is not cached: the mended file loads";
    // Blanks, tabs and line breaks between tokens are skipped, while those inside the string are
    // content; the escapes \" and \t are decoded.
    tree.Write("Prefabs/Spaced.json", "{ \"objects\" : [\n\t{ \"name\" :  \" Two  words\\\"\\t \" } ] }\n");
    auto spaced = Tree("Prefabs/Spaced");
    ASSERT_TRUE(spaced);
    EXPECT_EQ(spaced->Nodes().at(0).name, " Two  words\"\t ") << "whitespace in strings stays";
}

// The reader of every JSON file (scenes, figures, configuration) returns nothing after one line for a
// number no double holds, as for any other malformed text, rather than throwing at its caller.
TEST_F(Assets, ANumberBeyondADoubleIsMalformedJsonWithOneLine) {
    // A double ends near 1.8e308, so both 1e400 and -1e309 overflow. The second text is a bare
    // array, which shows that the check does not depend on an object tree.
    for (const char* text : {R"({"objects": [{"id": 1e400}]})", "[-1e309]"}) {
        SCOPED_TRACE(text);
        MemoryLogSink log;
        std::optional<nlohmann::json> document;
        EXPECT_NO_THROW(document = engine::ParseJson(text, "Services/GameConfig.json"));
        EXPECT_FALSE(document);
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text.rfind("Services/GameConfig.json: malformed JSON: number overflow", 0),
                  0u)
            << log.Lines()[0].text;
    }
}

TEST_F(Assets, MissingOrUnreadableFilesOfEachKindGiveAnErrorLineAndNull) {
    struct Case {
        std::function<bool()> load;  // true when something loaded
        const char* error;
    };
    // The signature is right and what follows is not, so recognising the file by its first bytes
    // is not enough to accept it.
    tree.Write("Sprites/bad.png", "\x89PNG\r\n\x1a\nnot really");
    // The length of 12 keeps the zero bytes of the size field. That size, 4, covers just the word
    // WAVE, so the file is a proper container without a single chunk.
    tree.Write("Sounds/bad.wav", std::string("RIFF\x04\0\0\0WAVE", 12));
    tree.Write("Sounds/notes.wav", "just text");
    // Well-formed JSON of the wrong shape: the parser accepts it, and the reader of the asset kind
    // has to refuse it.
    tree.Write("Materials/list.mat.json", "[1, 2]");
    tree.Write("Prefabs/list.json", "[1, 2]");
    const std::string root = tree.Root().string();
    // The lambdas reduce loads of different types to a bool. An expected text that ends in "not
    // found in " stops there because a folder name, different from run to run, follows.
    const Case cases[] = {
        {[&] { return bool(Tree("Prefabs/None")); },
         "Prefabs/None.json: object tree 'Prefabs/None' not found in "},
        {[&] { return bool(Db().Load<Material>("Materials/None")); },
         "Materials/None.mat.json: material 'Materials/None' not found in "},
        {[&] { return bool(Db().Load<const engine::Sprite>("Sprites/none")); },
         "Sprites/none.png: sprite 'Sprites/none' not found in "},
        {[&] { return bool(Db().Load<const engine::AudioClip>("Sounds/none")); },
         "Sounds/none.wav: audio clip 'Sounds/none' not found in "},
        {[&] { return bool(Db().Load<const engine::Sprite>("Sprites/bad")); },
         "Sprites/bad.png: not a readable PNG image"},
        {[&] { return bool(Db().Load<const engine::AudioClip>("Sounds/bad")); },
         "Sounds/bad.wav: no format chunk"},
        {[&] { return bool(Db().Load<const engine::AudioClip>("Sounds/notes")); },
         "Sounds/notes.wav: not a RIFF/WAVE file"},
        {[&] { return bool(Db().Load<Material>("Materials/list")); },
         "Materials/list.mat.json: expected a material object, got array"},
        {[&] { return bool(Tree("Prefabs/list")); },
         "Prefabs/list.json: expected an object with an \"objects\" array"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.error);
        MemoryLogSink log;
        EXPECT_FALSE(c.load());
        ASSERT_EQ(log.Lines().size(), 1u);
        EXPECT_EQ(log.Lines()[0].text.rfind(c.error, 0), 0u) << log.Lines()[0].text;
    }
    // This path failed in the loop above. A missing file is not remembered as missing, so writing
    // it now is enough for the next load to succeed.
    MemoryLogSink log;
    EXPECT_TRUE(log.Lines().empty());
    tree.Write("Sprites/none.png", testing_support::PngBytes(1, 1, {1, 2, 3, 4}));
    auto sprite = Db().Load<const engine::Sprite>("Sprites/none");
    ASSERT_TRUE(sprite) << "the file that appeared later is read";
    EXPECT_EQ(sprite->Pixels(), (std::vector<std::uint8_t>{1, 2, 3, 4}));
}

// A sprite's pixels are decoded when first drawn: a file whose header reads but whose image data is
// cut off loads with its size, and its first use gives the one error line and no pixels.
TEST_F(Assets, AFileReadAheadLoadsAsItWouldWithTheSameErrorLines) {
    struct Case {
        const char* name;
        const char* text;  // null: no file
        bool readAhead;    // a later load finds the file read
    };
    // Covers both outcomes of a read: good trees, text that fails to parse, a document without an
    // objects array, and no file at all.
    const Case cases[] = {
        {"a tree", R"({"objects": [{"name": "Thing", "children": [{"name": "Part"}]}]})", true},
        {"a tree the library's parser reads", R"({"objects": [{"name": "Caf\u00e9"}]})", true},
        {"malformed JSON", "{\n  \"objects\": [\n    {\"name\": }\n  ]\n}", true},
        {"no object tree", R"({"things": []})", true},
        {"no file", nullptr, false},
    };
    // A null template gives an empty list, so two failed loads compare equal here; whether both
    // are null is checked separately.
    auto names = [](const std::shared_ptr<const ObjectTemplate>& t) {
        std::vector<std::string> out;
        if (t)
            for (const ObjectTemplate::Node& n : t->Nodes()) out.push_back(n.name);
        return out;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        testing_support::TempAssetTree files;
        if (c.text) files.Write("Prefabs/Ahead.json", c.text);
        // Two worlds over the same files, each with its own cache: one loads directly and sets the
        // expectation, the other reads ahead first.
        engine::World plain{engine::WorldConfig{files.Root()}};
        engine::World ahead{engine::WorldConfig{files.Root()}};
        MemoryLogSink plainLog;
        auto expected = plain.Assets().Load<const ObjectTemplate>("Prefabs/Ahead");
        // Copied before the second world does anything, so nothing it logs can end up among the
        // expected lines.
        std::vector<engine::LogLine> expectedLines = plainLog.Lines();

        MemoryLogSink aheadLog;
        ahead.Assets().ReadAhead<const ObjectTemplate>("Prefabs/Ahead");
        EXPECT_TRUE(aheadLog.Lines().empty()) << "reading ahead says nothing";
        // An error found while reading ahead is held back until this load, which logs it as if the
        // file had just been read.
        auto got = ahead.Assets().Load<const ObjectTemplate>("Prefabs/Ahead");
        EXPECT_EQ(got != nullptr, expected != nullptr);
        EXPECT_EQ(names(got), names(expected));
        ASSERT_EQ(aheadLog.Lines().size(), expectedLines.size());
        for (std::size_t i = 0; i < expectedLines.size(); ++i)
            EXPECT_EQ(aheadLog.Lines()[i].text, expectedLines[i].text);
        // Counts loads served by an earlier read. A missing file leaves nothing to serve, so it
        // stays at 0.
        EXPECT_EQ(ahead.Assets().FilesReadAhead(), c.readAhead ? 1u : 0u);
        // Reading ahead moves the read to an earlier time and does not add one: both worlds end
        // with the same count.
        EXPECT_EQ(ahead.Assets().FilesRead(), plain.Assets().FilesRead());
    }
}

TEST_F(Assets, ReadingAheadSkipsWhatIsLoadedAndKindsThatAreNoDocuments) {
    tree.Write("Prefabs/One.json", kOneObject);
    // Loaded first, so that the read ahead of the same path below has nothing left to do.
    ASSERT_TRUE(Tree("Prefabs/One"));
    Db().ReadAhead<const ObjectTemplate>("Prefabs/One");
    Db().ReadAhead<const engine::Sprite>("Sprites/none");
    // A refused path is skipped as well and leaves no trace in the counts.
    Db().ReadAhead<const ObjectTemplate>("../outside");
    EXPECT_TRUE(Tree("Prefabs/One"));
    EXPECT_EQ(Db().FilesReadAhead(), 0u);
    // The one read is the first load; the second load of that path comes from the cache.
    EXPECT_EQ(Db().FilesRead(), 1u);
}

TEST_F(Assets, ASpriteDecodesItsPixelsOnFirstUseAndACutOffImageGivesOneErrorLineThen) {
    std::string png =
        testing_support::PngBytes(2, 2, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16});
    tree.Write("Sprites/whole.png", png);
    // The 20 bytes cut off are the whole IEND chunk (12), the checksum of IDAT (4) and the last 4
    // bytes of the zlib stream. The header stays intact, so the size can still be read.
    tree.Write("Sprites/cut.png", png.substr(0, png.size() - 20));
    MemoryLogSink log;
    auto whole = Db().Load<const engine::Sprite>("Sprites/whole");
    auto cut = Db().Load<const engine::Sprite>("Sprites/cut");
    ASSERT_TRUE(whole && cut);
    // Loading reads the header alone, which is why the cut image loads too and knows its width.
    EXPECT_FALSE(whole->Decoded());
    EXPECT_EQ(cut->width, 2);
    EXPECT_EQ(whole->Pixels().size(), 16u);
    EXPECT_EQ(whole->Pixels()[15], 16);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(cut->Pixels().empty());
    // Asked twice on purpose: the failure is remembered, so the single log line below is not
    // repeated with each use.
    EXPECT_TRUE(cut->Pixels().empty());
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text.rfind("Sprites/cut.png: not a readable PNG image", 0), 0u)
        << log.Lines()[0].text;

    // Released once a texture holds them, the pixels come back from the file's bytes when asked for.
    std::vector<std::uint8_t> pixels = whole->Pixels();
    whole->ReleasePixels();
    EXPECT_FALSE(whole->Decoded());
    EXPECT_EQ(whole->Pixels(), pixels);
    // Pixels made in memory, or written over, are their only copy and stay.
    engine::Sprite frame;
    frame.width = frame.height = 1;
    frame.EditPixels() = {1, 2, 3, 4};
    frame.ReleasePixels();
    EXPECT_EQ(frame.Pixels().size(), 4u);
    // Loaded through a non-const type, which is what allows editing.
    auto edited = Db().Load<engine::Sprite>("Sprites/whole");
    // The file holds 1 in this place. If the release dropped edited pixels, decoding again would
    // bring the 1 back instead of 99.
    edited->EditPixels()[0] = 99;
    edited->ReleasePixels();
    EXPECT_EQ(edited->Pixels()[0], 99);
    EXPECT_EQ(log.Lines().size(), 1u);
}

// A figure or motions file that cannot be read costs one error line and keeps the model in sight:
// the plain figure stands in for the figure, motions without clips for the motions.
TEST_F(Assets, FiguresAndMotionsThatCannotBeReadGiveOneErrorLineAndAStandIn) {
    // Names Characters/Moves as its motions, so the cases can break the motions file while the
    // figure itself stays good.
    const char* goodFigure = R"({"motions": {"asset": "Characters/Moves"},
        "joints": [{"name": "hips", "position": [0, 0.7, 0]}],
        "parts": [{"name": "body", "joint": "hips", "shape": "Capsule", "size": [0.3, 0.6, 0.2]}]})";
    const char* plain = engine::CharacterFigure::plainName;
    struct Case {
        const char* figure;
        const char* motions;
        const char* error;  // the start of the one line; null: none
        const char* figureName;
        std::size_t clips;
    };
    // A broken figure loses its motions along with its shape, hence the plain name and 0 clips.
    // Broken motions leave the figure alone, hence "Figure" and 0 clips. The messages name the
    // exact place, down to the index, as in parts[0].size.
    const Case cases[] = {
        {goodFigure, R"({"clips": [{"name": "run", "keys": [{"time": 0}]}]})", nullptr, "Figure", 1},
        {R"({"parts": [)", nullptr, "Characters/Figure.figure.json: malformed JSON at line 1", plain, 0},
        {"[1]", nullptr, "Characters/Figure.figure.json: CharacterFigure: expected an object", plain, 0},
        {R"({"skin": 1})", nullptr, "Characters/Figure.figure.json: CharacterFigure: unknown field 'skin'",
         plain, 0},
        {R"({"parts": [{"name": "a", "size": [1, 2]}]})", nullptr,
         "Characters/Figure.figure.json: CharacterFigure.parts[0].size: expected an array of 3 numbers",
         plain, 0},
        {R"({"parts": [{"name": "a", "shape": "Cone"}]})", nullptr,
         "Characters/Figure.figure.json: CharacterFigure.parts[0].shape: 'Cone' is not a known name", plain,
         0},
        {R"({"joints": [{"name": "knee", "parent": "hip"}]})", nullptr,
         "Characters/Figure.figure.json: joint 'knee' hangs on 'hip', which is no joint listed before it; "
         "the plain figure stands in",
         plain, 0},
        {goodFigure, R"({"clips": [{"name": "run", "keys": [)",
         "Characters/Moves.motions.json: malformed JSON at line 1", "Figure", 0},
        {goodFigure, R"({"clips": [{"name": "run", "length": -1}]})",
         "Characters/Moves.motions.json: clip 'run' has the length -1, not above 0; the figures stand "
         "at rest",
         "Figure", 0},
        {goodFigure, R"({"clips": 3})",
         "Characters/Moves.motions.json: CharacterMotions.clips: expected an array", "Figure", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.figure + std::string(" / ") + (c.motions ? c.motions : ""));
        tree.Write("Characters/Figure.figure.json", c.figure);
        tree.Write("Characters/Moves.motions.json", c.motions ? c.motions : "{}");
        // The same two paths are rewritten in each round, so what the last round loaded must leave
        // the cache first. The figure pointer of that round is already gone, so nothing holds it.
        Db().UnloadUnused();
        MemoryLogSink log;
        auto figure = Db().Load<const engine::CharacterFigure>("Characters/Figure");
        // Holds even for a broken file, since the plain figure is returned in place of null.
        ASSERT_TRUE(figure);
        EXPECT_EQ(figure->name, c.figureName);
        EXPECT_EQ(figure->Check(), "") << "what stands in can be drawn";
        // A figure without motions counts as 0 clips, the same as motions that stood in for a
        // broken file.
        EXPECT_EQ(figure->motions ? figure->motions->clips.size() : 0u, c.clips);
        if (!c.error) {
            EXPECT_TRUE(log.Lines().empty()) << log.Lines().front().text;
            continue;
        }
        ASSERT_EQ(log.Lines().size(), 1u) << log.Lines().back().text;
        EXPECT_EQ(log.Lines()[0].text.rfind(c.error, 0), 0u) << log.Lines()[0].text;
    }
}

TEST_F(Assets, TemplateThatRefersToItselfIsReportedAndLoadsWithoutThatReference) {
    // Loop refers to itself directly, Ping and Pong through each other. Followed blindly, either
    // would load without end.
    tree.Write("Prefabs/Loop.json", R"({"objects": [{"name": "Loop", "components": [
        {"type": "Holder", "fields": {"prefab": {"asset": "Prefabs/Loop"}}}]}]})");
    tree.Write("Prefabs/Ping.json", R"({"objects": [{"name": "Ping", "components": [
        {"type": "Holder", "fields": {"prefab": {"asset": "Prefabs/Pong"}}}]}]})");
    tree.Write("Prefabs/Pong.json", R"({"objects": [{"name": "Pong", "components": [
        {"type": "Holder", "fields": {"prefab": {"asset": "Prefabs/Ping"}}}]}]})");

    MemoryLogSink log;
    auto loop = Tree("Prefabs/Loop");
    ASSERT_TRUE(loop);
    EXPECT_TRUE(log.Contains("Prefabs/Loop.json: refers to itself through its asset references"));
    EXPECT_TRUE(log.Contains(
        "Prefabs/Loop.json: object 'Loop': Holder.prefab: asset 'Prefabs/Loop' could not be loaded"));
    // Only the reference is lost: the object and its Holder component are still made.
    EXPECT_FALSE(world.Instantiate(*loop).GetComponent<Holder>()->prefab);

    // Emptied so that the lines about Loop cannot satisfy the checks on Ping and Pong.
    log.Clear();
    auto ping = Tree("Prefabs/Ping");
    ASSERT_TRUE(ping);
    EXPECT_TRUE(log.Contains("Prefabs/Ping.json: refers to itself through its asset references"));
    EXPECT_TRUE(log.Contains(
        "Prefabs/Pong.json: object 'Pong': Holder.prefab: asset 'Prefabs/Ping' could not be loaded"));
    // Loading Ping starts Pong, which asks for Ping while that is still being loaded. This inner
    // request fails, so Ping keeps Pong and Pong keeps nothing.
    auto* holder = world.Instantiate(*ping).GetComponent<Holder>();
    ASSERT_TRUE(holder->prefab);
    EXPECT_EQ(holder->prefab->Path(), "Prefabs/Pong.json");
    EXPECT_FALSE(world.Instantiate(*holder->prefab).GetComponent<Holder>()->prefab)
        << "the cycle is cut at Pong";
}

TEST_F(Assets, UnloadUnusedDropsOnlyWhatNothingHolds) {
    for (const char* name : {"Held", "Loose", "Trim", "Used"})
        tree.Write(std::string("Materials/") + name + ".mat.json", R"({"colors": {"_Color": [1, 1, 1, 1]}})");
    tree.Write("Prefabs/Trimmed.json", R"({"objects": [{"name": "T", "components": [
        {"type": "Holder", "fields": {"material": {"asset": "Materials/Trim"}}}]}]})");
    tree.Write("Prefabs/Kept.json", kOneObject);

    // A strong pointer in the test itself is the first of three kinds of holder; a renderer and a
    // component field follow further down.
    auto held = Db().Load<Material>("Materials/Held");
    EXPECT_EQ(Db().Load<Material>("Materials/Held"), held) << "one shared instance per path";
    // Weak pointers watch an asset without keeping it, so they expire exactly when the database
    // lets go.
    std::weak_ptr<Material> loose = Db().Load<Material>("Materials/Loose");
    // Turned black in memory while the file says white, so a later load shows whether the object
    // is old or read anew.
    loose.lock()->SetColor("_Color", {0, 0, 0, 1});
    std::weak_ptr<const ObjectTemplate> trimmed = Tree("Prefabs/Trimmed");
    // Nothing but the Trimmed template holds this material besides the database.
    std::weak_ptr<Material> trim = Db().Load<Material>("Materials/Trim");
    auto& renderer = world.CreateObject("Wall").AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(Db().Load<Material>("Materials/Used"));
    world.CreateObject("Spawner").AddComponent<Holder>().prefab = Tree("Prefabs/Kept");
    ASSERT_FALSE(loose.expired());
    ASSERT_FALSE(trim.expired()) << "the template holds its material";

    // One call has to reach both the template and its material, although the material comes free
    // only when the template is dropped.
    Db().UnloadUnused();
    EXPECT_TRUE(loose.expired());
    EXPECT_TRUE(trimmed.expired());
    EXPECT_TRUE(trim.expired()) << "a material used only by a dropped template goes with it";
    // The same pointer as before, so the asset was kept and not merely loaded again with equal
    // content.
    EXPECT_EQ(Db().Load<Material>("Materials/Held"), held);
    EXPECT_EQ(Db().Load<Material>("Materials/Used"), renderer.SharedMaterial());
    EXPECT_EQ(Tree("Prefabs/Kept"), world.Find("Spawner")->GetComponent<Holder>()->prefab);
    EXPECT_EQ(Db().Load<Material>("Materials/Loose")->GetColor("_Color"), glm::vec4(1, 1, 1, 1))
        << "a dropped asset is read again from its file";
}

TEST(ProjectSettings, AreReadFromTheProjectsAssetsFolder) {
    engine::World world;  // the project's assets/ (STACKRISE_ASSETS)
    MemoryLogSink log;
    const engine::ProjectSettings& settings = world.Assets().Settings();
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(settings.productName, "Stackrise");
    EXPECT_FALSE(settings.companyName.empty());
    EXPECT_FALSE(settings.version.empty());
    EXPECT_EQ(settings.packageId, "com.stackrise.game");
    // Fatal when too short, because two entries are indexed next.
    ASSERT_GE(settings.scenes.size(), 2u);
    EXPECT_EQ(settings.scenes[0], "Scenes/startup");
    EXPECT_EQ(settings.scenes[1], "Scenes/game");
}

TEST_F(Assets, ProjectSettingsThatAreMissingOrFaultyKeepDefaultsWithAnErrorLine) {
    {
        MemoryLogSink log;
        // A world of its own, because settings are read once: asking the fixture's database here
        // would settle its answer before the file below is written.
        engine::World bare{engine::WorldConfig{tree.Root()}};
        EXPECT_TRUE(bare.Assets().Settings().productName.empty());
        EXPECT_TRUE(bare.Assets().Settings().scenes.empty());
        EXPECT_TRUE(log.Contains("ProjectSettings.json: document 'ProjectSettings' not found in "));
    }
    // The version is a number where a string is expected. That field alone keeps its empty
    // default; the name before it and the scenes after it are still taken over.
    tree.Write("ProjectSettings.json", R"({"productName": "Demo", "version": 2, "scenes": ["Scenes/a"]})");
    MemoryLogSink log;
    const engine::ProjectSettings& settings = Db().Settings();
    EXPECT_EQ(settings.productName, "Demo");
    EXPECT_TRUE(settings.version.empty());
    EXPECT_EQ(settings.scenes, std::vector<std::string>{"Scenes/a"});
    EXPECT_TRUE(log.Contains("ProjectSettings.json: ProjectSettings.version: expected a string, got number"));
    ASSERT_EQ(log.Lines().size(), 1u);
    // The same address shows that a second call returns the stored settings.
    EXPECT_EQ(&Db().Settings(), &settings) << "read once";
}

}  // namespace
