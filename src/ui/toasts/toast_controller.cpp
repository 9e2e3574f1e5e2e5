/*
 * Plays one toast per channel request on a single reused panel. Show puts the panel back to its
 * start, looks the key up in the system table and then restarts a running sequence or builds a new
 * one. OnCreated comes first, as it records the height that toasts start from.
 */
#include "ui/toasts/toast_controller.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/scene/rect_layout.h"
#include "engine/text/text.h"
#include "foundation/constants.h"
#include "foundation/localization/string_localizer.h"
#include "ui/toasts/toast_channel_so.h"

namespace rm {

void ToastController::OnCreated() {
    toastChannelSO->OnRequestPushToast.Add(this, &ToastController::Show);
    initialPositionY = toastRect->AnchoredPosition().y;
    ownCanvas->SetEnabled(false);
}

void ToastController::Show(const std::string& key, const std::any&) {
    toastRect->SetAnchoredPosition({0, initialPositionY});
    std::string text;
    StringLocalizer::GetLocalizedString(Constants::LOCALIZATION_TABLE_SYSTEM, key, nullptr, text);
    toastText->SetText(text);
    ownCanvas->SetEnabled(true);
    toastCG->alpha = 1;
    if (sequence.IsPlaying()) {
        sequence.Restart();
        return;
    }
    sequence = Sequence::Create(this);
    // Appended steps run one after the other: 0.5 s rising by 20, then 1 s fading, 1.5 s in all.
    sequence.Append(Tween::MoveAnchoredY(*toastRect, initialPositionY + riseDistance, riseSeconds))
        .Append(Tween::Fade(*toastCG, 0, fadeSeconds))
        .SetUnscaled()
        .OnComplete([this] { ownCanvas->SetEnabled(false); })
        .OnKill([this] { sequence = {}; });
}

}  // namespace rm
