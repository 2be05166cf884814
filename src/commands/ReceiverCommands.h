#pragma once

#include <optional>

#include "commands/ReceiverInStep.h"

class CommandContext;

// Load From Receiver and Save To Receiver, and whether the lists are still
// what the last of them moved.
class ReceiverCommands {
public:
    explicit ReceiverCommands(CommandContext& context) : m_context(context) {}

    void loadFromReceiver();
    // A save that got through says where and what it wrote, as a note. A
    // receiver changed elsewhere since it was last read or written is shown
    // first, unless the listener has just seen the comparison.
    void saveToReceiver(bool askIfChangedElsewhere = true);

    // Whether the lists are what the receiver was last given or gave in this
    // run; none before the first load or save (ReceiverInStep).
    std::optional<bool> sameAsReceiver() const;
    // Whether that load or save was a load.
    bool lastFromReceiver() const { return m_inStep.lastWasLoad(); }

private:
    CommandContext& m_context;
    ReceiverInStep m_inStep;
};
