/*
 * Plays whole visits to the merchant: a test lays out skills and slots, brings him in, taps the
 * pop-up's buttons by their paths, leaves, and then checks coins, log entries, toasts, analytics
 * and what the hero was told. The fixture hands its config to the shop while it is still empty, so
 * skills and slots have to be in it before the merchant arrives. A visit runs through
 * MerchantArrives, EnterShop and Leave in that order, since each one waits for the screen the next
 * one taps. Ads and analytics are scripted devices, which lets a test choose how an ad ends and
 * read back what was sent. Further tests check the shipped skills and their texts, save pictures,
 * and measure the greeting against the coin counter.
 */
#include "content/gameplay/merchant_event.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>
#include <set>
#include <string>
#include <typeinfo>
#include <vector>

#include "content/day_event_fixture.h"
#include "content/gameplay/run_variables.h"
#include "content/shared_assets.h"
#include "engine/canvas/canvas_points.h"
#include "engine/device/device.h"
#include "engine/device/scripted_ads.h"
#include "engine/device/scripted_analytics.h"
#include "engine/input/pointer.h"
#include "engine/render/sprite.h"
#include "engine/scene/template.h"
#include "engine/text/text.h"
#include "engine/texts/localization.h"
#include "foundation/widgets/custom_button.h"
#include "foundation/widgets/pressable_button.h"
#include "run/events/shop_file.h"
#include "run/events/shop_system.h"
#include "run/run_session_manager.h"
#include "runui/day_event_main_ui.h"
#include "runui/skill_selection_pop_up_screen.h"
#include "services/ads/ad_manager.h"
#include "support/offscreen_display.h"
#include "ui/pop_up_layer.h"
#include "ui/popups/pop_up_controller.h"
#include "ui/stack/canvas_controller.h"

namespace rm {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using DayStage = DayNightCycleSystem::DayStage;
using Rarity = ShopSkill::Rarity;

/// Long enough for the merchant to walk in or out, or for a pop-up to open or close.
constexpr double settle = 3;
/// The merchant's walk from the top of the tallest screen, and his button's growing in.
constexpr double longestArrival = 6;
constexpr int popUpOrder = 20;
const std::string popUpSceneName = "Merchant pop-ups";

/// The names of the offers the hero was told about, in order.
std::vector<std::string> Names(const std::vector<SlotInfoOption>& options) {
    std::vector<std::string> names;
    // An option without a skill still gets an entry, so the result has one name for each option
    // and the positions match.
    for (const SlotInfoOption& option : options) names.push_back(option.skill ? option.skill->name : "none");
    return names;
}

/// The shipped merchant event on the day-event screen with the run's pop-up layer, scripted ads and analytics, in a
/// run that may offer ads. Its merchants sell the shop skills that each test lays out.
class MerchantEventTest : public DayEventTest {
protected:
    // Both scripted devices are installed in the initialiser list, before the body creates the ad
    // manager and the shop.
    explicit MerchantEventTest(int height = 1920)
        : DayEventTest(height), ads(Device::Install<ScriptedAds>()), analytics(Device::Install<ScriptedAnalytics>()) {
        // The dependencies are static, so they are cleared here and again in the destructor to
        // keep one test's ads from reaching the next.
        AdManager::dependencies = {};
        manager = SceneObject::Create("ads").Add<AdManager>();
        manager->adSprite = &Sprite::Get("icons/ad");
        RunSessionManager::CanShowAds = true;
        RunValues().inGameCurrencyShop.SetValue(0);
        LoadScene(
            [this](SceneBuilder& scene) {
                const Builder layer = scene.Root("pop_ups");
                popUpController = &AddPopUpLayer(layer, Assets().popUps, popUpOrder);
                roots.push_back(layer.Object());
            },
            popUpSceneName);
        shop = &Instantiate<ShopSystem>(&MerchantEventTemplate());
        // The shop gets the address of the fixture's own config, which the tests go on filling
        // after this call. It must therefore stay the same object for as long as the shop lives;
        // the destructor destroys the shop before the members go.
        shop->ApplyConfig(&config);
        roots.push_back(shop->Object());
        shop->StageEnded.Add(this, [this](bool) { ++ended; });
        // The listener is filed under this fixture's address, and the destructor removes it by the
        // same key. The event is static and outlives the fixture, so a listener left behind would
        // write into a dead object.
        ShopSystem::OnSkillsSelected.Add(
            this, [this](const std::vector<SlotInfoOption>& sold) { heroHeard.push_back(Names(sold)); });
        Assets().toasts.OnRequestPushToast.Add(
            this, [this](const std::string& key, const std::any&) { toasts.push_back(key); });
        RunFrames(3);
    }
    // Listeners on shared events go first, while the fixture they write to still exists. The ad
    // manager and the shop are destroyed next, and the real devices come back only after two more
    // frames have run without them.
    ~MerchantEventTest() override {
        ShopSystem::OnSkillsSelected.Remove(this);
        Assets().toasts.OnRequestPushToast.Remove(this);
        Destroy(manager->Object());
        Destroy(shop->Object());
        Scenes::Unload(popUpSceneName);
        RunFrames(2);
        CanvasController::ClearAll();
        RunSessionManager::CanShowAds = false;
        AdManager::dependencies = {};
        Device::Restore<Analytics>();
        Device::Restore<Ads>();
    }

