// What the window tests include: the window code's headers and GoogleTest.
#pragma once

#include "cmake/pch/window.h"

#include <gtest/gtest.h>
