#pragma once

#include <QHash>
#include <QString>

// Results kept by their text (or another key), so that work done for a text is not
// done again. When the store is full, the results not asked for again since the
// last time it was full make room; the ones that recur stay.
template <typename Result, typename Key = QString>
class KeptResults {
public:
    explicit KeptResults(qsizetype limit) : limit_(limit) {}

    // The result kept for `key`, or nothing.
    const Result *find(const Key &key)
    {
        const auto kept = entries_.find(key);
        if (kept == entries_.end())
            return nullptr;
        kept->recurs = true;
        return &kept->result;
    }

    const Result &keep(const Key &key, const Result &result)
    {
        if (entries_.size() >= limit_)
            makeRoom();
        return entries_.insert(key, Entry{result, false})->result;
    }

    qsizetype size() const { return entries_.size(); }

private:
    struct Entry {
        Result result;
        bool recurs;
    };

    void makeRoom()
    {
        entries_.removeIf([](const auto &entry) { return !entry.value().recurs; });
        if (entries_.size() >= limit_ / 2)
            entries_.clear();
        for (Entry &entry : entries_)
            entry.recurs = false;
    }

    QHash<Key, Entry> entries_;
    qsizetype limit_;
};
