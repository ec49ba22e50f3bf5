#pragma once

#include <cstdint>
#include <functional>
#include <vector>

namespace tess {

// A move-tick event of the controller: a list of handlers without arguments, raised at the end of
// a move that destroyed no line. Handlers run in subscription order, which is cell creation order,
// and the order decides which timed item acts first. A handler added while the event is being
// raised waits for the next raise. A cell that is destroyed takes its handlers with it, so the
// list never calls into a dead cell.
class MoveTickEvent {
public:
    using Handler = std::function<void()>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler) {
        handlers_.push_back({nextToken_, std::move(handler)});
        return nextToken_++;
    }
    void Unsubscribe(Token token) {
        for (auto& entry : handlers_) {
            if (entry.token == token) entry.handler = nullptr;
        }
        if (raising_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    }
    void Raise() {
        ++raising_;
        const size_t count = handlers_.size();
        for (size_t i = 0; i < count; ++i) {
            // Copied: a handler may unsubscribe itself while it runs.
            if (Handler handler = handlers_[i].handler) handler();
        }
        if (--raising_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.handler; });
    }
    size_t Count() const { return handlers_.size(); }

private:
    struct Entry {
        Token token;
        Handler handler;
    };
    std::vector<Entry> handlers_;
    Token nextToken_ = 1;
    int raising_ = 0;
};

}  // namespace tess
