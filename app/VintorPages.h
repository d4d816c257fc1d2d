#pragma once

// Fills the page factory: the placeholders, then the sections whose libraries provide their
// real page (personal development, the multimedia titles, the IT trainings and the portal).
void RegisterVintorPages();
