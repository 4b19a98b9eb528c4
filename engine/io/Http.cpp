/*
 * Carries out HTTP requests on background threads and hands each reply to a completion on the
 * frame thread. send lines jobs up for one worker thread and sendImmediate gives a job a thread of
 * its own; both admit an id first, and a job that isn't dropped ends in deliver. The bookkeeping
 * lives in State behind one mutex, which is let go before a transfer, a join or a delivery. An id
 * stays in live until its completion is taken or the request is dropped, and in transferring only
 * while its job is queued or running. Cancelling a running transfer therefore just takes its id
 * out of live.
 */
#include "engine/io/Http.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "engine/io/Delivery.h"
#include "engine/io/Log.h"
#include "engine/io/System.h"

namespace eng {

namespace {

constexpr const char* kTag = "http";

// Turns every outcome of the transport into one uniform response. An exception leaving a thread
// function would end the process through std::terminate, so none may pass beyond here.
HttpResponse performSafely(HttpTransport& transport, const HttpRequest& request) {
    HttpResponse response;
    try {
        response = transport.perform(request);
    } catch (const std::exception& e) {
        response = HttpResponse::failed(e.what());
    } catch (...) {
        response = HttpResponse::failed("the transport failed");
    }
    // A body of exactly maxBodyBytes passes: with the default of 16u << 20 that is 16777216 bytes,
    // and one byte more is a failure.
    if (response.success && response.body.size() > request.maxBodyBytes)  // whatever the transport
        response = HttpResponse::failed("the reply is longer than " + std::to_string(request.maxBodyBytes) + " bytes");
    if (!response.success) {
        // A failure keeps its error text but no status and no partial body, even if the transport
        // filled them in.
        response.code = HttpResponse::kNoStatus;
        response.body.clear();
    }
    // Set last, because failed() builds a fresh response that has no tag.
    response.tag = request.tag;
    return response;
}

}  // namespace

// Held by shared_ptr: the threads and the posted completions each own a share, so it can outlive
// the Http object.
struct Http::State : std::enable_shared_from_this<Http::State> {
    struct Job {
        RequestId id = 0;
        HttpRequest request;
        CompletionOwner owner{nullptr};
        Completion done;
    };
    // finished is shared so that the thread can set it while the entry itself moves about in the
    // vector.
    struct Immediate {
        std::thread thread;
        std::shared_ptr<std::atomic<bool>> finished;
    };

    // Guards the bookkeeping below. It is not recursive, so a completion, or the destruction of
    // what one captured, must not run under it if that may call Http again.
    mutable std::mutex mutex;
    std::condition_variable wake, idle;
    std::deque<Job> queue;
    std::set<RequestId> live;                  // sent, and neither delivered nor dropped
    std::map<RequestId, std::string> tags;     // of the live ones
    std::set<RequestId> transferring;          // queued or running, completion not yet posted
    std::shared_ptr<HttpTransport> transport;  // null: libcurl, made on first use
    std::thread queueThread;
    // True from the moment the worker pops a job until that job's completion is posted.
    bool queueBusy = false;
    bool stopping = false;
    bool synchronous = false;
    std::vector<Immediate> immediates;
    int runningImmediates = 0;
    // Counting starts at 1, so the 0 of a default Job is not the id of a sent request.
    RequestId nextId = 1;

    // Needs the lock held. It copies the tag, so it must run before the request is moved into a
    // job.
    RequestId admit(const HttpRequest& request) {
        const RequestId id = nextId++;
        live.insert(id);
        tags[id] = request.tag;
        return id;
    }

    // Needs the lock held. The caller gets its own share, so a transfer under way keeps its
    // transport when setTransport swaps in another.
    std::shared_ptr<HttpTransport> currentTransport() {
        if (!transport) transport = std::make_shared<CurlTransport>();
        return transport;
    }

    /// On the frame thread: true once for a request that is still wanted.
    bool takeLive(RequestId id) {
        std::lock_guard lock(mutex);
        tags.erase(id);
        // erase returns 0 when a cancel came first, and the reply is then discarded.
        return live.erase(id) > 0;
    }

    void forget(RequestId id) {
        live.erase(id);
        tags.erase(id);
    }

