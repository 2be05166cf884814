/*
 * Holds one page number for the whole program, 0 until stored.
 */
#include "commands/CurrentList.h"

namespace {
int g_currentList = 0;
}

void StoreCurrentList(int page) { g_currentList = page; }
int CurrentList() { return g_currentList; }