    /// A skill of the test's own, named after its title's key.
    ShopSkill& Skill(const std::string& name, Rarity rarity, int price, bool once = false) {
        // The config and the returned reference both point at this element. A deque keeps its
        // elements in place when it grows at the end, whereas a vector could move them and leave
        // those pointers dangling.
        ShopSkillIntVariableModifier& skill = skills.emplace_back(name);
        skill.title = {"System", "sys_shop_" + name};
        skill.description = {"System", "sys_shop_" + name + "_text"};
        skill.icon = skill.outcomeIcon = &Sprite::Get("icons/star");
        skill.rarity = rarity;
        skill.inGamePrice = price;
        skill.singlePurchase = once;
        skill.intVariable = &counter;
        skill.value = 1;
        config.skills.emplace_back(&skill);
        return skill;
    }
    /// Every coin count gets this one layout; its offers keep their places, so that each test knows where they are.
    void LayOut(std::vector<SlotInfo> slots, bool getAll = false) {
        for (SlotInfo& slot : slots) slot.ignoreShuffle = true;
        config.layoutGroups = {{.inGameCurrencyThreshold = 0, .shopLayouts = {{getAll, std::move(slots)}}}};
    }

    /// The merchant comes on day `day`, and the shop button is up.
    void MerchantArrives(int day = 1) {
        screen->advancePressableButton->onPressed.Raise();
        shop->StartSystem(DayStage::Afternoon, day, false);
        // The loop below adds at most longestArrival to this wait, 3 + 6 = 9 seconds in all.
        // Running out of time is not reported here; the action button is then simply not ready
        // when EnterShop comes to tap it.
        RunFor(settle);
        // He walks in from the screen's top edge, which on the tallest phones takes longer; the shop button grows in
        // once he stands.
        for (double waited = 0; !Tappable("action") && waited < longestArrival; waited += frameSeconds) RunFrames();
    }
    // Needs the merchant standing with his button up, so it follows MerchantArrives. The wait lets
    // the pop-up finish opening before a test taps an offer.
    void EnterShop() {
        Tap("action");
        RunFor(settle);
    }
    // Ends the visit through the pop-up's own Continue button. What the visit leaves behind, such
    // as the second log entry and the hero's list, is checked after this.
    void Leave() {
        Tap("continue");
        RunFor(settle);
    }
    // The last child of the content root is the pop-up pushed last. Call this only while the shop
    // is open: back() needs at least one child.
    SkillSelectionPopUpScreen& PopUp() const {
        return popUpController->contentRoot->Children().back()->Get<SkillSelectionPopUpScreen>();
    }
    // The caption comes back with its markup, so a test can tell an affordable price from one out
    // of reach by its colour. It reads "Free" for a free slot and "Sold" once the offer is bought.
    std::string Price(int offer) const {
        return Find("offer_" + std::to_string(offer) + "/price").Get<CustomButton>().mainText->Content();
    }
    int Coins() const { return RunValues().inGameCurrencyShop.Value(); }
    void SetCoins(int coins) { RunValues().inGameCurrencyShop.SetValue(coins); }
    // Finds the first such event, so after several visits it still answers with the earliest. With
    // none it throws, because there is no event to return a reference to.
    const ScriptedAnalytics::LoggedEvent& Interaction() const {
        for (const auto& event : analytics.events) {
            if (event.name == "in_game_shop_interaction") return event;
        }
        throw std::runtime_error("no shop interaction was sent");
    }

