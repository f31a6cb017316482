#pragma once

// Rates passwords against the system's password rules: the first-run screen, the user
// editor and the export dialog share one instance. The special characters counted here are
// the rule's own set, which differs from what the password box lets a user type.
#include <QObject>
#include <QRegularExpression>
#include <QString>

class PasswordStrengthChecker : public QObject {
    Q_OBJECT
public:
    // Made on first use, kept until the process ends.
    static PasswordStrengthChecker* getInstance();

    explicit PasswordStrengthChecker(QObject* parent = nullptr);
    ~PasswordStrengthChecker() override;

    // A VantoraViewerDefine::VantoraPasswordStrength value.
    Q_INVOKABLE int test(const QString& password) const;
    // The rule for passwords of exported files: 8 or more characters with a letter and a digit.
    Q_INVOKABLE bool exportPasswordTest(const QString& password) const;

    // The same character `runLength` times in a row.
    bool isRepeatedValue(const QString& text, int runLength) const;
    // `runLength` characters whose codes rise or fall by one.
    bool isConsecutiveValue(const QString& text, int runLength) const;

private:
    bool isSpecial(QChar c) const { return m_specialCharacters.contains(c); }

    QRegularExpression m_digit;
    QRegularExpression m_letter;
    QRegularExpression m_upperCase;
    QRegularExpression m_lowerCase;
    QString m_specialCharacters;
    int m_minimumLength;
    int m_longPasswordLength;
    int m_repeatRun;
    int m_consecutiveRun;
};
