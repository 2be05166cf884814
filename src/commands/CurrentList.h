#pragma once

// The page on view, kept for the add dialog (store on every change of page).
void StoreCurrentList(int page);
int CurrentList();
