/*
 * Checks the easing curves as pure functions from progress to eased value. Loops over the curves
 * test what they share, namely the end points, clamping and the symmetry between in, out and
 * in-out forms, while a few known values pin down the default.
 */
#include "engine/tween/ease.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

namespace {

using engine::Ease;
using engine::EaseName;
using engine::Evaluate;
using engine::kAllEases;

TEST(Ease, EveryCurveIsExactAtBothEndsAndClampsOutside) {
    for (Ease e : kAllEases) {
        SCOPED_TRACE(std::string(EaseName(e)));
        EXPECT_EQ(Evaluate(e, 0.0), 0.0);
        EXPECT_EQ(Evaluate(e, 1.0), 1.0);
        EXPECT_EQ(Evaluate(e, -0.5), 0.0);
        EXPECT_EQ(Evaluate(e, 1.5), 1.0);
        // NaN compares false with every number, so checks for below 0 and above 1 would both let
        // it through.
        EXPECT_EQ(Evaluate(e, std::nan("")), 0.0);
    }
}

TEST(Ease, OutIsTheMirrorOfInAndInOutJoinsThemAtTheMiddle) {
    const std::tuple<Ease, Ease, Ease> families[] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
    };
    for (auto [in, out, inOut] : families) {
        SCOPED_TRACE(std::string(EaseName(in)));
        for (double t = 0.05; t < 1.0; t += 0.05) {
            // Circ is vertical at the middle, so a rounding of t moves it by about 1e-8.
            EXPECT_NEAR(Evaluate(out, t), 1.0 - Evaluate(in, 1.0 - t), 1e-6) << t;
            EXPECT_NEAR(Evaluate(inOut, 1.0 - t), 1.0 - Evaluate(inOut, t), 1e-6) << t;
        }
        EXPECT_NEAR(Evaluate(inOut, 0.5), 0.5, 1e-9);
    }
}

TEST(Ease, MonotoneCurvesNeverLeaveTheUnitRange) {
    for (Ease e :
         {Ease::Linear, Ease::InQuad, Ease::OutQuad, Ease::InOutCubic, Ease::OutExpo, Ease::InCirc}) {
        double last = 0.0;
        for (int i = 1; i <= 100; ++i) {
            double v = Evaluate(e, i / 100.0);
            // The small slack lets rounding dip a flat stretch without failing it.
            EXPECT_GE(v, last - 1e-12) << EaseName(e) << " at " << i;
            EXPECT_LE(v, 1.0);
            last = v;
        }
    }
}

TEST(Ease, UnsetUsesTheLibraryDefault) {
    EXPECT_EQ(Evaluate(Ease::Unset, 0.3), Evaluate(Ease::OutQuad, 0.3));
    // 1 - (1 - 0.5)^2 = 0.75. This anchors the comparison above to a real curve.
    EXPECT_DOUBLE_EQ(Evaluate(Ease::OutQuad, 0.5), 0.75);
}

}  // namespace