    /// Hands the finished transfer to the frame thread. Every part of the job moves there, so that
    /// what the completion captured is destroyed on the frame thread too.
    void deliver(Job job, HttpResponse response) {
        // Posted without an owner so that the request is forgotten even when its owner has gone.
        deliverOnFrame(CompletionOwner(nullptr), [self = shared_from_this(), id = job.id, owner = std::move(job.owner),
                                                  done = std::move(job.done), response = std::move(response)] {
            const bool wanted = self->takeLive(id);
            if (wanted && owner.alive() && done) done(response);
        });
    }

    /// Checks the address and, when the client is synchronous, performs the transfer now. True when
    /// the job is finished with (its completion posted); the lock is then released.
    bool finishAtOnce(std::unique_lock<std::mutex>& lock, Job& job) {
        // A refused request takes the normal route through deliver, so it counts as pending until
        // the frame thread has handled it.
        if (!System::isWebAddress(job.request.url)) {
            lock.unlock();
            Log::warn(kTag, "refused an address that is not http or https");
            HttpResponse refused = HttpResponse::failed("only http and https addresses are fetched");
            refused.tag = job.request.tag;
            deliver(std::move(job), std::move(refused));
            return true;
        }
        // False leaves the lock held, and the caller goes on to queue or start the job under it.
        if (!synchronous) return false;
        auto chosen = currentTransport();
        lock.unlock();
        // The id never enters transferring on this path, so waitFor returns at once for it.
        HttpResponse response = performSafely(*chosen, job.request);
        deliver(std::move(job), std::move(response));
        return true;
    }

    void serveQueue() {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return stopping || !queue.empty(); });
            // Tested before the queue is touched, so shutdown ends the loop without another job
            // being started.
            if (stopping) return;
            Job job = std::move(queue.front());
            queue.pop_front();
            queueBusy = true;
            auto chosen = currentTransport();
            lock.unlock();
            // Kept aside because the job is moved away before transferring is updated.
            const RequestId id = job.id;
            HttpResponse response = performSafely(*chosen, job.request);
            // Posted before the id leaves transferring, since waitIdle and waitFor promise that a
            // finished transfer has its completion posted.
            deliver(std::move(job), std::move(response));
            lock.lock();
            queueBusy = false;
            transferring.erase(id);
            idle.notify_all();
        }
    }

    // Moves the handles out under the lock and joins them after it. finished is set at the very
    // end of a thread, so these joins are short.
    void reapFinishedImmediates() {
        std::vector<std::thread> done;
        {
            std::lock_guard lock(mutex);
            for (auto it = immediates.begin(); it != immediates.end();) {
                if (it->finished->load()) {
                    done.push_back(std::move(it->thread));
                    it = immediates.erase(it);
                } else {
                    ++it;
                }
            }
        }
        for (auto& t : done) t.join();
    }
};

Http& Http::get() {
    static Http http;
    return http;
}

Http::Http() : state_(std::make_shared<State>()) {}

// Destroying a std::thread that is still joinable would end the process, so the threads are joined
// first.
Http::~Http() {
    shutdown();
}

Http::RequestId Http::send(Node* owner, HttpRequest request, Completion done) {
    State& s = *state_;
    std::unique_lock lock(s.mutex);
    const RequestId id = s.admit(request);
    State::Job job{id, std::move(request), CompletionOwner(owner), std::move(done)};
    if (s.finishAtOnce(lock, job)) return id;
    s.transferring.insert(id);
    s.queue.push_back(std::move(job));
    // Not joinable means that no worker was started yet or that shutdown took its handle. stopping
    // must be false before the new worker gets the lock, or it would leave at once.
    if (!s.queueThread.joinable()) {
        s.stopping = false;
        s.queueThread = std::thread([state = state_] { state->serveQueue(); });
    }
    s.wake.notify_one();
    return id;
}

