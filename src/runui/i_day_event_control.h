#pragma once

namespace rm {

class ChoiceEventUI;
class IDayLog;
class IdleDetector;

/// The parts of the day-event screen that every panel and stage event may reach: the day log, the idle hint and the
/// two-choice panel.
class IDayEventControl {
public:
    virtual ~IDayEventControl() = default;

    virtual IDayLog& GetDayLogManager() = 0;
    virtual IdleDetector& GetIdleDetector() = 0;
    virtual ChoiceEventUI& GetChoiceEventUI() = 0;
};

}  // namespace rm
