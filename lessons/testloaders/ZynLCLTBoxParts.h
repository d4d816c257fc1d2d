#pragma once

class TZynLCCommonLessonTestItemsBox;
class TZynLCLTCommonLoader;
class TZynVRLCommonLessonTest;

// What the loaders of the kinds with an answer-variant box share.

// Fills a new box on the loader's editor in the order the boxes expect: parent (the editor),
// the editor's skin, Model, the scale, the editor (mode and palette hooks), visible, its scroll
// area, then it loads itself from Model.
void FillAnswerBox(TZynLCLTCommonLoader& Loader, TZynLCCommonLessonTestItemsBox* Box, TZynVRLCommonLessonTest* Model);
// The question above the box (LayoutTestItemParts with the model's rectangles); outside the
// constructor the box takes its own height. A box whose bounds stay lays its items out again.
void LayoutAnswerBoxTest(TZynLCLTCommonLoader& Loader, TZynLCCommonLessonTestItemsBox* Box);
