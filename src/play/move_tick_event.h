#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <limits>
#include <vector>

namespace tess {

// A move-tick event of the controller: a list of handlers without arguments, raised at the end of
// a move that destroyed no line. The order decides which timed item acts first (a toxic bomb may
// turn a neighbour grey before that neighbour's own handler runs), so it follows the board rather
// than the history of the cell objects: each cell subscribes with its place on the board, and a
// raise runs the handlers in the order of their places as they stand at that moment (X-major), a
// handler without a place after them in subscription order. A handler added while the event is
// being raised waits for the next raise. A cell that leaves the board or is destroyed takes its
// handlers with it, so the list never calls into a parked or dead cell.
//
// Most moves raise every event over a board where no cell holds the item it counts down: a
// handler may say cheaply whether it would act now, and a raise in which none would is over
// before any place is read (nothing runs, so nothing can change that).
class MoveTickEvent {
public:
    using Handler = std::function<void()>;
    // The handler's place on the board now: its X-major index.
    using Place = std::function<int()>;
    // False only when the handler, called now, would do nothing.
    using MayAct = std::function<bool()>;
    using Token = std::uint64_t;

    Token Subscribe(Handler handler, Place place = {}, MayAct mayAct = {}) {
        // During a raise the new handler waits in its own list, so that the list being raised
        // never moves a handler that is running.
        (raising_ > 0 ? pending_ : handlers_)
            .push_back({nextToken_, std::move(handler), std::move(place), std::move(mayAct)});
        return nextToken_++;
    }
    void Unsubscribe(Token token) {
        // Only marked during a raise: the handler may be the one running, so it stays alive
        // until the raise ends.
        for (auto& entry : handlers_) {
            if (entry.token == token) entry.live = false;
        }
        std::erase_if(pending_, [token](const Entry& e) { return e.token == token; });
        if (raising_ == 0) std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
    }
    void Raise() {
        if (std::none_of(handlers_.begin(), handlers_.end(), [](const Entry& entry) {
                return entry.live && entry.handler && (!entry.mayAct || entry.mayAct());
            }))
            return;
        ++raising_;
        // The places are read once, before any handler runs: a handler may move things. The
        // outermost raise keeps its order list between raises (it runs after every move); one
        // raised from inside a handler makes its own.
        std::vector<std::pair<int, size_t>> nested;
        std::vector<std::pair<int, size_t>>& order = raising_ == 1 ? order_ : nested;
        order.clear();
        order.reserve(handlers_.size());
        for (size_t i = 0; i < handlers_.size(); ++i) {
            const Entry& entry = handlers_[i];
            order.emplace_back(entry.place ? entry.place() : std::numeric_limits<int>::max(), i);
        }
        // Cells subscribe in board order, so the list is most often in order already.
        const auto byPlace = [](const auto& a, const auto& b) { return a.first < b.first; };
        if (!std::is_sorted(order.begin(), order.end(), byPlace))
            std::stable_sort(order.begin(), order.end(), byPlace);
        for (const auto& [place, index] : order) {
            const Entry& entry = handlers_[index];
            if (entry.live && entry.handler) entry.handler();
        }
        if (--raising_ == 0) {
            std::erase_if(handlers_, [](const Entry& e) { return !e.live; });
            for (Entry& entry : pending_) handlers_.push_back(std::move(entry));
            pending_.clear();
        }
    }
    size_t Count() const {
        return pending_.size() + static_cast<size_t>(std::count_if(handlers_.begin(), handlers_.end(),
                                                                   [](const Entry& e) { return e.live; }));
    }

private:
    struct Entry {
        Token token;
        Handler handler;
        Place place;
        MayAct mayAct;
        bool live = true;
    };
    std::vector<Entry> handlers_;
    std::vector<Entry> pending_;                 // subscribed during a raise
    std::vector<std::pair<int, size_t>> order_;  // the outermost raise's order, kept for its room
    Token nextToken_ = 1;
    int raising_ = 0;
};

}  // namespace tess
