#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/cloud/cloud.h"

namespace sb::rest_cloud {

// The cloud store on a Parse-compatible server, over its REST API: libcurl on one worker
// thread, requests carried out in the order they were made, each answer delivered once on the
// main thread by the frame's input step. The installation signs in as an anonymous user on
// first use; the session is kept in the preference store under kSessionKey, never traced.
inline constexpr const char* kSessionKey = "cloudSession";

void Start(const CloudServer& server);
void Stop();  // waits for the request in flight; answers not yet delivered are dropped
bool Running();

void Fetch(const std::string& className, const std::string& objectId,
           std::function<void(const CloudStatus&, const CloudObject&)> done);
void Save(const CloudObject& object,
          std::function<void(const CloudStatus&, const CloudObject&)> done);
void Count(const std::string& className, const std::string& field, std::int64_t greaterThan,
           std::function<void(const CloudStatus&, int)> done);
void Find(const std::string& className, const std::string& orderDescField, int limit,
          std::function<void(const CloudStatus&, const std::vector<CloudObject>&)> done);

// Forced failures (the same switches as the local store's).
void SetFailing(bool offline, const bool failing[4]);

}  // namespace sb::rest_cloud
