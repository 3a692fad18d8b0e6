#pragma once
// What the continue popup ("ContinuePopup") and the fail popup ("FailPopup") close with, as the
// level-play screen reads them: the popups' handlers close with exactly these types.

enum class CONTINUEPOPUP_RESULT { ADDFIVEMOVE = 0, ADDTHREEMOVE = 1, STOP = 2 };
enum class FAILPOPUP_RESULT { ADDBEAM = 0, RETRY = 1, STOP = 2 };
