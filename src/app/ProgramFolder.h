#pragma once

#include <QString>

// The folder of the working copies: the executable's folder, so a copy of the
// program placed anywhere keeps its lists beside itself. When that folder
// cannot be written (an installed program in /usr/bin), the per-user data
// folder is used instead, created if missing, so the lists still persist.
QString ResolveProgramFolder();
