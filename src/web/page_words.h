// The page's own words (its labels, the key buttons, the end, the notices
// of the positions' store) in the current edition, handed to the page once
// the edition is chosen.
#pragma once

// Hands the page every page text with its translation in this edition.
void SendPageWords();
