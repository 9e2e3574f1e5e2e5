/*
 * Presses, drags and lifts a simulated pointer over several kinds of button and a toggle, and
 * checks their scale, colour, texts and events. Handlers append a word and a space to one log, so
 * a single string shows which events came and in what order. The device services and the time
 * scale are global, so the fixture swaps or changes them for a test and its destructor restores
 * both. Where a widget needs its fields before it wakes, the test adds it to an inactive object
 * and switches that on once the fields are set.
 */
#include "canvas/canvas_fixture.h"
#include "engine/canvas/scroll_view.h"
#include "engine/device/device.h"
#include "engine/device/scripted_services.h"
#include "engine/text/text.h"
#include "engine/time/time.h"
#include "foundation/audio/audio_cue_so.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/custom_button_presets.h"
#include "foundation/widgets/custom_button_toggler.h"
#include "foundation/widgets/custom_toggle.h"
#include "foundation/widgets/pressable_button.h"

namespace rm {
namespace {

constexpr Vec2 center{540, 960};
// 540 units from center, far outside a button of side 200 placed there.
constexpr Vec2 away{540, 1500};

class WidgetsTest : public CanvasTest {
protected:
    WidgetsTest() : device(Device::Install<ScriptedServices>()) {}
    ~WidgetsTest() override {
        Device::Restore<DeviceServices>();
        Time::SetScale(1);
    }

    // Builds an active button with both cues set and both click events wired to the log. It gets
    // no mainText, which the preset test relies on.
    CustomButton& MakeButton(Builder parent) {
        const Builder box = Square(parent, "button", center, 200);
        auto& button = box.Add<CustomButton>();
        button.targetImage = box.Object().Find<Image>();
        button.onClickAcceptAudioCue = &accept;
        button.onClickDenyAudioCue = &deny;
        button.onClickAccept.Add(this, [this] { log += "accepted "; });
        button.onClickDeny.Add(this, [this] { log += "denied "; });
        return button;
    }
    // The press animation works on the image's object, so that is where the scale is read.
    static float ScaleOf(const CustomButton& button) { return button.GetImage().Object().LocalScale().x; }

