#pragma once

class QWidget;

// A control that shows a right answer (the player's mode 2) takes no input but is drawn in the
// colours of an enabled one, so that the answer reads well on a projector. An edit becomes
// read-only; any other control is disabled with its disabled colours made the active ones (for
// itself and the children that take its palette).
void ShowAsReadOnlyAnswer(QWidget* Control);
// Only the colours: a disabled Control (or one disabled later) is drawn as an enabled one.
void KeepFullContrastWhenDisabled(QWidget* Control);
