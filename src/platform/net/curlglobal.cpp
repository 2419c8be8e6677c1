#include "platform/net/curlglobal.h"

#include <curl/curl.h>
#include <mutex>

namespace lavrix::net {

void curlGlobalInit()
{
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

} // namespace lavrix::net
