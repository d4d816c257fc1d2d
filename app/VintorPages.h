#pragma once

// Fills the page factory: the placeholders, then the sections whose libraries provide their
// real page (personal development).
void RegisterVintorPages();
