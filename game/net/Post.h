#pragma once
// An HTTP POST whose response text is passed to the subscribers as a value (the
// stream does not complete after it); a failed request or an error status
// (400 and above) reaches them as an error, and HttpService logs it. Nothing is retried.
#include <map>
#include <string>

#include "game/net/NetworkOperation.h"

namespace stackshot::framework {

class Post : public NetworkOperation<std::string> {
public:
    // The body is the one-character text "0", with no headers.
    explicit Post(std::string url);
    Post(std::string url, std::string postData, std::map<std::string, std::string> headers);

    void Process() override;
    // "HttpRequest: Post - url: <url>"
    std::string ToString() const;

    const std::string& url() const { return url_; }

private:
    std::string url_;
    std::string postData_;
    std::map<std::string, std::string> headers_;
};

}  // namespace stackshot::framework
