/*
 * Checks the shared table of layer names and how the layer of an object relates to it. The table
 * is reached through static calls, so a name set in one test would still be there in the next; the
 * fixture therefore resets it after each test. It also captures the log, because a refused call
 * shows itself by an error entry and an unchanged value.
 */
#include "engine/core/layers.hpp"

#include <gtest/gtest.h>

#include "engine/core/log.hpp"
#include "engine/core/scene.hpp"

namespace {

using engine::Layers;

class LayerNames : public ::testing::Test {
protected:
    ~LayerNames() override { Layers::Reset(); }
    engine::LogCapture log;
};

TEST_F(LayerNames, OnlyDefaultIsNamedUntilTheProjectNamesMore) {
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    EXPECT_EQ(Layers::NameToLayer("Default"), 0);
    EXPECT_EQ(Layers::LayerToName(8), "");
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);

    Layers::SetName(8, "Player");
    // Two layers share the name on purpose: lookup gives 8, then 9 once layer 8 has lost its name.
    Layers::SetName(9, "Player");
    EXPECT_EQ(Layers::NameToLayer("Player"), 8) << "the lowest layer of a name";
    EXPECT_EQ(Layers::LayerToName(8), "Player");
    EXPECT_EQ(Layers::NameToLayer("player"), -1) << "names are exact";
    EXPECT_EQ(Layers::NameToLayer(""), -1) << "an unnamed layer is not found by the empty name";

    Layers::SetName(8, "");
    EXPECT_EQ(Layers::NameToLayer("Player"), 9);
    Layers::Reset();
    EXPECT_EQ(Layers::NameToLayer("Player"), -1);
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(LayerNames, IndicesOutsideTheTableAndLayerZeroAreRefused) {
    // Valid indices run from 0 to 31, so -1 and 32 are the nearest misses.
    for (int layer : {-1, 32, 1000}) {
        EXPECT_EQ(Layers::LayerToName(layer), "") << layer;
        // Without this, the error of an earlier index would satisfy the check for a later one.
        log.Clear();
        Layers::SetName(layer, "Far");
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "no layer")) << layer;
        EXPECT_EQ(Layers::NameToLayer("Far"), -1);
    }
    Layers::SetName(0, "Ground");
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "stays \"Default\""));
    EXPECT_EQ(Layers::LayerToName(0), "Default");
    Layers::SetName(31, "Last");
    EXPECT_EQ(Layers::NameToLayer("Last"), 31);
}

TEST_F(LayerNames, AnObjectStaysOnOneOfTheLayersSoAnUnknownNameMatchesNoObject) {
    engine::Scene scene;
    engine::GameObject& object = scene.CreateObject("crate");
    object.SetLayer(31);
    for (int layer : {-1, 32}) {
        object.SetLayer(layer);
        EXPECT_EQ(object.layer(), 31) << layer;
    }
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "cannot go on layer -1"));
    // An unknown name gives -1, a value SetLayer refuses, so the two cannot match by accident.
    EXPECT_NE(object.layer(), Layers::NameToLayer("Nowhere"));
}

}  // namespace