    ScriptedAds& ads;
    ScriptedAnalytics& analytics;
    Ref<AdManager> manager;
    PopUpController* popUpController = nullptr;
    StageSystemConfigShop config{"test merchant"};
    std::deque<ShopSkillIntVariableModifier> skills;
    CustomVariables::IntVariable counter{"bought"};
    ShopSystem* shop = nullptr;
    int ended = 0;
    // One entry for each time the hero is told of a visit, holding the names in the order they
    // were bought. A visit without a purchase adds an empty entry.
    std::vector<std::vector<std::string>> heroHeard;
    std::vector<std::string> toasts;
};

// The fixture starts the run with 0 coins, so all three offers at 2 are out of reach.
TEST_F(MerchantEventTest, APlayerWithNoCoinsLeavesEmptyHandedAndTheMerchantWalksOff) {
    Skill("tough_boots", Rarity::Common, 2);
    Skill("sharp_eye", Rarity::Common, 2);
    Skill("haggler", Rarity::Common, 2);
    LayOut({{.rarity = Rarity::Common}, {.rarity = Rarity::Common}, {.rarity = Rarity::Common}});
    MerchantArrives(2);
    EXPECT_TRUE(Find("merchant").IsActiveSelf());
    EXPECT_EQ(Caption("action"), "Shop");
    ASSERT_EQ(log->entries.size(), 1u);
    EXPECT_EQ(log->entries[0].description, "A merchant pulls his cart over and waves you closer.");

    EnterShop();
    EXPECT_EQ(popUpController->Count(), 1);
    EXPECT_EQ(Price(0), "<sprite=33><color=#fa3334>2</color>") << "an offer he cannot pay is priced in red";
    EXPECT_TRUE(Tappable("continue")) << "Continue answers before anything is bought";
    Leave();

    EXPECT_EQ(popUpController->Count(), 0);
    // One empty list is not the same as no list: the event has to be raised once even when nothing
    // is sold.
    EXPECT_THAT(heroHeard, ElementsAre(IsEmpty())) << "the hero hears of the visit, with nothing bought";
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[1].description, "You thank the merchant and walk on with empty hands.");
    EXPECT_EQ(ended, 1);
    // Leave has waited for the pop-up to close; the merchant needs this further time to walk away.
    RunFor(settle);
    EXPECT_FALSE(Find("merchant").IsActiveSelf()) << "he has walked off the road";
    EXPECT_EQ(Caption("advance"), "Explore");
    EXPECT_FALSE(screen->advancePressableButton->IsPressed());
    // ElementsAre fixes the number and order of the parameters as well as their values, so this
    // also shows that no parameter for a bought skill is sent. The offers are named through
    // OptionsToBuy because any of the three commons may be drawn for any slot. The day is the 2
    // given to MerchantArrives.
    EXPECT_THAT(Interaction().parameters,
                ElementsAre(AnalyticsParameter{"igs_stage_id", std::int64_t{0}},
                            AnalyticsParameter{"igs_stage_current_day", std::int64_t{2}},
                            AnalyticsParameter{"igs_skills_bought", std::int64_t{0}},
                            AnalyticsParameter{"igs_ad_gotall", std::int64_t{0}},
                            AnalyticsParameter{"igs_skill_opt_1", shop->OptionsToBuy()[0].skill->name},
                            AnalyticsParameter{"igs_skill_opt_2", shop->OptionsToBuy()[1].skill->name},
                            AnalyticsParameter{"igs_skill_opt_3", shop->OptionsToBuy()[2].skill->name},
                            AnalyticsParameter{"igs_skill_token_spent", std::int64_t{0}}));
}

