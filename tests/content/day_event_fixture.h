#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "foundation/channels/variables.h"
#include "merge/merge_grid_so.h"
#include "merge/merge_system_settings_so.h"
#include "runui/i_day_log.h"
#include "support/engine_test.h"
#include "ui/popups/pop_up_channel_so.h"

namespace rm {

class DayEventMainUI;
class EmoteUI;
class Text;

/// A day log that keeps what it is told and shows each entry as a line in the tab, so that pictures have a log.
class KeptDayLog final : public Component, public IDayLog {
public:
    static constexpr float pushSeconds = 0.3f;

    struct Entry {
        std::string description;
        int modifiers = 0;
        float modifiersWait = -1;
    };

    std::vector<Entry> entries;
    Ref<SceneObject> lines;
    Ref<RectLayout> overlay;
    bool shown = true;

    Sequence DONewLog(const DayStageLog& log) override { return Push(log, 0, -1); }
    Sequence DONewLog(const DayStageLogLuck& log) override { return Push(log, 0, -1); }
    Sequence DONewLog(const DayStageLogOutcomeModifier& log, float wait) override {
        return Push(log, static_cast<int>(log.modifiers.size()), wait);
    }
    Sequence DONewLog(const DayStageLogOutcomeModifierLuck& log, float wait) override {
        return Push(log, static_cast<int>(log.modifiers.size()), wait);
    }
    void ShowLog() override { Show(true); }
    void HideLog() override { Show(false); }
    void ShowOverlay() override {}
    void HideOverlay() override {}
    RectLayout& GetLogOverlay() const override { return *overlay; }
    float LogOverlayDefaultHeight() const override { return 0; }

private:
    void Show(bool show) {
        shown = show;
        if (lines) lines->SetActive(show);
    }
    Sequence Push(const DayStageLog& log, int modifiers, float wait);
};

/// The day-event screen as a run shows it, built by its template on a canvas with the input lock, over the road with
/// the hero and his emote bubble, with English texts and a kept day log; with the run's backpack screen on request,
/// over the shipped grid, its hint taken as seen.
class DayEventTest : public EngineTest {
protected:
    explicit DayEventTest(int height = 1920, bool withBackpack = false);
    ~DayEventTest() override;

    /// Taps the centre of the named object through real hit-testing, then runs a frame.
    void Tap(const std::string& name);
    bool Tappable(const std::string& name) const;
    SceneObject& Find(const std::string& name) const;
    const std::string& Caption(const std::string& button) const;

    PopUpChannelSO popUps{"pop-ups"};
    CustomVariables::IntVariable tierRaise{"tier raise"};
    std::unique_ptr<MergeGridSO> grid;
    MergeSystemSettingsSO backpackSettings{"stage backpack"};
    DayEventMainUI* screen = nullptr;
    KeptDayLog* log = nullptr;
    EmoteUI* emotes = nullptr;
    Ref<SceneObject> hero;
    std::vector<Ref<SceneObject>> roots;
};

}  // namespace rm
