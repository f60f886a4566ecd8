// What every test program includes: the standard headers and GoogleTest,
// compiled once per build.
#pragma once

#include "cmake/pch/std.h"

#include <gtest/gtest.h>