// With 3 coins, offer 1 at 3 leaves 0, offer 2 at 2 is then refused, and offer 0 is free although
// its skill is priced at 4.
TEST_F(MerchantEventTest, BuyingSpendsCoinsExceptOnFreeSlotsAndTheLogShowsWhatWasBought) {
    Skill("tough_boots", Rarity::Common, 4);
    Skill("whetstone", Rarity::Rare, 3);
    Skill("war_paint", Rarity::Legendary, 2);
    // There is one skill of each rarity, so the rarity alone settles which skill stands in which
    // slot: tough_boots in 0, whetstone in 1 and war_paint in 2.
    LayOut({{.rarity = Rarity::Common, .isFree = true}, {.rarity = Rarity::Rare}, {.rarity = Rarity::Legendary}});
    SetCoins(3);
    MerchantArrives();
    EnterShop();
    EXPECT_EQ(Price(0), "Free");
    EXPECT_EQ(Price(1), "<sprite=33><color=white>3</color>");

    Tap("offer_1/price");
    EXPECT_EQ(Coins(), 0) << "exactly what he held";
    EXPECT_EQ(Price(1), "Sold");
    EXPECT_EQ(Price(2), "<sprite=33><color=#fa3334>2</color>") << "the others are priced again with what is left";
    Tap("offer_2/price");
    EXPECT_THAT(toasts, ElementsAre("sys_toast_igcshop_notenough"));
    Tap("offer_0/price");
    // This offer was sold above, so the tap must change neither the coins nor the list of what was
    // bought.
    Tap("offer_1/price");
    EXPECT_EQ(Coins(), 0) << "a free slot costs nothing, and a bought offer cannot be bought again";
    Leave();

    // The order is that of buying, not of the slots: whetstone from slot 1 went before tough_boots
    // from slot 0.
    EXPECT_THAT(heroHeard, ElementsAre(ElementsAre("whetstone", "tough_boots")));
    ASSERT_EQ(log->entries.size(), 2u);
    EXPECT_EQ(log->entries[1].description, "You shake hands on a deal and pack your new things.");
    EXPECT_EQ(log->entries[1].modifiers, 2);
    EXPECT_EQ(log->entries[1].modifiersWait, ShopSystem::modifiersWaitSeconds);
    const auto& parameters = Interaction().parameters;
    // Bought skills come in buying order, followed by the coins spent: 3 for whetstone and nothing
    // for the free slot. The parentheses matter, since braces would make a vector holding the two
    // iterators instead of copying the range between them.
    EXPECT_THAT(std::vector(parameters.end() - 3, parameters.end()),
                ElementsAre(AnalyticsParameter{"igs_skill_1", std::string("whetstone")},
                            AnalyticsParameter{"igs_skill_2", std::string("tough_boots")},
                            AnalyticsParameter{"igs_skill_token_spent", std::int64_t{3}}));
}

