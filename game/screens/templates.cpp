/*
 * Builds the object trees of the game's screens in code and hands each screen component references
 * to the parts it will drive. Every template method wraps a build function in a prefab; the
 * function receives the root, lays the base with ScreenRoot or PopupTree and adds the rest through
 * the small helpers. The helpers create the object, its rectangle and its components together, so
 * callers only place parts and wire them. Parts the screens show later are built at once and
 * switched off, so that the references to them are set from the start.
 */
#include "game/screens/templates.hpp"

#include <string>

#include "engine/math/vector2.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/vertical_layout_group.hpp"
#include "game/rewards/ui_reward.hpp"
#include "game/screens/auto_disable.hpp"
#include "game/screens/auto_resize_panel.hpp"
#include "game/screens/autorotate.hpp"
#include "game/screens/btn_clean.hpp"
#include "game/screens/check_rate.hpp"
#include "game/screens/item_level.hpp"
#include "game/screens/progress_bar.hpp"
#include "game/screens/switch_on.hpp"
#include "game/screens/top_bar.hpp"
#include "game/screens/ui_cheat.hpp"
#include "game/screens/ui_cleanlist.hpp"
#include "game/screens/ui_enable.hpp"
#include "game/screens/ui_gameplay.hpp"
#include "game/screens/ui_home.hpp"
#include "game/screens/ui_loading.hpp"
#include "game/screens/ui_no_internet.hpp"
#include "game/screens/ui_rateus.hpp"
#include "game/screens/ui_setting.hpp"

