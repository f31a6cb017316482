/*
 * Fixes the number and text of the error codes and how a response turns its code into success or
 * failure. Numbers outside the known range are cast to the enum on purpose, to show that they get
 * a fallback text and still count as failures.
 */
#include "ErrorCode.h"
#include "ServiceRecords.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

using Vantora::ErrorCode;
using Vantora::responseErrorText;

TEST(ErrorCode, EveryCodeHasItsFixedText) {
    struct Case {
        std::int32_t code;
        const char* text;
    };
    // Codes 9 and 21 have the same text as the fallback, so the text alone can't tell them from an
    // unknown code. Taken as unsigned, -1 becomes 4294967295, which is far above the last code,
    // 31.
    const Case cases[] = {
        {0, "Success"},
        {1, "Moved Permanently"},
        {2, "Invalid request"},
        {3, "No response"},
        {4, "Authentication failed"},
        {5, "Network error"},
        {6, "Not support device"},
        {7, "Account Blocked"},
        {8, "Management database Error"},
        {9, "Unrecognized error"},
        {10, "Strong Password is required"},
        {11, "User Full"},
        {12, "Permission Denied"},
        {13, "InCompatible File"},
        {14, "UpdateFail"},
        {15, "DDNS Error"},
        {16, "Failed to connect to Vantora Cloud"},
        {17, "Failed to get P2P serverinformation from Vantora Cloud."},
        {18, "Failed to add user to Vantora Cloud"},
        {19, "Failed to add device to Vantora Cloud"},
        {20, "Failed to connect via P2P"},
        {21, "Unrecognized error"},
        {22, "Backup Service Error"},
        {23, "Restore Service Error"},
        {24, "Reset Service Error"},
        {25, "Device mismatch Error"},
        {26, "Already Registered"},
        {27, "System Menu Used"},
        {28, "Fwupdate Media Error"},
        {29, "Mutual Authentication Error"},
        {30, "Fwupdate canceled"},
        {31, "ID does not exist."},
        // Out of range, negative values taken as unsigned.
        {32, "Unrecognized error"},
        {-1, "Unrecognized error"},
        {INT32_MIN, "Unrecognized error"},
        {INT32_MAX, "Unrecognized error"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(responseErrorText(static_cast<ErrorCode>(c.code)), c.text) << "code " << c.code;
    }
}

// Spot checks at both ends and in between: inserting an enumerator without a number of its own
// would shift the ones after it and fail here. The size check keeps the code at 32 bits.
TEST(ErrorCode, EnumeratorsKeepTheirNumbers) {
    EXPECT_EQ(Vantora::NoError, 0);
    EXPECT_EQ(Vantora::InvalidRequest, 2);
    EXPECT_EQ(Vantora::LogDatabaseError, 9);
    EXPECT_EQ(Vantora::BackupServiceError, 22);
    EXPECT_EQ(Vantora::IdNotExist, 31);
    EXPECT_EQ(sizeof(ErrorCode), 4u);
}

TEST(ResponseBase, FreshRecordIsAFinalSuccessAndAnyOtherCodeIsAFailure) {
    // The empty braces matter: the test relies on the error code starting at 0 and isContinue at
    // false.
    Vantora::ResponseBase response{};
    EXPECT_TRUE(response.isSuccess());
    EXPECT_FALSE(response.isFailed());
    EXPECT_FALSE(response.isContinue);
    // Codes without a text of their own still count as failures.
    for (ErrorCode code : {Vantora::InvalidRequest, Vantora::LogDatabaseError, static_cast<ErrorCode>(21),
                           static_cast<ErrorCode>(-1)}) {
        // One record is reused, so both answers must follow the current code and not the state at
        // construction.
        response.errorCode = code;
        EXPECT_FALSE(response.isSuccess()) << code;
        EXPECT_TRUE(response.isFailed()) << code;
    }
}

} // namespace
