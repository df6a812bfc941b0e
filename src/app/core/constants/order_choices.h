#pragma once

#include <QString>
#include <optional>
#include <vector>

// An entry of a choice list: the text shown and the value sent, none for the placeholder.
struct ChoiceEntry {
    QString label;
    std::optional<QString> value;

    friend bool operator==(const ChoiceEntry&, const ChoiceEntry&) = default;
};

// The order states, the placeholder first; "processing" is worded by the mode at the call.
std::vector<ChoiceEntry> orderStatuses();

// The order types the signed-in user may take, the placeholder first. Needs the board (throws
// pos::NotRegistered without one).
std::vector<ChoiceEntry> orderTypes();

// The label of the entry whose value is `value`; none when no entry has it.
std::optional<QString> choiceLabel(const std::vector<ChoiceEntry>& entries,
                                   const std::optional<QString>& value);
