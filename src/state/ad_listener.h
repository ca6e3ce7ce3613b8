#pragma once

#include "platform/ads/ads.h"

namespace game {

// Every component that shows an advertisement implements the service's listener; the service
// delivers a show's result to the listener that asked for it, once.
using AdListener = sb::AdListener;
using AdResult = sb::AdResult;

}  // namespace game
