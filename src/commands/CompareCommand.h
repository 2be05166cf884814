#pragma once

class CommandContext;
class ReceiverCommands;

// File > Compare With Receiver…: reads the receiver's lists as Load From
// Receiver reads them, changes nothing, and shows them against the window's;
// from there the listener may save to the receiver or load from it.
class CompareCommand {
public:
    CompareCommand(CommandContext& context, ReceiverCommands& transfers)
        : m_context(context), m_transfers(transfers) {}

    void compareWithReceiver();

private:
    CommandContext& m_context;
    ReceiverCommands& m_transfers;
};
