#pragma once

// What the typed tween kinds ask of their targets. Sprite renderers and images
// fade through their colour, canvas groups through their alpha, cameras tween
// their orthographic size and rect transforms their anchored position; any
// component with these accessors will do.

#include <concepts>

#include "engine/core/component.hpp"
#include "engine/core/ref.hpp"
#include "engine/math/color.hpp"
#include "engine/math/vector2.hpp"

namespace engine {

template <class T>
concept ColorTweenTarget = std::derived_from<T, Component> && requires(T& t, const T& ct, const Color& c) {
    { ct.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <class T>
concept AlphaTweenTarget = std::derived_from<T, Component> && requires(T& t, const T& ct, float a) {
    { ct.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <class T>
concept OrthographicSizeTweenTarget = std::derived_from<T, Component> &&
    requires(T& t, const T& ct, float s) {
    { ct.orthographicSize() } -> std::convertible_to<float>;
    t.SetOrthographicSize(s);
};

template <class T>
concept AnchoredPositionTweenTarget = std::derived_from<T, Component> &&
    requires(T& t, const T& ct, const Vector2& p) {
    { ct.anchoredPosition() } -> std::convertible_to<Vector2>;
    t.SetAnchoredPosition(p);
};

namespace detail {

// A fade changes only the alpha, so a colour set meanwhile keeps its hue.
template <ColorTweenTarget T>
struct ColorAlphaAccess {
    Ref<T> target;
    float Get() const { return static_cast<Color>(target->color()).a; }
    void Set(float alpha) const {
        Color c = target->color();
        c.a = alpha;
        target->SetColor(c);
    }
};

template <AlphaTweenTarget T>
struct AlphaAccess {
    Ref<T> target;
    float Get() const { return target->alpha(); }
    void Set(float alpha) const { target->SetAlpha(alpha); }
};

template <OrthographicSizeTweenTarget T>
struct OrthographicSizeAccess {
    Ref<T> target;
    float Get() const { return target->orthographicSize(); }
    void Set(float size) const { target->SetOrthographicSize(size); }
};

template <AnchoredPositionTweenTarget T>
struct AnchoredPositionAccess {
    Ref<T> target;
    Vector2 Get() const { return target->anchoredPosition(); }
    void Set(const Vector2& p) const { target->SetAnchoredPosition(p); }
};

}  // namespace detail
}  // namespace engine