namespace {

using engine::GameObject;
using engine::Vector2;

// Anchors are fractions of the parent rectangle with y pointing up, so 1 is its top edge and 0 its
// bottom edge.
constexpr Vector2 kTopCentre{0.5f, 1.0f};
constexpr Vector2 kBottomCentre{0.5f, 0.0f};

// Both anchors meet in one point, which makes the size delta the real size. The pivot is that
// point too, so the position is the distance between matching points: with kTopCentre, {0, -180}
// puts the object's top edge 180 below the parent's.
engine::RectTransform& Rect(GameObject& o, Vector2 size, Vector2 position = {},
                            Vector2 anchor = {0.5f, 0.5f}) {
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetSizeDelta(size);
    rect.SetAnchoredPosition(position);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetPivot(anchor);
    return rect;
}

// Covers the whole parent rectangle.
engine::RectTransform& Stretch(GameObject& o) {
    auto& rect = o.AddComponent<engine::RectTransform>();
    rect.SetAnchorMin({0.0f, 0.0f});
    rect.SetAnchorMax({1.0f, 1.0f});
    // With the anchors in opposite corners the size counts as a difference from the parent's, so
    // zero means exactly as large.
    rect.SetSizeDelta({0.0f, 0.0f});
    return rect;
}

// destroyWhenClosed decides whether the tree goes when its screen closes. Loading alone passes
// true; the other screens are kept.
template <class T>
T& ScreenRoot(GameObject& root, bool destroyWhenClosed) {
    Stretch(root);
    root.AddComponent<engine::Canvas>();
    T& screen = root.AddComponent<T>();
    screen.DestroyWhenClosed = destroyWhenClosed;
    return screen;
}

// The image keeps its default colour here; PopupTree and BuildRewardPanel tint it afterwards to
// make a dimmed cover.
GameObject& Backdrop(GameObject& root) {
    GameObject& backdrop = root.CreateChild("Background");
    Stretch(backdrop);
    backdrop.AddComponent<engine::Image>();
    return backdrop;
}

// Placed from the parent's centre. Callers that need the object itself, to hide it or hang
// children on it, take it from the returned image.
engine::Image& Picture(GameObject& parent, std::string name, Vector2 size, Vector2 position = {}) {
    GameObject& o = parent.CreateChild(std::move(name));
    Rect(o, size, position);
    return o.AddComponent<engine::Image>();
}

engine::Text& Label(GameObject& parent, std::string name, std::string text, Vector2 size,
                    Vector2 position = {}) {
    GameObject& o = parent.CreateChild(std::move(name));
    Rect(o, size, position);
    auto& label = o.AddComponent<engine::Text>();
    label.SetText(std::move(text));
    return label;
}

// The image sits on the button's own object, and it must stay there: BuildSwitch and Rateus fetch
// it from the button with GetComponent.
engine::Button& MakeButton(GameObject& parent, std::string name, Vector2 size, Vector2 position,
                           Vector2 anchor = {0.5f, 0.5f}) {
    GameObject& o = parent.CreateChild(std::move(name));
    Rect(o, size, position, anchor);
    o.AddComponent<engine::Image>();
    return o.AddComponent<engine::Button>();
}

engine::Button& LabelledButton(GameObject& parent, std::string name, std::string text, Vector2 position) {
    engine::Button& button = MakeButton(parent, name, {240.0f, 90.0f}, position);
    // As large as the button, so the two sizes must change together.
    Label(button.gameObject(), "Label", std::move(text), {240.0f, 90.0f});
    return button;
}

// A dimmed cover that keeps presses off the level, and the panel that pops in.
template <class T>
T& PopupTree(GameObject& root, Vector2 panelSize) {
    T& popup = ScreenRoot<T>(root, false);
    Backdrop(root).GetComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    GameObject& main = root.CreateChild("main");
    Rect(main, panelSize);
    main.AddComponent<engine::Image>();
    // Set before returning, because callers build the popup's contents under popup.main.
    popup.main = &main;
    return popup;
}

// In the popup panel's top right corner.
engine::Button& CloseButton(GameObject& main, Vector2 panelSize) {
    // Measured from the panel's centre, so panelSize must be the size given to PopupTree. A 900 by
    // 1400 panel gives {380, 630}: the centre lies 70 in from both edges, which leaves a margin of
    // 15 around the 110 wide button.
    return MakeButton(main, "BtnClose", {110.0f, 110.0f},
                      {panelSize.x * 0.5f - 70.0f, panelSize.y * 0.5f - 70.0f});
}

engine::Sprite UiSprite(std::string name) {
    return engine::Sprite::Create(std::move(name), {0, 0, 128, 128});
}

// A stage's row: its icon and name, and the play part or the lock over it.
btnClean& BuildStageButton(GameObject& parent, int index) {
    // The row reaches 380 to either side. The icon spans -365 to -215, the name -200 to 160 and
    // the play button 180 to 360, so a wider part needs the others moved.
    constexpr Vector2 kSize{760.0f, 170.0f};
    GameObject& o = parent.CreateChild("Stage" + std::to_string(index));
    // No position is given, since the list's vertical layout group places the rows.
    Rect(o, kSize);
    auto& button = o.AddComponent<btnClean>();
    // Counts from 0 and equals the row's place in listBtnClean.
    button.stageId = index;
    button.iconStage = &Picture(o, "Icon", {150.0f, 150.0f}, {-290.0f, 0.0f});
    button.nameStage = &Label(o, "Name", "", {360.0f, 80.0f}, {-20.0f, 0.0f});
    button.btnPlay = &MakeButton(o, "BtnPlay", {180.0f, 120.0f}, {270.0f, 0.0f});
    GameObject& lock = Picture(o, "Lock", {120.0f, 120.0f}, {270.0f, 0.0f}).gameObject();
    // The lock shares its place with the play button, so it starts hidden to leave that button in
    // view.
    lock.SetActive(false);
    button.objLock = &lock;
    return button;
}

// The id must be one that switch_ON knows: 0, 1 or 2. The name is the visible label and also forms
// the object names: "Sound" gives "SoundLabel" and "SwitchSound".
switch_ON& BuildSwitch(GameObject& parent, const std::string& name, int id, float y) {
    Label(parent, name + "Label", name, {300.0f, 90.0f}, {-180.0f, y});
    engine::Button& button = MakeButton(parent, "Switch" + name, {200.0f, 100.0f}, {180.0f, y});
    GameObject& o = button.gameObject();
    auto& toggle = o.AddComponent<switch_ON>();
    toggle.id = id;
    toggle.img = o.GetComponent<engine::Image>();
    toggle.spOn = UiSprite("switch on");
    toggle.spOff = UiSprite("switch off");
    // With its centre at 40 to either side, the 90 wide knob reaches 85, inside the button's half
    // width of 100.
    GameObject& knob = Picture(o, "Knob", {90.0f, 90.0f}).gameObject();
    // At the off end; the switch takes its travel from here.
    knob.transform().SetLocalPosition({-40.0f, 0.0f, 0.0f});
    toggle.icon = &knob;
    toggle.iconOn = UiSprite("knob on");
    toggle.iconOff = UiSprite("knob off");
    return toggle;
}

TopBar& BuildTopBar(GameObject& parent) {
    GameObject& o = parent.CreateChild("TopBar");
    Rect(o, {1080.0f, 160.0f}, {}, kTopCentre);
    auto& bar = o.AddComponent<TopBar>();
    bar.canvasGroup = &o.AddComponent<engine::CanvasGroup>();
    // The right-hand buttons stand edge to edge, since their steps from 200 to 440 equal their
    // width of 120. The home button mirrors the last of them, and an offset of -20 centres them
    // all in the 160 high bar.
    const Vector2 size{120.0f, 120.0f};
    bar._btnHome = &MakeButton(o, "BtnHome", size, {-440.0f, -20.0f}, kTopCentre);
    bar._btnRate = &MakeButton(o, "BtnRate", size, {200.0f, -20.0f}, kTopCentre);
    // Once the game is rated the button has nothing more to offer.
    auto& rated = bar._btnRate->gameObject().AddComponent<CheckRate>();
    rated.rateObject = &bar._btnRate->gameObject();
    bar._btnClearnList = &MakeButton(o, "BtnClearnList", size, {320.0f, -20.0f}, kTopCentre);
    bar._btnSetting = &MakeButton(o, "BtnSetting", size, {440.0f, -20.0f}, kTopCentre);
    return bar;
}

// Two columns of vehicle cards from the top down.
ItemLevel& BuildItemLevel(GameObject& parent, int index) {
    constexpr Vector2 kSize{420.0f, 300.0f};
    // Even cards go left and odd ones right, and the integer division gives the row. Card 5 is in
    // row 2: x is 240 and y is 600 - 680 = -80. Rows 340 apart leave 40 between cards 300 high.
    const Vector2 position{index % 2 == 0 ? -240.0f : 240.0f,
                           600.0f - 340.0f * static_cast<float>(index / 2)};
    engine::Button& button = MakeButton(parent, "ItemLevel" + std::to_string(index), kSize, position);
    GameObject& o = button.gameObject();
    auto& item = o.AddComponent<ItemLevel>();
    // Counts from 0, while the label below counts from 1: level 0 reads "Level 1".
    item.level = index;
    item._btnSelect = &button;
    item._unlock = &Picture(o, "Unlock", kSize).gameObject();
    GameObject& lock = Picture(o, "Lock", kSize).gameObject();
    // Both overlays cover the whole card, so one of them starts hidden; a new card shows the
    // unlocked one.
    lock.SetActive(false);
    item._lock = &lock;
    item._levelText =
        &Label(o, "LevelText", "Level " + std::to_string(index + 1), {300.0f, 80.0f}, {0.0f, -100.0f});
    o.SetActive(false);
    return item;
}

Tarsk::ProgressBar& BuildProgressBar(GameObject& parent) {
    GameObject& o = parent.CreateChild("ProgressBar");
    // Starts 180 below the top edge, which leaves 20 under the 160 high top bar.
    Rect(o, {700.0f, 120.0f}, {0.0f, -180.0f}, kTopCentre);
    auto& bar = o.AddComponent<Tarsk::ProgressBar>();
    GameObject& holder = o.CreateChild("Holder");
    // Out of sight until a task with progress slides it in.
    bar.progressHolder = &Rect(holder, {700.0f, 120.0f}, {0.0f, 200.0f});
    holder.AddComponent<engine::Image>();
    // Spans -230 to 330, to the right of the icon, which ends at -250. The tick at 300 lies over
    // its far end.
    engine::Image& fill = Picture(holder, "Fill", {560.0f, 40.0f}, {50.0f, 0.0f});
    fill.SetFillAmount(0.0f);
    bar.fillBar = &fill;
    bar.progressIcon = &Picture(holder, "Icon", {100.0f, 100.0f}, {-300.0f, 0.0f});
    GameObject& tick = holder.CreateChild("Tick");
    Rect(tick, {80.0f, 80.0f}, {300.0f, 0.0f});
    tick.AddComponent<engine::Image>();
    // Hidden, yet its image must still be reached by the loop below, which therefore passes true
    // to the search.
    tick.SetActive(false);
    bar.tickObject = &tick;
    // The bar only shows progress. Out of sight it lies over the top bar's
    // buttons, which must still take the player's taps.
    for (engine::Image* image : holder.GetComponentsInChildren<engine::Image>(true))
        image->SetRaycastTarget(false);
    return bar;
}

// The second model's part-choice panel: a dimmed cover, a row of option
// buttons whose child images show the icons, and the skip button below; off
// until a choice opens it.
Tarsk::UIReward& BuildRewardPanel(GameObject& parent) {
    constexpr int kOptions = 4;
    constexpr float kSpacing = 250.0f;
    GameObject& o = parent.CreateChild("UIReward");
    Stretch(o);
    auto& panel = o.AddComponent<Tarsk::UIReward>();
    Backdrop(o).GetComponent<engine::Image>()->SetColor({0.0f, 0.0f, 0.0f, 0.6f});
    for (int i = 0; i < kOptions; ++i) {
        // Centres the row on x 0: four options stand at -375, -125, 125 and 375. The float divisor
        // matters, as an integer one would turn 1.5 into 1 and push the row 125 to the right.
        const float x = kSpacing * (static_cast<float>(i) - (kOptions - 1) / 2.0f);
        engine::Button& option = MakeButton(o, "BtnReward" + std::to_string(i), {220.0f, 220.0f}, {x, 0.0f});
        Picture(option.gameObject(), "Icon", {180.0f, 180.0f});
        // Added from left to right, so the place in btnRewards matches the number in the button's
        // name.
        panel.btnRewards.push_back(&option);
    }
    panel.skipBtn = &LabelledButton(o, "BtnSkip", "Skip", {0.0f, -400.0f});
    o.SetActive(false);
    return panel;
}

// The next-level button pops in, with a "Well done!" banner over it that goes
// by itself after 2 s. A click, which hides the button and the banner with it,
// readies the banner for the button's next showing.
void PopInWithBanner(engine::Button& next) {
    GameObject& button = next.gameObject();
    button.AddComponent<UiEnable>();
    // A child of the button, so it hides and shows along with it. Its lower edge is 110 above the
    // button's centre, 40 clear of the 140 high button that Gameplay makes.
    GameObject& banner = Label(button, "Banner", "Well done!", {600.0f, 120.0f}, {0.0f, 170.0f}).gameObject();
    banner.AddComponent<AutoDisable>().delay = 2.0f;
    next.onClick.AddAuthored(engine::Ref<GameObject>(banner), &GameObject::SetActive, true);
}

// The panel's height follows the rows its layout stacks, in the first second
// after each opening.
void FitToRows(GameObject& panel, engine::VerticalLayoutGroup& rows) {
    auto& fit = panel.AddComponent<AutoResizePanel>();
    fit.layoutGroup = &rows;
    // Relies on the panel already having its rectangle, which PopupTree adds.
    fit.panelRect = panel.GetComponent<engine::RectTransform>();
}

}  // namespace

