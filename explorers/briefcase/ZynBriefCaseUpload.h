#pragma once

class TBriefCaseTree;

// Uploads files the user picks into the tree's current folder.
void UploadFilesToBriefCaseFolder(TBriefCaseTree* Tree);
