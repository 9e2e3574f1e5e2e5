#pragma once

#include <string>

#include "engine/anim/curve.h"
#include "engine/core/data_asset.h"
#include "engine/core/event.h"

namespace rm {

class StageSO;

/// The empty base of the shared variables.
class BaseDataAsset : public DataAsset {
public:
    using DataAsset::DataAsset;
};

/// One value that producers write and consumers read or watch. Every write tells the watchers, also one that
/// changes nothing. The value lives as long as the process; nothing saves it.
template <class T, class Base = BaseDataAsset>
class Variable : public Base {
public:
    explicit Variable(std::string name = {}, T initial = {}) : Base(std::move(name)), value(std::move(initial)) {}

    Event<T> onValueChanged;

    const T& Value() const { return value; }
    void SetValue(T newValue) {
        value = std::move(newValue);
        onValueChanged.Raise(value);
    }

protected:
    T value;
};

namespace CustomVariables {

class IntVariable final : public Variable<int> {
public:
    using Variable::Variable;
    /// Writes without telling anyone.
    void SetValueNoEventPropagation(int newValue) { value = newValue; }
};

/// The stage being played, or none.
class StageSOVariable final : public Variable<Ref<StageSO>, DataAsset> {
public:
    using Variable::Variable;
};

/// Nothing reads or writes it.
class StringVariable final : public BaseDataAsset {
public:
    using BaseDataAsset::BaseDataAsset;
    std::string value;
};

}  // namespace CustomVariables

/// One authored curve that several components read.
class AnimationCurveVariable final : public BaseDataAsset {
public:
    AnimationCurveVariable(std::string name, Curve curve) : BaseDataAsset(std::move(name)), value(std::move(curve)) {}

    const Curve& Value() const { return value; }

private:
    Curve value;
};

class FloatVariable final : public Variable<float> {
public:
    using Variable::Variable;
    /// Writes without telling anyone.
    void SetValueNoEventPropagation(float newValue) { value = newValue; }
};

}  // namespace rm