std::shared_ptr<engine::Prefab> ScreenTemplates::Loading() {
    return std::make_shared<engine::Prefab>("UILoading", [](GameObject& root) {
        // Shown once per run: nothing to keep after it closes.
        auto& loading = ScreenRoot<UILoading>(root, true);
        Backdrop(root);
        engine::Image& frame = Picture(root, "Bar", {800.0f, 60.0f}, {0.0f, -600.0f});
        // A child of the frame, so the two move together; 780 by 40 inside 800 by 60 leaves a rim
        // of 10 all round.
        engine::Image& fill = Picture(frame.gameObject(), "Fill", {780.0f, 40.0f});
        fill.SetFillAmount(0.0f);
        loading._fillBar = &fill;
        Picture(root, "Spinner", {120.0f, 120.0f}, {0.0f, -480.0f})
            .gameObject()
            .AddComponent<Autorotate>()
            .rotationSpeed = {0.0f, 0.0f, -180.0f};
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Home(int items) {
    // The count is captured by value, because the prefab keeps the function after this method has
    // returned.
    return std::make_shared<engine::Prefab>("UIHome", [items](GameObject& root) {
        auto& home = ScreenRoot<UIHome>(root, false);
        Backdrop(root);
        // The place in itemLevels equals the card's level number. A count of 0 gives a home screen
        // without cards.
        for (int i = 0; i < items; ++i) home.itemLevels.push_back(&BuildItemLevel(root, i));
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Gameplay() {
    return std::make_shared<engine::Prefab>("UIGameplay", [](GameObject& root) {
        // Kept when closed: the level manager reaches its next-level button
        // while the home screen is up.
        auto& screen = ScreenRoot<UIGameplay>(root, false);
        screen.topBar = &BuildTopBar(root);
        screen.progressBar = &BuildProgressBar(root);
        screen.uIReward = &BuildRewardPanel(root);
        // Anchored to the bottom edge, so its lower side stays 240 above it whatever the screen's
        // height.
        engine::Button& next =
            MakeButton(root, "BtnNextLevel", {360.0f, 140.0f}, {0.0f, 240.0f}, kBottomCentre);
        PopInWithBanner(next);
        next.gameObject().SetActive(false);
        screen.btnNextLevel = &next;
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Cleanlist(int buttons) {
    return std::make_shared<engine::Prefab>("UICleanlist", [buttons](GameObject& root) {
        constexpr Vector2 kPanel{900.0f, 1400.0f};
        auto& list = PopupTree<UICleanlist>(root, kPanel);
        GameObject& stages = list.main->CreateChild("Stages");
        // Moved down by 60, so the rows start 45 below the close button. Six rows of 170 with gaps
        // of 20 take 1120 of the 1180; seven would need 1310.
        Rect(stages, {800.0f, 1180.0f}, {0.0f, -60.0f});
        auto& layout = stages.AddComponent<engine::VerticalLayoutGroup>();
        layout.spacing = 20.0f;
        for (int i = 0; i < buttons; ++i) list.listBtnClean.push_back(&BuildStageButton(stages, i));
        list.btnClose = &CloseButton(*list.main, kPanel);
        // The rows live in the child object but the panel around them is what gets resized, so
        // both are passed.
        FitToRows(*list.main, layout);
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Setting() {
    return std::make_shared<engine::Prefab>("UISetting", [](GameObject& root) {
        constexpr Vector2 kPanel{860.0f, 900.0f};
        auto& setting = PopupTree<UISetting>(root, kPanel);
        GameObject& main = *setting.main;
        // The three rows stand 140 apart, which leaves 40 between switches 100 high.
        BuildSwitch(main, "Sound", 0, 220.0f);
        BuildSwitch(main, "Music", 1, 80.0f);
        BuildSwitch(main, "Vibration", 2, -60.0f);
        setting.btnPP = &LabelledButton(main, "BtnPP", "Store", {-150.0f, -300.0f});
        setting.btnBack = &LabelledButton(main, "BtnBack", "Back", {150.0f, -300.0f});
        setting.storeAddress = kSettingsStoreAddress;
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Rateus() {
    return std::make_shared<engine::Prefab>("UIRateus", [](GameObject& root) {
        constexpr Vector2 kPanel{860.0f, 760.0f};
        constexpr int kStars = 5;
        auto& rate = PopupTree<UIRateus>(root, kPanel);
        rate.starOn = UiSprite("star lit");
        rate.starOff = UiSprite("star unlit");
        const engine::Ref<UIRateus> popup(rate);
        for (int i = 0; i < kStars; ++i) {
            // Star 1 stands at -300, star 3 at 0 and star 5 at 300; steps of 150 leave 20 between
            // stars 130 wide.
            engine::Button& star = MakeButton(*rate.main, "Star" + std::to_string(i + 1), {130.0f, 130.0f},
                                              {-300.0f + 150.0f * static_cast<float>(i), -40.0f});
            // Binds the star's count, not its slot: the first star passes 1 and the last one 5.
            star.onClick.AddAuthored(popup, &UIRateus::SetStar, i + 1);
            // The button's own image is the star that gets lit, so slot i belongs to count i + 1.
            rate.listStar.push_back(star.GetComponent<engine::Image>());
        }
        rate.btnClose = &CloseButton(*rate.main, kPanel);
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::NoInternet() {
    return std::make_shared<engine::Prefab>("UINoInternet", [](GameObject& root) {
        // Nothing is added beyond the cover and the panel, so main is the only reference this
        // popup gets here.
        PopupTree<UINoInternet>(root, {800.0f, 600.0f});
    });
}

std::shared_ptr<engine::Prefab> ScreenTemplates::Cheat() {
    return std::make_shared<engine::Prefab>("UICheat", [](GameObject& root) {
        // Uses ScreenRoot rather than PopupTree, so no cover lies between the player and the
        // level.
        auto& cheat = ScreenRoot<UICheat>(root, false);
        GameObject& panel = root.CreateChild("Panel");
        // The panel stands on the bottom edge, but its children are placed from its centre, where
        // y runs from -160 to 160.
        Rect(panel, {1000.0f, 320.0f}, {0.0f, 0.0f}, kBottomCentre);
        cheat.txtInfo = &Label(panel, "TxtInfo", "", {600.0f, 60.0f}, {-180.0f, 120.0f});
        cheat.txtFPS = &Label(panel, "TxtFPS", "", {300.0f, 60.0f}, {330.0f, 120.0f});
        // The four buttons of this row are 250 apart and 240 wide, which leaves 10 between them
        // and fills -500 to 490 of the 1000 wide panel. Another button has to go into the row
        // below.
        cheat.btnPrevious = &LabelledButton(panel, "BtnPrevious", "Previous", {-380.0f, 20.0f});
        cheat.btnNext = &LabelledButton(panel, "BtnNext", "Next", {-130.0f, 20.0f});
        cheat.btnBack = &LabelledButton(panel, "BtnBack", "Back", {120.0f, 20.0f});
        cheat.btnSkip = &LabelledButton(panel, "BtnSkip", "Skip", {370.0f, 20.0f});
        cheat.btnRestart = &LabelledButton(panel, "BtnRestart", "Restart", {0.0f, -90.0f});
    });
}

// Makes new prefabs at every call. homeItems is the number of level cards and stageButtons the
// number of rows in the clean list; the other templates take no count.
std::vector<std::shared_ptr<engine::Prefab>> ScreenTemplates::All(int homeItems, int stageButtons) {
    return {Loading(), Home(homeItems), Gameplay(),   Cleanlist(stageButtons),
            Setting(), Rateus(),        NoInternet(), Cheat()};
}
