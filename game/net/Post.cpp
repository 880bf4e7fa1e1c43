/*
 * Copies the stored URL, body and headers into a request, hands it to the current HTTP service and
 * turns the result into a stream value or an error.
 */
#include "game/net/Post.h"

#include <typeinfo>
#include <utility>

#include "engine/base/TypeName.h"
#include "game/net/HttpService.h"

namespace stackshot::framework {

Post::Post(std::string url) : Post(std::move(url), "0", {}) {}

Post::Post(std::string url, std::string postData, std::map<std::string, std::string> headers)
    : url_(std::move(url)), postData_(std::move(postData)), headers_(std::move(headers)) {}

void Post::Process() {
    HttpRequest request{url_, postData_, {headers_.begin(), headers_.end()}};
    // The callback holds the stream, not `this`, so an answer still reaches the subscribers when
    // this object is gone by then.
    HttpService::Current().Send(std::move(request), [stream = requestSubject](const HttpResult& result) {
        if (result.ok) Next(*stream, result.text);
        else Fail(*stream, NetworkError{result.status, result.error, result.text});
    });
}

std::string Post::ToString() const { return "HttpRequest: " + engine::ClassName(typeid(*this)) + " - url: " + url_; }

}  // namespace stackshot::framework