// All the prices are 0, so the 0 coins the run starts with are enough to buy every offer.
TEST_F(MerchantEventTest, OnceOnlySkillsAreGoneForTheRunAndNoVisitOffersOneSkillTwice) {
    // Three commons for three common slots: any repeat within a visit would leave a slot to draw one twice.
    Skill("haggler", Rarity::Common, 0, true);
    Skill("tough_boots", Rarity::Common, 0);
    Skill("sharp_eye", Rarity::Common, 0);
    LayOut({{.rarity = Rarity::Common}, {.rarity = Rarity::Common}, {.rarity = Rarity::Common}});
    MerchantArrives(1);
    EnterShop();
    std::vector<std::string> offered = Names(shop->OptionsToBuy());
    // Which common lands in which slot is up to the draw, so the names are sorted before they are
    // compared.
    std::ranges::sort(offered);
    EXPECT_THAT(offered, ElementsAre("haggler", "sharp_eye", "tough_boots"));
    // The two ordinary skills are bought as well, so that the second visit can show that buying
    // alone does not take a skill out of the pool.
    for (int i = 0; i < ShopLayout::slotCount; ++i) Tap("offer_" + std::to_string(i) + "/price");
    Leave();

    // Without haggler only two commons would be left for three common slots, so a fourth is added
    // before the next visit.
    Skill("spare_rounds", Rarity::Common, 0);
    MerchantArrives(2);
    EnterShop();
    offered = Names(shop->OptionsToBuy());
    std::ranges::sort(offered);
    EXPECT_THAT(offered, ElementsAre("sharp_eye", "spare_rounds", "tough_boots"))
        << "the once-only skill is not offered again; the others are";
    Leave();
    // All three offers were bought on the first visit, yet only the skill marked for a single
    // purchase is remembered here.
    ASSERT_EQ(shop->SinglePurchasedSkills().size(), 1u);
    EXPECT_EQ(shop->SinglePurchasedSkills()[0]->name, "haggler");
}

// The limit of 2 covers the whole run, not one visit. The count reads 3 - 1 = 2 on the first visit
// and 3 - 2 = 1 on the second, and on the third the button is hidden.
TEST_F(MerchantEventTest, GetAllBuysWhatIsLeftForOneAdAndIsGoneAfterTheRunsLimit) {
    config.getAllAdLimit = 2;
    Skill("field_ration", Rarity::Common, 5);
    Skill("whetstone", Rarity::Rare, 8);
    Skill("war_paint", Rarity::Legendary, 6);
    LayOut({{.rarity = Rarity::Common, .isFree = true}, {.rarity = Rarity::Rare}, {.rarity = Rarity::Legendary}}, true);
    for (int visit = 1; visit <= 3; ++visit) {
        SCOPED_TRACE(visit);
        // The coins are set again for each visit because a get-all leaves none.
        SetCoins(10);
        MerchantArrives(visit);
        EnterShop();
        if (visit == 3) {
            EXPECT_FALSE(Find("get_all").IsActiveSelf()) << "the run's get-alls are spent";
            Leave();
            break;
        }
        EXPECT_EQ(Find("get_all/outcome/uses").Get<Text>().Content(),
                  "<color=green>" + std::to_string(3 - visit) + "</color>/2");
        // Taking the free offer first leaves two for the get-all, which must add those to the
        // purchase already made rather than sell all three again.
        Tap("offer_0/price");
        Tap("get_all/button");
        RunFor(1);
        EXPECT_EQ(Coins(), 0) << "the two left cost 8 and 6 against 10, and coins stop at 0";
        EXPECT_TRUE(PopUp().GotAllByAd());
        Leave();
        // The list has grown by one entry on each visit, so only the last one belongs to this
        // visit.
        EXPECT_THAT(heroHeard.back(), ElementsAre("field_ration", "whetstone", "war_paint"));
    }
    EXPECT_EQ(shop->CurrentGetAllAdLeft(), 0);
    // Two ads over three visits: one for each get-all, however many offers it bought.
    EXPECT_THAT(ads.placementsShown, ElementsAre("igs_purchase_skill_getall", "igs_purchase_skill_getall"));
}

