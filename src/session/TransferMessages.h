#pragma once

#include <QString>

#include "receiver/TransferOutcome.h"

// The box text for a transfer that did not get through; empty when it did.
QString TransferMessageText(const TransferOutcome& outcome);
