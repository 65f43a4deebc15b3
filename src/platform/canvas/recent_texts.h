#pragma once

#include "printed_text.h"

#include <QPoint>
#include <QRect>

#include <algorithm>
#include <array>
#include <optional>

// The texts last printed at a few places, with what is known of where their ink
// lies: the position readout and the variable list print the same texts at the same
// places again and again, and finding a text among the kept ones hashes all of it.
class RecentTexts {
public:
    // What was known of the ink of the text when it was last printed at `at` (a
    // rectangle on its image, or nothing when it was not known to lie anywhere
    // short of the image's edge); no answer when another text was printed there since.
    const std::optional<QRect> *find(const QPoint &at, const TextKey &key) const
    {
        for (const Recent &recent : recent_)
            if (recent.at == at && recent.key == key)
                return &recent.ink;
        return nullptr;
    }

    // Notes the text as the one printed at `at` last, in place of the one before there
    // or else of the place noted longest ago; gives the ink as noted.
    const std::optional<QRect> &note(const QPoint &at, const TextKey &key, const std::optional<QRect> &ink)
    {
        Recent *slot = std::find_if(recent_.begin(), recent_.end(), [&](const Recent &recent) { return recent.at == at; });
        if (slot == recent_.end()) {
            slot = &recent_[next_];
            next_ = (next_ + 1) % recent_.size();
        }
        *slot = {at, key, ink};
        return slot->ink;
    }

private:
    struct Recent {
        QPoint at{-1, -1};
        TextKey key;
        std::optional<QRect> ink;
    };

    std::array<Recent, 8> recent_;
    std::size_t next_ = 0;
};
