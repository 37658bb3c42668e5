/*
 * Feeds update messages as JSON text to the update controller and checks which of them open a
 * popup. Message builds the text, AddController makes a controller with a popup template decoded
 * from JSON, and Popups counts what CheckUpdate has put into the world. Whether a closable message
 * shows again depends on the last id in the preferences, so the calls within a test build on each
 * other. CheckUpdate's result tells whether the text was accepted, not whether a popup was shown.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ServicesFixture.h"
#include "engine/core/Object.h"
#include "engine/store/Prefs.h"
#include "engine/ui/Text.h"
#include "services/CheckUpdateController.h"
#include "services/UpdateMessageController.h"

using services::CheckUpdateController;
using services::UpdateMessageController;

namespace {

// The popup as a template holds it: the controller over a close button and the two texts.
const nlohmann::json kPopupTemplate = nlohmann::json::parse(R"({"objects": [
  {"name": "UpdateMessage", "components": [
     {"type": "UpdateMessageController", "fields": {
        "objCloseButton": {"ref": 2}, "txtTitle": {"ref": 3}, "txtMessage": {"ref": 4}}}],
   "children": [
     {"name": "Close", "id": 2},
     {"name": "Title", "id": 3, "components": [{"type": "Text"}]},
     {"name": "Message", "id": 4, "components": [{"type": "Text"}]}]}]})");

// The default target of 1.0.1 is above the project's version, so a message shows unless a test
// asks for another target.
std::string Message(int id, bool closable, const std::string& target = "1.0.1") {
    return nlohmann::json{{"messageId", id}, {"allowToClose", closable}, {"targetVersion", target}}.dump();
}

class CheckUpdateControllerTest : public services_test::ServicesFixture {
protected:
    CheckUpdateController& AddController() {
        auto& check = World().CreateObject("UpdateNotice").AddComponent<CheckUpdateController>();
        // The decoder takes the world's own reflection and assets, so the template's component
        // names and references resolve against the types registered there.
        engine::FieldDecoder decoder(World().Assets().Reflection(), "popup template", &World().Assets());
        check.messageContentTemplate = engine::ReadTemplate(kPopupTemplate, decoder);
        return check;
    }
    std::vector<UpdateMessageController*> Popups() {
        return World().FindObjectsOfType<UpdateMessageController>();
    }
};

// The project's version is 1.0.0.
TEST_F(CheckUpdateControllerTest, EachCheckOfAForcedMessageAddsAPopupAndAClosableIdShowsOnce) {
    CheckUpdateController& check = AddController();
    struct Case {
        std::string message;
        std::size_t popupsAfter;
        int storedAfter;
    };
    // Closable id 7 opens a popup and is stored, so its repeat adds none; id 8 is new and does. Id
    // 9 can't be closed: it opens a popup on both calls and leaves 8 stored. Id 10 targets 1.0.0,
    // the version already in place, so it neither shows nor is stored.
    const Case calls[] = {
        {Message(7, true), 1, 7},  {Message(7, true), 1, 7},  {Message(8, true), 2, 8},
        {Message(9, false), 3, 8}, {Message(9, false), 4, 8}, {Message(10, true, "1.0.0"), 4, 8},
    };
    for (const Case& c : calls) {
        SCOPED_TRACE(c.message);
        EXPECT_TRUE(check.CheckUpdate(c.message));
        EXPECT_EQ(Popups().size(), c.popupsAfter);
        EXPECT_EQ(engine::Prefs::GetInt("last_message_update_id"), c.storedAfter);
    }
    for (UpdateMessageController* popup : Popups()) {
        EXPECT_EQ(&popup->GetTransform().Parent()->Owner(), &check.Owner()) << "made under the controller";
        EXPECT_EQ(popup->objCloseButton->ActiveSelf(), popup->Data().allowToClose);
        // The messages carry no title or text, so these are the popup's fallback texts.
        EXPECT_EQ(popup->txtTitle->text, "NEW VERSION");
        EXPECT_EQ(popup->txtMessage->text, "Have new version");
    }
}

TEST_F(CheckUpdateControllerTest, TheEmptyTextDoesNothingAndADocumentThatIsNoObjectIsRefusedWithALine) {
    CheckUpdateController& check = AddController();
    // Empty text counts as no message: it is accepted and leaves no log line, unlike the array
    // below, which is valid JSON but not an object.
    EXPECT_TRUE(check.CheckUpdate(""));
    EXPECT_TRUE(log.Lines().empty());
    // The second argument names the source of the text and opens the log line.
    EXPECT_FALSE(check.CheckUpdate("[7]", "update message here.json"));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].text,
              "update message here.json: not a JSON object of message fields; no update "
              "message shown");
    EXPECT_TRUE(Popups().empty());
}

TEST_F(CheckUpdateControllerTest, TheFirstControllerStaysTheInstanceUntilItIsGone) {
    CheckUpdateController& first = AddController();
    CheckUpdateController& second = AddController();
    EXPECT_EQ(CheckUpdateController::instance.Get(), &first);
    World().Destroy(first.Owner());
    ctx.Step();
    // The second controller is still alive but isn't promoted when the first goes. The place stays
    // empty until a newly made controller takes it.
    EXPECT_EQ(CheckUpdateController::instance.Get(), nullptr);
    CheckUpdateController& third = AddController();
    EXPECT_EQ(CheckUpdateController::instance.Get(), &third);
    EXPECT_NE(&second, &third);
}

TEST_F(CheckUpdateControllerTest, AControllerWithoutATemplateSaysSoAndShowsNothing) {
    CheckUpdateController& check = AddController();
    // The template is removed after the set-up, so the message itself is one that would show. It
    // still counts as accepted, and the only trace of the missing popup is a single log line.
    check.messageContentTemplate.reset();
    EXPECT_TRUE(check.CheckUpdate(Message(7, true)));
    EXPECT_TRUE(Popups().empty());
    EXPECT_EQ(Lines("update check: the controller has no popup template").size(), 1u);
}

}  // namespace