    ScriptedServices& device;
    // Silent without an audio manager, which the widgets allow for.
    AudioCueSO accept{"accept"};
    AudioCueSO deny{"deny"};
    std::string log;
};

TEST_F(WidgetsTest, ATapShrinksTheButtonOnRealTimeAndClicksOnce) {
    // Accepted and denied clicks share the same press and animation; only the event differs. Each
    // round destroys its button and runs a frame, so that the next one does not share its place
    // with the old one.
    for (const bool denied : {false, true}) {
        SCOPED_TRACE(denied);
        log.clear();
        CustomButton& button = MakeButton(Ui());
        button.denyClick = denied;
        Time::SetScale(0);
        Pointer::Down(1, At(center));
        RunFor(0.15);
        EXPECT_FLOAT_EQ(ScaleOf(button), 0.95f) << "A paused game still answers";
        Pointer::Up(1, At(center));
        RunFor(0.15);
        EXPECT_FLOAT_EQ(ScaleOf(button), 1);
        EXPECT_EQ(log, denied ? "denied " : "accepted ");
        Destroy(button.Object());
        RunFrames();
    }
}

TEST_F(WidgetsTest, OnlyAPrimaryTapThatStaysOnTheButtonClicks) {
    CustomButton& button = MakeButton(Ui());
    // Four presses follow: one that slides off, one with the secondary button, one without
    // animation and one on a button that is not interactable. Only the third clicks, so the log
    // stays empty until then and must not grow after it.
    Pointer::Down(1, At(center));
    Pointer::Move(1, At(away));
    RunFor(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1) << "Leaving brings it back at once";
    Pointer::Up(1, At(away));
    RunFrames();

    Pointer::Down(0, At(center), PointerButton::Secondary);
    RunFor(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    Pointer::Up(0, At(center), PointerButton::Secondary);
    RunFrames();
    EXPECT_EQ(log, "");

    button.animateOnPress = false;
    Pointer::Down(1, At(center));
    RunFor(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
    Pointer::Up(1, At(center));
    RunFrames();
    EXPECT_EQ(log, "accepted ");

    button.SetInteractable(false);
    button.animateOnPress = true;
    Tap(center);
    EXPECT_EQ(log, "accepted ");
}

TEST_F(WidgetsTest, ADragThatBeganOnAButtonScrollsWithoutClicking) {
    const Builder view = Ui().Box("view").Stretch();
    view.Add<Image>();
    auto& scroll = view.Add<ScrollView>();
    const Builder content = view.Box("content").Size({1080, 4000}).Pin(Anchor::Top);
    scroll.content = content.Object().Layout();
    CustomButton& button = MakeButton(content);
    button.Object().Layout().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    // The button now sits inside the scrolled content, so the test asks the canvas where it is
    // instead of using center.
    const Vec2 onIt = Screen::WindowToCanvas(Canvas::Of(button.Object())->LocalToWindow(button.Object())[3]);
    Pointer::Down(1, At(onIt));
    RunFor(0.15);
    EXPECT_FLOAT_EQ(ScaleOf(button), 0.95f);
    // The button has already shrunk by now, so the drag has to undo a press in progress: the 80
    // units moved must leave no click and bring the scale back to 1.
    for (int step = 1; step <= 4; ++step) Pointer::Move(1, At(onIt + Vec2(0, 20 * step)));
    Pointer::Up(1, At(onIt + Vec2(0, 80)));
    RunFor(0.15);
    EXPECT_EQ(log, "");
    EXPECT_FLOAT_EQ(ScaleOf(button), 1);
}

TEST_F(WidgetsTest, ThePresetsApplyWhatTheButtonHas) {
    CustomButton& bare = MakeButton(Ui());
    bare.SetText("100");
    EXPECT_EQ(bare.CurrentText(), "") << "No label, nothing remembered";
    // The address does not lead to a sprite, so this test runs no frame, which could try to draw
    // it.
    const Sprite* sprite = reinterpret_cast<const Sprite*>(&accept);  // Only compared.
    CustomButtonConfig grey;
    grey.buttonSprite = sprite;
    grey.denyClick = true;
    grey.mainTextColor = Color::Bytes(10, 20, 30);
    grey.mainTextFont = FontWeight::Black;
    // The preset also carries a text colour and a font weight. With no label to take them they are
    // passed over, and the sprite and the deny flag still apply.
    bare.ChangeConfigPreset(&grey);
    EXPECT_TRUE(bare.denyClick);
    EXPECT_EQ(bare.GetImage().sprite, sprite);

    const Builder labelled = Square(Ui(), "labelled", {200, 200});
    auto& button = labelled.Add<CustomButton>();
    button.targetImage = labelled.Object().Find<Image>();
    button.mainText = &labelled.Box("label").Add<Text>();
    button.SetText("Buy");
    button.ChangeConfigPreset(&grey);
    EXPECT_EQ(button.mainText->color, Color::Bytes(10, 20, 30));
    EXPECT_EQ(button.mainText->style.weight, FontWeight::Black);
    // The preset brings no caption of its own and must leave the one already set.
    EXPECT_EQ(button.mainText->Content(), "Buy");

    const Builder authored = Square(Ui(), "authored", {800, 200});
    authored.Object().SetActive(false);
    auto& play = authored.Add<CustomButton>();
    play.targetImage = authored.Object().Find<Image>();
    play.mainText = &authored.Box("label").Add<Text>();
    play.mainText->SetText("Play");
    // Switching the object on is what makes the button read its label, so the text has to be
    // written before this.
    authored.Object().SetActive(true);
    EXPECT_EQ(play.CurrentText(), "Play") << "A caption written on the label is the button's";

    CustomButtonSize wide;
    wide.width = 400;
    wide.height = 120;
    // With no size preset the call changes nothing, and the square keeps its default side of 100.
    button.ApplySizePreset();
    EXPECT_EQ(button.Object().Layout().Size(), Vec2(100));
    button.sizePreset = &wide;
    button.ApplySizePreset();
    EXPECT_EQ(button.Object().Layout().Size(), Vec2(400, 120));
}

TEST_F(WidgetsTest, TheTogglerLooksHeldWhileTheFingerIsDown) {
    const Builder box = Square(Ui(), "hold", center, 200);
    box.Object().SetActive(false);
    auto& toggler = box.Add<CustomButtonToggler>();
    toggler.buttonImage = box.Object().Find<Image>();
    toggler.buttonText = &box.Box("label").Add<Text>();
    toggler.buttonPressedAudio = &accept;
    toggler.OnPressed.Add(this, [this] { log += "pressed "; });
    toggler.OnUnpressed.Add(this, [this] { log += "unpressed "; });
    box.Object().SetActive(true);
    Pointer::Down(1, At(center));
    RunFrames();
    EXPECT_EQ(toggler.buttonImage->color, Color::Bytes(66, 143, 221));
    // A CustomButton drops a press that slides off. The toggler still raises its closing event, so
    // pressed and unpressed come in pairs.
    Pointer::Move(1, At(away));
    Pointer::Up(1, At(away));
    RunFrames();
    EXPECT_EQ(toggler.buttonImage->color, Color::White());
    EXPECT_EQ(log, "pressed unpressed ") << "Where the finger lifts does not matter";
}

class PressableButtonTest : public WidgetsTest {
protected:
    PressableButtonTest() {
        const Builder box = Square(Ui(), "advance", center, 200);
        button = &box.Add<PressableButton>();
        button->targetPressedImage = &box.Box("pressed").Stretch().Add<Image>();
        button->targetUnpressedImage = &box.Box("unpressed").Stretch().Add<Image>();
        button->pressedText = &box.Box("pressed label").Add<Text>();
        // One image serves as the pressed look and as the fill, so resetting the fill also changes
        // what the pressed state shows.
        button->fillImage = button->targetPressedImage;
        button->onPressAudioCue = &accept;
        button->SetPressedText("Walking");
        button->SetUnpressedText("Walk");
        button->onPressed.Add(this, [this] { log += "pressed "; });
    }
    // Reads the object's own active flag, so the state of its parents plays no part.
    bool ShowsPressed() const { return button->targetPressedImage->Object().IsActiveSelf(); }

    PressableButton* button;
};

TEST_F(PressableButtonTest, LatchesOnTheFirstTapUntilUnpressed) {
    EXPECT_EQ(button->CurrentUnpressedText(), "") << "There is no unpressed label to show it";
    button->SetUnpressedText("Walk");
    // While the finger is down only the look changes: the pressed image shows but its label is
    // still empty. The press latches, and the text appears, when the finger lifts on the button.
    Pointer::Down(1, At(center));
    RunFrames();
    EXPECT_TRUE(ShowsPressed());
    EXPECT_EQ(button->pressedText->Content(), "");
    Pointer::Up(1, At(center));
    RunFrames();
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(button->pressedText->Content(), "Walking");
    // The button is already latched, so this tap adds neither an event nor a haptic.
    Tap(center);
    EXPECT_EQ(log, "pressed ");
    EXPECT_EQ(device.haptics, 1);

    // Unpress swaps the two images back. The press that follows is cancelled, so it must leave
    // them that way.
    button->Unpress();
    EXPECT_FALSE(ShowsPressed());
    EXPECT_TRUE(button->targetUnpressedImage->Object().IsActiveSelf());
    Pointer::Down(1, At(center));
    Pointer::Move(1, At(away));
    Pointer::Up(1, At(away));
    RunFrames();
    EXPECT_FALSE(button->IsPressed()) << "Sliding off cancels the press";
    EXPECT_FALSE(ShowsPressed());

    // Both values are moved away from their reset state first, so that the reset has something to
    // undo.
    button->fillImage->fillAmount = 0.6f;
    button->fillImage->color = Color::Bytes(0, 255, 0);
    button->ResetFillState();
    EXPECT_EQ(button->fillImage->fillAmount, 0);
    EXPECT_EQ(button->fillImage->color, Color::White());
}

TEST_F(WidgetsTest, AToggleRaisesItsEventEvenForTheSameState) {
    const Builder box = Square(Ui(), "sound", center);
    box.Object().SetActive(false);
    const Sprite* on = reinterpret_cast<const Sprite*>(&accept);
    const Sprite* off = reinterpret_cast<const Sprite*>(&deny);
    auto& toggle = box.Add<CustomToggle>();
    toggle.onSprite = on;
    toggle.offSprite = off;
    toggle.targetImage = box.Object().Find<Image>();
    toggle.OnToggleOn.Add(this, [this] { log += "on "; });
    toggle.OnToggleOff.Add(this, [this] { log += "off "; });
    toggle.initialState = true;
    box.Object().SetActive(true);
    EXPECT_TRUE(toggle.State());
    // The toggle is set to on three times: by its initial state, by this silent call and by
    // Toggle(true). Only the last logs, though the state does not change.
    toggle.ToggleNoEventDispatch(true);
    EXPECT_EQ(toggle.targetImage->sprite, on);
    toggle.Toggle(true);
    // Without an argument the state flips, here from on to off.
    toggle.Toggle();
    EXPECT_FALSE(toggle.State());
    EXPECT_EQ(toggle.targetImage->sprite, off);
    EXPECT_EQ(log, "on off ");
}

}  // namespace
}  // namespace rm
