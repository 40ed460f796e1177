#pragma once

// A drop-down list that is not editable, named for a screen reader by its label (its accessible
// name) and read with its choice as the value. Qt's own interface names such a box by its current
// entry on Linux, where the label would reach the reader only through a relation, after the
// entry. Boxes without an accessible name keep Qt's interface.

void nameListBoxesByTheirLabels();
