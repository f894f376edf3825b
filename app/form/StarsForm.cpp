// The window's methods of the star catalogue: forwards to the panel of
// stars/form/.

#include "app/form/TForm1.h"

void TForm1::CreateStarsPanel() {
    Stars = std::make_unique<StarsPanel>(StarsControls{ComboBoxAsterism}, Shared.Stars,
                                         StarsHooks{[this](const QString& t) { ShowStatus(t); }});
}
void TForm1::LoadStarsAndConstellations() {
    Stars->LoadStarsAndConstellations();
}
void TForm1::FreeStars() {
    Stars->FreeStars();
}
void TForm1::FreeConstellations() {
    Stars->FreeConstellations();
}