// tough_boots costs 9 against 5 coins, so only the ad can buy it. whetstone is then paid for in
// coins, 5 - 3 = 2, and the 4 for war_paint is out of reach when its ad is skipped.
TEST_F(MerchantEventTest, AnAdPurchaseHoldsInputUntilTheOfferIsBoughtAndLeavesTheNextAtItsPrice) {
    Skill("tough_boots", Rarity::Common, 9);
    Skill("whetstone", Rarity::Rare, 3);
    Skill("war_paint", Rarity::Legendary, 4);
    LayOut({{.rarity = Rarity::Common, .canWatchAd = true},
            {.rarity = Rarity::Rare},
            {.rarity = Rarity::Legendary, .canWatchAd = true}});
    SetCoins(5);
    MerchantArrives();
    EnterShop();
    EXPECT_FALSE(Find("offer_1/ad").IsActiveSelf()) << "only a slot that allows it has an ad button";

    Tap("offer_0/ad");
    // Half the delay falls between the ad's reward and the sale. The full delay run afterwards
    // brings the total to one and a half, safely past the sale.
    RunFor(SkillSelectionPopUpScreen::adRewardDelaySeconds / 2);
    EXPECT_FALSE(Pointer::InterfaceInputEnabled()) << "the reward is in, the sale not yet: Continue must not answer";
    EXPECT_EQ(Price(0), "<sprite=33><color=#fa3334>9</color>");
    RunFor(SkillSelectionPopUpScreen::adRewardDelaySeconds);
    EXPECT_TRUE(Pointer::InterfaceInputEnabled());
    EXPECT_EQ(Price(0), "Sold");
    EXPECT_EQ(Coins(), 5) << "the ad paid for it";

    Tap("offer_1/price");
    EXPECT_EQ(Coins(), 2) << "the ad's free purchase does not pass to the next offer";

    // Set just before the tap, so it decides the ending of the second ad only; the first one has
    // already paid out.
    ads.nextEndings = {ScriptedAds::Ending::Skipped};
    Tap("offer_2/ad");
    RunFor(1);
    EXPECT_THAT(toasts, ElementsAre("sys_toast_ad_notavailable"));
    EXPECT_TRUE(Pointer::InterfaceInputEnabled()) << "a skipped ad gives input back and buys nothing";
    EXPECT_EQ(Price(2), "<sprite=33><color=#fa3334>4</color>");
    Leave();
    EXPECT_THAT(heroHeard, ElementsAre(ElementsAre("tough_boots", "whetstone")));
}

TEST_F(MerchantEventTest, AnOfferThatKeepsItsPlaceStaysThereWhileTheOthersShuffle) {
    Skill("tough_boots", Rarity::Common, 1);
    Skill("sharp_eye", Rarity::Common, 1);
    Skill("whetstone", Rarity::Rare, 1);
    Skill("thick_coat", Rarity::Rare, 1);
    // Written out by hand because LayOut would pin all three slots. Here only the middle one is
    // pinned, and it is the only common slot, so its rarity shows whether it moved.
    config.layoutGroups = {{.shopLayouts = {{false,
                                             {{.rarity = Rarity::Rare},
                                              {.rarity = Rarity::Common, .ignoreShuffle = true},
                                              {.rarity = Rarity::Rare}}}}}};
    // Were the kept offer shuffled with the rest, eight visits would all but surely move it.
    for (int visit = 1; visit <= 8; ++visit) {
        MerchantArrives(visit);
        EnterShop();
        // Either common may be drawn, so the check is on rarity and not on a name. An even shuffle
        // of all three would leave the common in the middle one time in three, and eight times
        // running only once in 3^8 = 6561.
        EXPECT_EQ(shop->OptionsToBuy()[1].skill->rarity, Rarity::Common) << "visit " << visit;
        Leave();
    }
}

TEST(ShippedMerchant, SellsTwentyOffersOfEveryRarityAndKindWithTheirTextsInEnglish) {
    Localization::Load();
    const ShopFile& shop = ShippedShop();
    EXPECT_GE(shop.Skills().size(), 20u);
    std::set<Rarity> rarities;
    std::set<std::string> kinds;
    std::string found;
    for (const auto& [name, skill] : shop.Skills()) {
        rarities.insert(skill->rarity);
        // typeid applied to a reference to a polymorphic object gives the class of the object
        // itself. Applied to the pointer it would give the same type for all the skills, and the
        // set would hold one entry.
        const auto& offer = *skill;
        kinds.insert(typeid(offer).name());
        for (const LocalizedString* text : {&skill->title, &skill->description}) {
            // Only the answer counts here; the text written to found is not looked at. The key in
            // the message tells which text is missing.
            EXPECT_TRUE(Localization::TryGet(text->table, text->key, {}, found)) << text->key;
        }
    }
    EXPECT_EQ(rarities.size(), 4u);
    EXPECT_EQ(kinds.size(), 5u) << "stat, attack buff, health, factor and count";
    EXPECT_TRUE(shop.NextBattleAttackSkill() && shop.LowHealthAttackSkill()) << "the hero knows both buffs";
}

