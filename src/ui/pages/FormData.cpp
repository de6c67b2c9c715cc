#include "ui/pages/FormData.h"

#include "ui/pages/InputPages.h"

void FormToData(InputPages&) {
  // Groups 1 to 10 in order, then the drawing offset step. The pages add
  // their groups here.
}

void DataToForm(InputPages& pages) {
  // Groups 1 to 10 in order, then the limit-state bar choices. The pages add
  // their groups here.
  pages.UpdateCommandState();
}
