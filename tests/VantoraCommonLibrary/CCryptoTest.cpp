#include "CCrypto.h"

#include "PeerProcess.h"
#include "TestPaths.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <string>

namespace {

using Vantora::Library::CCrypto;

void WriteBytes(const std::string& path, const QByteArray& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.constData(), bytes.size());
}

int RunShell(const std::string& script) { return std::system(("bash -c '" + script + "'").c_str()); }

TEST(CCrypto, CipherLengthIsNextWholeBlock) {
    const std::pair<int, int> table[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {17, 32}, {100, 112}};
    CCrypto crypto;
    ASSERT_EQ(crypto.Init(QStringLiteral("length-check")), 0);
    for (const auto& [plain, cipher] : table) {
        const std::string input(static_cast<std::size_t>(plain), 'x');
        int length = plain;
        std::unique_ptr<char[]> out(crypto.Encrypt(input.data(), &length));
        ASSERT_NE(out, nullptr);
        EXPECT_EQ(length, cipher) << "plain length " << plain;

        std::unique_ptr<char[]> back(crypto.Decrypt(out.get(), &length));
        ASSERT_NE(back, nullptr);
        ASSERT_EQ(length, plain);
        EXPECT_EQ(std::string(back.get(), static_cast<std::size_t>(length)), input);
        // The plain text is followed by zero bytes up to input length + 128.
        for (int i = plain; i < cipher + 128; ++i) {
            ASSERT_EQ(back[static_cast<std::size_t>(i)], '\0') << "byte " << i;
        }
    }
}

TEST(CCrypto, TextRoundTripsAndEqualPhrasesGiveEqualBytes) {
    const QString texts[] = {QString(), QStringLiteral("admin"), QStringLiteral("Grüße, 日本語 🙂"),
                             QString(40, QChar('p'))};
    CCrypto a;
    CCrypto b;
    ASSERT_EQ(a.Init(QStringLiteral("Installation key 01234567")), 0);
    ASSERT_EQ(b.Init(QStringLiteral("Installation key 01234567")), 0);
    for (const QString& text : texts) {
        const QByteArray cipher = a.Encrypt(text);
        EXPECT_EQ(cipher.size() % 16, 0);
        EXPECT_EQ(cipher, a.Encrypt(text)) << "each call restarts from the derived IV";
        EXPECT_EQ(cipher, b.Encrypt(text));
        EXPECT_EQ(b.Decrypt(cipher), text);
    }
}

TEST(CCrypto, LastCharacterOfPassPhraseDoesNotChangeTheKey) {
    const struct {
        const char* first;
        const char* second;
        bool sameKey;
    } table[] = {
        {"abcdefgX", "abcdefgY", true},
        {"abcdefgX", "abcdefhX", false},
        {"abcdefgX", "abcdefgXY", false},  // length is part of the material
        {"A", "B", true},
    };
    for (const auto& row : table) {
        CCrypto one;
        CCrypto two;
        ASSERT_EQ(one.Init(QString::fromUtf8(row.first)), 0);
        ASSERT_EQ(two.Init(QString::fromUtf8(row.second)), 0);
        EXPECT_EQ(one.Encrypt(QStringLiteral("secret")) == two.Encrypt(QStringLiteral("secret")), row.sameKey)
            << row.first << " / " << row.second;
    }
}

TEST(CCrypto, SecondInitReplacesTheKey) {
    CCrypto crypto;
    ASSERT_EQ(crypto.Init(QStringLiteral("first phrase")), 0);
    const QByteArray before = crypto.Encrypt(QStringLiteral("stored password"));
    ASSERT_EQ(crypto.Init(QStringLiteral("other phrase")), 0);
    EXPECT_NE(crypto.Encrypt(QStringLiteral("stored password")), before);
    EXPECT_NE(crypto.Decrypt(before), QStringLiteral("stored password"));

    CCrypto earlier;
    ASSERT_EQ(earlier.Init(QStringLiteral("first phrase")), 0);
    EXPECT_EQ(earlier.Decrypt(before), QStringLiteral("stored password"));
}

