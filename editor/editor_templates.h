#pragma once
// The level editor's templates and drawings: the screen "EditScene" and the pooled backdrop cell
// "DefaultBoard". The screen joins the main scene only in the authoring environment (--authoring), so
// the ready popup shows its edit button only there.

void RegisterEditorTemplates();

// One per template file.
void RegisterEditSceneTemplate();
void RegisterDefaultBoardTemplate();
void RegisterEditorSprites();
