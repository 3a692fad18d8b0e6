#pragma once
// The languages the string tables hold; MAX_LOCALE also means that none has been chosen yet.

enum class LocaleType { EN = 0, SE = 1, DK = 2, NO = 3, DE = 4, MAX_LOCALE = 5 };
