/*
 * Checks that a default-constructed Track reports channel 1.
 */
#include <gtest/gtest.h>

#include "model/model.h"

TEST(ModelSmoke, EmptyTrackReportsChannelOne) {
    Track t;
    EXPECT_EQ(t.Kanal(), 1);
}
