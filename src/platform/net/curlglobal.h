#pragma once
// libcurl's process-wide start-up, done once for every transport (mail,
// HTTP): curl_global_init is not safe to run twice side by side.

namespace lavrix::net {

void curlGlobalInit();

} // namespace lavrix::net
