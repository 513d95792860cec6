#pragma once
// What other 5 ze 40 windows use of the game window's clipboard: one typed row, rows of a list,
// the deletion of the selected row and the full-clipboard message. The grid changes only; the
// caller stores it with StoreClipboardZ (the window's PRSR) afterwards.
#include "common/ClipboardStore.h"

#include <array>
#include <cstdint>

class Progress;

/// One row of count numbers, sorted, appended or replacing the selected row; false (beep, or the
/// full message) when it was not put in.
bool AppendToClipboardZ(const std::array<uint8_t, 10>& numbers, int count, bool replaceSelected = false);
/// Rows of a list: after asking whether to overwrite a clipboard that holds rows, or after the rows
/// shown, cut at the capacity; the clipboard tab becomes the page shown. Returns the rows put in,
/// or -1 when the user cancelled or the game window is not open.
int InsertRowsIntoClipboardZ(const ClipboardRows& rows, Progress* progress = nullptr);
/// Deletes the selected row of the clipboard grid.
void DeleteClipboardRowZ();
/// "Schránka je již plná. Nelze vložit další čísla !!!" with an OK button.
void ShowClipboardFullMessageZ();
/// Stores the grid as the clipboard's new current version.
void StoreClipboardZ();
