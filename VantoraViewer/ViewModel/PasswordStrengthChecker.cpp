/*
 * Grades a password through a fixed chain of checks in which the first rule that fails decides the
 * result. The patterns, the special set and the limits are set in the constructor and only read
 * afterwards, so no call affects the next. The chain runs from empty and too short, through the
 * mix of character kinds, to runs of equal and of neighbouring characters. Passwords for exported
 * files take a separate, shorter test.
 */
#include "PasswordStrengthChecker.h"

#include "VantoraViewerDefine.h"

using Strength = VantoraViewerDefine::VantoraPasswordStrength;

PasswordStrengthChecker* PasswordStrengthChecker::getInstance() {
    static PasswordStrengthChecker instance;
    return &instance;
}

PasswordStrengthChecker::PasswordStrengthChecker(QObject* parent)
    : QObject(parent),
      m_digit(QStringLiteral("[0-9]+")),
      m_letter(QStringLiteral("[a-zA-Z]+")),
      m_upperCase(QStringLiteral("[A-Z]+")),
      m_lowerCase(QStringLiteral("[a-z]+")),
      // 31 characters: no backslash, no blank.
      m_specialCharacters(QStringLiteral("~!@#$%^&*()_+-=,./;'[]<>?:{}|`\"")),
      m_minimumLength(8),
      m_longPasswordLength(10),
      m_repeatRun(4),
      m_consecutiveRun(4) {}

PasswordStrengthChecker::~PasswordStrengthChecker() = default;

int PasswordStrengthChecker::test(const QString& password) const {
    if (password.isEmpty()) {
        return Strength::Blank;
    }
    if (password.size() < m_minimumLength) {
        return Strength::LengthUnderEight;
    }
    bool special = false;
    for (const QChar c : password) {
        special = special || isSpecial(c);
    }
    // The patterns are not anchored, so one matching character anywhere earns its kind, once. A
    // blank, a backslash or a letter outside A to Z earns none.
    const int kinds = (m_upperCase.match(password).hasMatch() ? 1 : 0) + (m_lowerCase.match(password).hasMatch() ? 1 : 0) +
                      (m_digit.match(password).hasMatch() ? 1 : 0) + (special ? 1 : 0);
    if (password.size() >= m_longPasswordLength && kinds < 2) {
        return Strength::NoNumbers;
    }
    // Below 10 characters three kinds are needed, from 10 on two are enough: "passw0rd" (8
    // characters, two kinds) stops here, "passw0rd12" (10, two kinds) goes on to Success.
    if (password.size() < m_longPasswordLength && kinds < 3) {
        return Strength::LengthUnderTenAndNoSymbols;
    }
    if (isRepeatedValue(password, m_repeatRun)) {
        return Strength::RepeatedValue;
    }
    if (isConsecutiveValue(password, m_consecutiveRun)) {
        return Strength::ConsecutiveValue;
    }
    return Strength::Success;
}

bool PasswordStrengthChecker::exportPasswordTest(const QString& password) const {
    // Kinds and runs play no part here: "aaaaaaa1" passes.
    return !password.isEmpty() && password.size() >= m_minimumLength && m_letter.match(password).hasMatch() &&
           m_digit.match(password).hasMatch();
}

bool PasswordStrengthChecker::isRepeatedValue(const QString& text, int runLength) const {
    if (runLength <= 0 || text.size() < runLength) {
        return false;
    }
    int run = 1;
    for (int i = 1; i < text.size(); ++i) {
        // A change of character restarts the count at 1: with runLength 4, "aab1111" counts 2, 1,
        // 1, 2, 3, 4 and returns true at its last character.
        run = text[i] == text[i - 1] ? run + 1 : 1;
        if (run >= runLength) {
            return true;
        }
    }
    // With runLength 1 only a one-character text gets here, as the loop had nothing to compare.
    return runLength == 1;
}

bool PasswordStrengthChecker::isConsecutiveValue(const QString& text, int runLength) const {
    const int size = text.size();
    if (text.isEmpty() || runLength <= 0 || size < runLength) {
        return false;
    }
    // Rising: each character but the window's last is not special and is one below the next.
    for (int start = 0; start + runLength <= size; ++start) {
        bool counts = true;
        for (int j = start; j < start + runLength - 1 && counts; ++j) {
            // With runLength 4, "x1234" fails at start 0 and passes at start 1. The codes of
            // "()*+" rise too, but its first character is special.
            counts = !isSpecial(text[j]) && text[j + 1].unicode() == text[j].unicode() + 1;
        }
        if (counts) {
            return true;
        }
    }
    // Falling, read from the window's end leftwards: each character but the window's first is
    // not special and is one below the character to its left.
    for (int end = size - 1; end >= runLength - 1; --end) {
        bool counts = true;
        for (int j = end; j > end - runLength + 1 && counts; --j) {
            counts = !isSpecial(text[j]) && text[j - 1].unicode() == text[j].unicode() + 1;
        }
        if (counts) {
            return true;
        }
    }
    return false;
}