// A wrong key or damaged data is an error, never garbage: no plain text comes back.
TEST(CCrypto, WrongKeyOrDamagedDataIsAnError) {
    CCrypto writer;
    ASSERT_EQ(writer.Init(QStringLiteral("writer phrase")), 0);
    const QString text = QStringLiteral("a password longer than one block");
    const QByteArray cipher = writer.Encrypt(text);
    ASSERT_EQ(cipher.size(), 48);

    // Many wrong keys: each one fails, whatever its last block happens to hold.
    for (int i = 0; i < 200; ++i) {
        CCrypto reader;
        ASSERT_EQ(reader.Init(QStringLiteral("reader phrase %1").arg(i)), 0);
        EXPECT_TRUE(reader.Decrypt(cipher).isEmpty()) << i;
    }
    CCrypto reader;
    ASSERT_EQ(reader.Init(QStringLiteral("reader phrase")), 0);
    int length = cipher.size();
    std::unique_ptr<char[]> out(reader.Decrypt(cipher.constData(), &length));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(length, 0);

    // A truncated cipher text fails the padding check.
    const QByteArray cut = cipher.left(40);
    length = cut.size();
    out.reset(writer.Decrypt(cut.constData(), &length));
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(length, 0);

    // Nothing stored reads as nothing, and the instance stays usable afterwards.
    EXPECT_TRUE(writer.Decrypt(QByteArray()).isEmpty());
    EXPECT_EQ(writer.Decrypt(cipher), text);
}

TEST(CCrypto, UseBeforeInitGivesNothing) {
    CCrypto crypto;
    int length = 5;
    EXPECT_EQ(crypto.Encrypt("hello", &length), nullptr);
    EXPECT_EQ(length, 0);
    EXPECT_TRUE(crypto.Encrypt(QStringLiteral("hello")).isEmpty());
    EXPECT_TRUE(crypto.Decrypt(QByteArray(16, 'x')).isEmpty());

    ASSERT_EQ(crypto.Init(QStringLiteral("key")), 0);
    length = -1;
    EXPECT_EQ(crypto.Encrypt("hello", &length), nullptr);
    EXPECT_EQ(crypto.Init(nullptr, 4), -1);
    EXPECT_FALSE(crypto.IsInitialized());
}

// The openssl command line derives key and IV on its own (SHA-1 rounds over material and
// salt, as EVP_BytesToKey does) and encrypts; its bytes must equal ours, and it must
// decrypt ours. This pins the derivation, the key-material rule and the salt, on which
// every stored password depends.
TEST(CCrypto, MatchesOpensslCommandLine) {
    VANTORA_REQUIRE_PROGRAM("openssl", "openssl");
    const struct {
        const char* passPhrase;
        QByteArray material;  // what the pass phrase must turn into
    } table[] = {
        {"Secret!", QByteArray("Secret\0", 7)},
        {"A\xC3\xA9" "1", QByteArray("A\xC3\0", 3)},  // 3 UTF-16 units: first 2 UTF-8 bytes, then 0
    };
    // The salt: the words 0x4E2A17C5 and 0x9B03D86F, each little-endian.
    const QByteArray salt = QByteArray::fromHex("c5172a4e6fd8039b");
    const QString plain = QStringLiteral("camera password ünïcode 1234567890");

    Vantora::Test::TempDir dir;
    for (const auto& row : table) {
        CCrypto crypto;
        ASSERT_EQ(crypto.Init(QString::fromUtf8(row.passPhrase)), 0);
        const QByteArray ours = crypto.Encrypt(plain);

        WriteBytes(dir.file("material"), row.material);
        WriteBytes(dir.file("salt"), salt);
        WriteBytes(dir.file("plain"), plain.toUtf8());
        WriteBytes(dir.file("ours"), ours);
        const std::string script =
            "set -e; cd " + dir.path() +
            "; rounds() { for i in 1 2 3 4 5; do openssl dgst -sha1 -binary < x > y; mv y x; done; };"
            " cat material salt > x; rounds; mv x d1;"
            " cat d1 material salt > x; rounds; mv x d2;"
            " cat d2 material salt > x; rounds; mv x d3;"
            " cat d1 d2 d3 > kiv;"
            " key=$(head -c 32 kiv | od -An -tx1 | tr -d \" \\n\");"
            " iv=$(tail -c +33 kiv | head -c 16 | od -An -tx1 | tr -d \" \\n\");"
            " openssl enc -aes-256-cbc -K $key -iv $iv -in plain -out theirs;"
            " openssl enc -d -aes-256-cbc -K $key -iv $iv -in ours -out back";
        ASSERT_EQ(RunShell(script), 0) << row.passPhrase;
        EXPECT_EQ(QByteArray::fromStdString(Vantora::Test::ReadFile(dir.file("theirs"))), ours) << row.passPhrase;
        EXPECT_EQ(QByteArray::fromStdString(Vantora::Test::ReadFile(dir.file("back"))), plain.toUtf8())
            << row.passPhrase;
    }
}

} // namespace
