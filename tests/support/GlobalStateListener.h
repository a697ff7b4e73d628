#pragma once
#include "support/GlobalState.h"

#include <gtest/gtest.h>

// Resets the program's global state before each test starts and after it ends, fixtures and all.
class GlobalStateListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { GlobalState::Reset(); }
    void OnTestEnd(const ::testing::TestInfo&) override { GlobalState::Reset(); }
};
