#pragma once

// Fills the page factory: the placeholders, then the sections whose libraries provide their
// real page (the lessons and the media library, personal development, the multimedia titles,
// the IT trainings and the portal).
void RegisterVintorPages();
