#pragma once

#include <vector>

#include "platform/cloud/cloud.h"

namespace sb::cloud_results {

// What a request leaves for its answer, in either backend.
struct Object {
    CloudStatus status;
    CloudObject object;
};
struct Count {
    CloudStatus status;
    int count = 0;
};
struct Objects {
    CloudStatus status;
    std::vector<CloudObject> objects;
};

}  // namespace sb::cloud_results
