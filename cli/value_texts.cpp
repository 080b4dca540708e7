/*
 * Makes the texts of a record's numbers, formatting a value only when its bits are not found among
 * those kept earlier.
 */
#include "cli/value_texts.h"

#include "cli/repeated_values.h"

void MakeValueTexts(std::vector<TNumberText>& texts, const std::vector<TPublishedValue>& values,
                    char mark) {
    texts.clear();
    texts.reserve(values.size()); // no text moves while the earlier ones are copied
    TRepeatedValues<std::size_t> made;
    for (const TPublishedValue& published : values) {
        // Comparing bits keeps 0.0 and -0.0 apart and lets a NaN match itself.
        const auto bits = BitCast<std::uint64_t>(published.value);
        TRepeatedValues<std::size_t>::TSlot& slot = made.SlotFor(bits);
        if (slot.Holds(bits)) {
            texts.push_back(texts[slot.place]);
        } else {
            // Taken before the append, the size is the new text's index.
            slot.Keep(bits, texts.size());
            texts.emplace_back(published.value, mark);
        }
    }
}
