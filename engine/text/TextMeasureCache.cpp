/*
 * Keeps the results of laying out texts in one process-wide cache that drops the least recently
 * used entry first. A key is built from the runs and the frame, then looked up or stored under
 * that key. Lookups hand out copies, so a later eviction cannot disturb a caller.
 */
#include <list>
#include <string_view>
#include <unordered_map>

#include "engine/text/TextShaped.h"

namespace eng::text_detail {
namespace {

constexpr std::size_t kCacheEntries = 4096;
// 16 MiB over 4096 entries is 4096 bytes each, so this limit is reached first only when keys
// average more than that.
constexpr std::size_t kCacheKeyBytes = 16u << 20;

// Copies the bytes of value as they lie in memory. T must be trivially copyable and free of
// padding, or equal values could give different keys.
template <class T>
void appendRaw(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

class MeasureCache {
public:
    const Measured* find(const std::string& key, bool counted = true) {
        auto it = index_.find(key);
        if (it == index_.end()) {
            misses += counted ? 1 : 0;
            return nullptr;
        }
        hits += counted ? 1 : 0;
        // Moving the node to the front marks it as newest. Splicing copies nothing and keeps the
        // iterator in index_ valid.
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->second;
    }
    void put(std::string key, const Measured& m) {
        if (auto it = index_.find(key); it != index_.end()) {
            it->second->second = m;
            order_.splice(order_.begin(), order_, it->second);
            return;
        }
        keyBytes_ += key.size();
        order_.emplace_front(std::move(key), m);
        index_[order_.front().first] = order_.begin();
        // The newest entry stays even if its key alone exceeds the byte limit.
        while (order_.size() > kCacheEntries || (keyBytes_ > kCacheKeyBytes && order_.size() > 1)) {
            keyBytes_ -= order_.back().first.size();
            // The index goes first: its string_view points into the key that pop_back destroys.
            index_.erase(order_.back().first);
            order_.pop_back();
        }
    }
    void clear() {
        index_.clear();
        order_.clear();
        keyBytes_ = 0;
    }
    // Not reset by clear(), so they count over the whole run.
    std::size_t hits = 0, misses = 0;

private:
    using Entry = std::pair<std::string, Measured>;
    std::list<Entry> order_;
    // The views refer to strings inside order_'s nodes, which never move while they are in the
    // list.
    std::unordered_map<std::string_view, std::list<Entry>::iterator> index_;
    std::size_t keyBytes_ = 0;
};

MeasureCache& measureCache() {
    static MeasureCache cache;
    return cache;
}

}  // namespace

std::string measureKey(const std::vector<TextRun>& runs, const TextFrame& frame) {
    std::string key;
    for (const auto& run : runs) {
        // The length before each string keeps neighbours apart: without it, text "ab" with font
        // "c" would read the same as "a" with "bc".
        appendRaw(key, run.text.size());
        key += run.text;
        appendRaw(key, run.style.font.size());
        key += run.style.font;
        appendRaw(key, run.style.size);
        appendRaw(key, run.style.bold);
        appendRaw(key, run.style.italic);
        appendRaw(key, run.style.lineHeight);
        appendRaw(key, run.object);
    }
    appendRaw(key, frame.box);
    appendRaw(key, frame.h);
    appendRaw(key, frame.v);
    appendRaw(key, frame.overflow);
    appendRaw(key, frame.maxLines);
    appendRaw(key, frame.breakInsideWords);
    return key;
}

std::optional<Measured> findMeasured(const std::string& key) {
    if (const Measured* hit = measureCache().find(key)) return *hit;
    return std::nullopt;
}

std::optional<Measured> peekMeasured(const std::string& key) {
    if (const Measured* hit = measureCache().find(key, false)) return *hit;
    return std::nullopt;
}

void rememberMeasured(std::string key, const Measured& measured) {
    measureCache().put(std::move(key), measured);
}

std::size_t measureHits() {
    return measureCache().hits;
}
std::size_t measureMisses() {
    return measureCache().misses;
}
void forgetMeasured() {
    measureCache().clear();
}

}  // namespace eng::text_detail

namespace eng {

std::size_t TextLayout::cacheHits() {
    return text_detail::measureHits();
}
std::size_t TextLayout::cacheMisses() {
    return text_detail::measureMisses();
}
void TextLayout::clearCache() {
    text_detail::forgetMeasured();
}

}  // namespace eng
