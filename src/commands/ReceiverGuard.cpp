/*
 * Asks the questions that come before a transfer: which volume is the receiver, and whether a save
 * may go over files changed elsewhere. Both questions end in a bool that means "go on", and both
 * give true without a box when there is nothing to ask. Volumes, memory and the look at the files
 * come through the context's ReceiverLink, the boxes through its messages.
 */
#include "commands/ReceiverGuard.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>

#include "commands/CommandContext.h"
#include "receiver/ReceiverComparison.h"
#include "receiver/ReceiverLink.h"
#include "session/CommandTexts.h"
#include "session/ComparisonTexts.h"

namespace {

struct ReceiverGuardTexts {
    Q_DECLARE_TR_FUNCTIONS(ReceiverGuard)
};

}  // namespace

QString ReceiverChoiceText(const QString& root, const QString& label, qint64 bytesFree,
                           const QDateTime& lastSavedUtc) {
    // An unlabelled volume with bytesFree -1 and no save date reads "/media/x — no label — never
    // saved to by Tunebook".
    QStringList parts{QDir::cleanPath(root)};
    parts.append(label.isEmpty() ? ReceiverGuardTexts::tr("no label")
                                 : ReceiverGuardTexts::tr("label %1").arg(label));
    // A negative size leaves this part out; zero bytes free is still shown.
    if (bytesFree >= 0)
        parts.append(
            ReceiverGuardTexts::tr("%1 free").arg(QLocale().formattedDataSize(bytesFree, 0)));
    parts.append(lastSavedUtc.isValid() ? ReceiverGuardTexts::tr("Tunebook last saved to it %1")
                                              .arg(QLocale().toString(lastSavedUtc.toLocalTime(),
                                                                      QLocale::ShortFormat))
                                        : ReceiverGuardTexts::tr("never saved to by Tunebook"));
    return parts.join(QStringLiteral(" \u2014 "));
}

bool ChooseReceiverIfNeeded(CommandContext& context) {
    ReceiverLink& link = context.receiver;
    if (!link.receiverChoiceNeeded()) return true;
    const QVector<MountedVolume> receivers = link.receiverVolumes();
    ChoiceRequest request{ReceiverGuardTexts::tr("Choose the Receiver"),
                          ReceiverGuardTexts::tr("%1 volumes have the receiver's size. Which one "
                                                 "is the receiver?")
                              .arg(receivers.size()),
                          {},
                          0};
    for (const MountedVolume& volume : receivers) {
        // Stays invalid when there is no memory or nothing is recalled, which the choice text
        // words as never saved to.
        QDateTime saved;
        if (link.memory())
            if (const auto remembered = link.memory()->recall(link.receiverKey(volume)))
                saved = remembered->savedUtc;
        request.choices.append(
            ReceiverChoiceText(volume.rootPath, link.volumes().identity(volume.rootPath).label,
                               link.volumes().bytesAvailable(volume.rootPath), saved));
    }
    const std::optional<int> chosen = context.messages.choose(request);
    // The choices were added in the order of receivers, so the answer indexes both. It is checked
    // before use, and a cancelled or out-of-range answer chooses no volume.
    if (!chosen || *chosen < 0 || *chosen >= receivers.size()) return false;
    link.chooseReceiver(receivers[*chosen].rootPath);
    return true;
}

MessageRequest ComparisonRequest(std::shared_ptr<const ReceiverComparison> comparison,
                                 MessageButtons buttons, const QString& yesCaption,
                                 const QString& noCaption) {
    // Title and text are read from the comparison here, before the pointer is moved into the
    // request below.
    MessageRequest request{
        ComparisonTexts::title(*comparison),
        comparison->failure
            ? ComparisonTexts::unreadable(comparison->failure->path, comparison->failure->reason)
            : ComparisonTexts::headline(*comparison),
        buttons, yesCaption, noCaption};
    // A comparison that could not be made is a plain box with the same question.
    if (!comparison->failure) request.comparison = std::move(comparison);
    request.cancelIsDefault = true;
    return request;
}

bool SaveMayOverwrite(CommandContext& context) {
    ReceiverLink& link = context.receiver;
    // Without a memory nothing is known, and the save is as it always was.
    if (!link.memory()) return true;
    // One look serves both the test and the comparison, so the box describes the same state that
    // was found changed.
    const ReceiverLook look = link.lookAtReceiver();
    if (!look.changedElsewhere()) return true;
    auto comparison =
        std::make_shared<ReceiverComparison>(CompareWithReceiver(context.book, look, link.files()));
    const MessageRequest request = ComparisonRequest(
        std::move(comparison), MessageButtons::OkCancel, ReceiverGuardTexts::tr("Save &Anyway"));
    // Any answer other than Ok holds the save back.
    return context.messages.present(request) == MessageAnswer::Ok;
}