Http::RequestId Http::sendImmediate(Node* owner, HttpRequest request, Completion done) {
    State& s = *state_;
    // Joins the threads that ended since the last call, so that their handles don't pile up.
    s.reapFinishedImmediates();
    std::unique_lock lock(s.mutex);
    const RequestId id = s.admit(request);
    State::Job job{id, std::move(request), CompletionOwner(owner), std::move(done)};
    if (s.finishAtOnce(lock, job)) return id;
    auto finished = std::make_shared<std::atomic<bool>>(false);
    ++s.runningImmediates;
    s.transferring.insert(id);
    // The transport is chosen here, on the sending thread and under the lock. The new thread needs
    // that lock to report its end, so its entry is in immediates before finished can become true.
    std::thread thread([state = state_, id, chosen = s.currentTransport(), job = std::move(job), finished]() mutable {
        HttpResponse response = performSafely(*chosen, job.request);
        state->deliver(std::move(job), std::move(response));
        std::lock_guard done(state->mutex);
        --state->runningImmediates;
        state->transferring.erase(id);
        finished->store(true);
        state->idle.notify_all();
    });
    s.immediates.push_back({std::move(thread), std::move(finished)});
    return id;
}

void Http::cancel(RequestId id) {
    std::deque<State::Job> dropped;  // destroyed off the lock
    // Locals die in reverse order, so this lock is released before dropped destroys the job and
    // what its completion captured.
    std::lock_guard lock(state_->mutex);
    auto& queue = state_->queue;
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        if (it->id == id) {
            dropped.push_back(std::move(*it));
            queue.erase(it);
            state_->transferring.erase(id);
            state_->idle.notify_all();
            break;
        }
    }
    state_->forget(id);
}

// Collects the ids first and cancels them after the lock is gone, because cancel takes the same
// lock and changes tags. A request sent in between is not cancelled.
void Http::cancelTag(std::string_view tag) {
    std::vector<RequestId> ids;
    {
        std::lock_guard lock(state_->mutex);
        for (const auto& [id, t] : state_->tags)
            if (t == tag) ids.push_back(id);
    }
    for (RequestId id : ids) cancel(id);
}

void Http::cancelAll() {
    std::deque<State::Job> dropped;
    std::lock_guard lock(state_->mutex);
    dropped.swap(state_->queue);
    // Only queued ids are removed. Running ones stay until their threads remove them, so waitIdle
    // still waits for those transfers.
    for (const auto& job : dropped) state_->transferring.erase(job.id);
    state_->live.clear();
    state_->tags.clear();
    state_->idle.notify_all();
}

void Http::setTransport(std::shared_ptr<HttpTransport> transport) {
    std::lock_guard lock(state_->mutex);
    state_->transport = std::move(transport);
}

void Http::setSynchronous(bool on) {
    std::lock_guard lock(state_->mutex);
    state_->synchronous = on;
}

// Can be above 0 after waitIdle, since a posted completion counts until the frame thread takes it.
std::size_t Http::pending() const {
    std::lock_guard lock(state_->mutex);
    return state_->live.size();
}

void Http::waitIdle() {
    State& s = *state_;
    {
        std::unique_lock lock(s.mutex);
        s.idle.wait(lock, [&s] { return s.transferring.empty() && !s.queueBusy && s.runningImmediates == 0; });
    }
    s.reapFinishedImmediates();
}

void Http::waitFor(RequestId id) {
    std::unique_lock lock(state_->mutex);
    // An id that is unknown, refused or already finished is not in the set, so the wait ends at
    // once.
    state_->idle.wait(lock, [&] { return !state_->transferring.count(id); });
}

void Http::shutdown() {
    State& s = *state_;
    std::deque<State::Job> dropped;
    std::thread queueThread;
    std::vector<State::Immediate> immediates;
    std::shared_ptr<HttpTransport> transport;
    {
        std::lock_guard lock(s.mutex);
        s.stopping = true;
        // Only queued requests are forgotten. A running one stays live, so its completion is still
        // posted once its transfer ends.
        for (const auto& job : s.queue) {
            s.forget(job.id);
            s.transferring.erase(job.id);
        }
        dropped.swap(s.queue);
        // Taking the handles under the lock means that a second shutdown finds nothing left to
        // join.
        queueThread = std::move(s.queueThread);
        immediates = std::move(s.immediates);
        transport = s.transport;
        s.wake.notify_all();
    }
    // Comes before the joins, which would otherwise last until each running transfer ended by
    // itself. Both happen off the lock, because the threads need it to finish.
    if (transport) transport->abortAll();
    if (queueThread.joinable()) queueThread.join();
    for (auto& immediate : immediates) immediate.thread.join();
    std::lock_guard lock(s.mutex);
    s.stopping = false;
}

}  // namespace eng
