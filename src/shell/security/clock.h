#pragma once
// The logon service's clock is the core's.
#include "core/clock.h"

namespace lavrix::shell {

using core::Clock;
using core::ManualClock;
using core::systemClock;

} // namespace lavrix::shell
