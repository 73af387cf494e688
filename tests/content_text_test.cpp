#include <gtest/gtest.h>

#include "content/text.h"

TEST(ContentText, Builds) {}
