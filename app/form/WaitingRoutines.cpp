// Routines the shell calls that their subsystems have not built yet. Each does
// nothing but report its name to the test seam. A subsystem that builds one
// deletes its line here and defines it in its own form/ folder.

#include "app/form/TForm1.h"

#define KVL_WAITING(name)                                                                          \
    if (TForm1::WaitingHook)                                                                       \
    TForm1::WaitingHook(name)

// tour, links, help, layout
void TForm1::Screenshot() {
    KVL_WAITING("Screenshot");
}
void TForm1::ScreenshotClean() {
    KVL_WAITING("ScreenshotClean");
}
void TForm1::Image24DblClick(QObject*) {
    KVL_WAITING("Image24DblClick");
}
void TForm1::TourStep() {
    KVL_WAITING("TourStep");
}
