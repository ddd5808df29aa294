#pragma once

/// Flags that last as long as the game runs and are never saved.
class StaticPrefs {
public:
    /// Whether the loading overlay has faded out.
    static bool LoadingComplete();
    static void SetLoadingComplete(bool complete);
};
