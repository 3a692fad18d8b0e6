#pragma once
// The scene layer's types in the type registry: the widgets a test driver may read by name.

void RegisterSceneTypes();
