#pragma once

// The frame loop lives in platform/loop/, the system interface in platform/core/system.h; this
// header stays for the code that includes it by its old name.
#include "platform/loop/engine.h"
