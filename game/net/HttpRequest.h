#pragma once
// One HTTP request as the helper sends it, and what came of it.
#include <string>
#include <utility>
#include <vector>

namespace stackshot::framework {

struct HttpRequest {
    std::string url;
    std::string body;  // sent as is: UTF-8 text for the game's requests
    std::vector<std::pair<std::string, std::string>> headers;
};

struct HttpResult {
    bool ok = false;
    long status = 0;    // the HTTP status, 0 when no answer came
    std::string text;   // the response body (also of an error status)
    std::string error;  // why it failed, when !ok
};

// Why a request may not be sent at all (a header that would break the request
// apart, a URL that is not http or https), or empty when it may.
std::string RequestProblem(const HttpRequest& request);

// `url` as it may be shown in a log: scheme, host, port and path, without the
// user name and password, the query or the fragment (they may carry secrets).
std::string ShownUrl(const std::string& url);
// `text` (an error message about `url`) with the URL's credentials, query and
// fragment, wherever they appear in it, replaced by "***".
std::string WithoutSecrets(std::string text, const std::string& url);

}  // namespace stackshot::framework
