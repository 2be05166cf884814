#pragma once

class CommandContext;
struct ScheduleChoice;
struct ScheduleChoiceTaken;
enum class ScheduleChoiceKind;

// What the schedule window chose, added to or put in place of a list.
class ScheduleChoiceCommands {
public:
    explicit ScheduleChoiceCommands(CommandContext& context) : m_context(context) {}

    // Adds the chosen records after the rows of the choice's list, or makes
    // them its rows, as one undo step, ends with the total and returns what
    // it did for the schedule window to say (ScheduleChoiceText). Adding
    // shows the limit message when the list could not take them all; a
    // Replace whose choice has no records keeps the list. For the AM list the
    // AM range message tells of entries outside the AM ranges.
    ScheduleChoiceTaken takeScheduleChoice(const ScheduleChoice& choice, ScheduleChoiceKind kind);

private:
    void showScheduleChoiceBoxes(const ScheduleChoice& choice, bool cut);

    CommandContext& m_context;
};