/// The merchant and his pop-up as the game draws them, with the shipped merchant's wares.
class MerchantPicturesTest : public MerchantEventTest, public testing::WithParamInterface<int> {
protected:
    MerchantPicturesTest() : MerchantEventTest(GetParam()), display(1080 / 2, GetParam() / 2) {
        // Replaces the empty test config that the base constructor applied, so Skill and LayOut
        // have no effect on these visits.
        shop->ApplyConfig(ShippedShop().Configs().At("merchant_moor"));
    }
    // The parameter is part of the file name, so the two screen heights do not overwrite each
    // other: merchant_shop_1920.png and merchant_shop_2520.png.
    void Picture(const std::string& phase) const {
        const auto folder = std::filesystem::current_path() / "screens";
        std::filesystem::create_directories(folder);
        display.SavePicture(folder / ("merchant_" + phase + "_" + std::to_string(GetParam()) + ".png"));
    }

    OffscreenDisplay display;
};

// Has no expectations of its own: it produces four pictures of one visit to be looked at.
TEST_P(MerchantPicturesTest, TheMerchantOnTheRoadAndHisWares) {
    SetCoins(5);
    MerchantArrives();
    Picture("arrived");
    EnterShop();
    Picture("shop");
    Tap("offer_0/price");
    RunFor(1);
    Picture("bought");
    Leave();
    Picture("left");
}

TEST_P(MerchantPicturesTest, TheGreetingKeepsClearOfTheCoinCounterInEveryLanguage) {
    // The greeting and the counter each measure in their own local space, so their edges can be
    // compared only after both are turned into window coordinates.
    const auto toWindow = [](const SceneObject& object, Vec2 local) {
        return CanvasPoints::LocalToWindow(object, local);
    };
    int day = 1;
    for (const Locale& locale : Localization::AvailableLocales()) {
        // The language is chosen before the merchant arrives, so that the pop-up opened afterwards
        // is built with its texts.
        Localization::SelectLocale(locale.code);
        MerchantArrives(day++);
        EnterShop();
        const SceneObject& greeting = Find("greeting/hello");
        Text& hello = greeting.Get<Text>();
        // Measuring makes sense only if the greeting really is in this language, so a mismatch
        // ends the test here.
        ASSERT_EQ(hello.Content(), Localization::Get("System", "sys_gameplay_shopsystem_greeting")) << locale.code;
        // The lines are centred in their box: the widest reaches half its width either side of the middle.
        const Rect box = greeting.Layout().LocalRect();
        const float reach = toWindow(greeting, {box.Center().x + hello.TextSize().x / 2, 0}).x;
        // The counter's coin overhangs its pill's left end.
        float counterLeft = std::numeric_limits<float>::max();
        // The smaller of the two left edges is the one the greeting would touch first.
        for (const SceneObject* part : {&Find("greeting/coins"), &Find("greeting/coins/icon")}) {
            counterLeft = std::min(counterLeft, toWindow(*part, part->Layout().LocalRect().min).x);
        }
        // The greeting has to end more than 16 window units short of the counter; merely not
        // overlapping is not enough.
        EXPECT_LT(reach + 16, counterLeft) << locale.code << ": the greeting touches the coins";
        Leave();
    }
    // The selected language is global, so it is set back for the tests that run after this one.
    Localization::SelectLocale(Localization::ProjectLocale());
}

INSTANTIATE_TEST_SUITE_P(Shapes, MerchantPicturesTest, testing::Values(1920, 2520));

}  // namespace
}  // namespace rm
