#pragma once

// Registers in the page factory the section pages that their library provides, over the
// placeholders of those sections: the multimedia titles, the IT trainings and the portal.
void RegisterVintorLibraryPages();
