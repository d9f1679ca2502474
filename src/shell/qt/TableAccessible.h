#pragma once

// The table for a screen reader: the table widget as an accessible object
// whose children are the places (free cells, foundations, columns), the
// cards in each column and the two jokers, named in words (shell/
// SpokenNames.h). The keyboard's cursor is the focused child: each move of
// it sends a focus event, so a screen reader reads the new place. What an
// input did is said by the table's last child, a notification whose name
// is the sentence, shown anew with each one (TableSpeech.h).

#include "table/Place.h"

class QAccessibleInterface;
class QString;

namespace quorvel {

class TableWidget;

// Lets Qt make the table's accessible object; once, before the window shows.
void InstallTableAccessibility();

// The objects the speech tells a screen reader of, each made anew under an
// id no reader has seen before it is told of them; null while the table has
// no accessible object. The object each replaces keeps answering for a
// while after, for a reader that lags behind the events.
// The column card, or the place when card is 0, where the cursor stands.
QAccessibleInterface* RenewedPart(TableWidget& table, Place place, int card);
// The table's own object, and every part of it, made anew on the next
// question: the table once a reader has met it (TableAccessible.cpp).
void RenewTable(TableWidget& table);
// The notification whose name is the sentence.
QAccessibleInterface* RenewedNotification(TableWidget& table, const QString& sentence);

} // namespace quorvel
