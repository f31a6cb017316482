// The fingerprint of the certificate a device was trusted with, kept with the device.
#include "DataModelTestSupport.h"

#include "database/DatabaseManager.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

using namespace Vantora;
using namespace Vantora::Core;
using Vantora::Test::DataModelTest;

// The two values differ in every character, so a comparison tells which certificate was kept and
// not merely that one was.
const std::string kFirst(64, 'a');
const std::string kSecond(64, 'b');

class DeviceCertificateStorage : public DataModelTest {
protected:
    std::string Kept(const std::string& deviceID) {
        return m_manager->GetDevice(deviceID).connectInfo.certificateFingerprint;
    }
    // Reads the whole record and writes it back with only the fingerprint changed, so name,
    // address and the rest go through the save as they were. An empty fingerprint is passed on
    // like any other value.
    ErrorCode SaveWith(const std::string& deviceID, const std::string& fingerprint) {
        Device::Device device = m_manager->GetDevice(deviceID);
        device.connectInfo.certificateFingerprint = fingerprint;
        return m_manager->SaveDevice(device);
    }
};

TEST_F(DeviceCertificateStorage, FingerprintSurvivesRestartsAndRecordsThatLackIt) {
    Seed();
    ASSERT_EQ(SaveWith("d1", kFirst), NoError);
    // Reads the table itself. The exact match also shows that d2, which was given no fingerprint,
    // has no row there.
    EXPECT_EQ(Query("SELECT DEVICE_ID || '=' || FINGERPRINT FROM T_DEVICE_CERTIFICATE"), "d1=" + kFirst);
    Reopen();
    EXPECT_EQ(Kept("d1"), kFirst);
    EXPECT_EQ(Kept("d2"), "");

    // A connect report without one, and the operator's edited copy, keep what is stored.
    ASSERT_EQ(SaveWith("d1", ""), NoError);
    EXPECT_EQ(Kept("d1"), kFirst);
    Device::Device edited = m_manager->GetDevice("d1");
    edited.name = "renamed";
    edited.connectInfo.certificateFingerprint = kSecond;
    // SaveDevices takes the new name but not kSecond, while SaveDevice with a non-empty
    // fingerprint, further down, does replace the stored one.
    ASSERT_EQ(m_manager->SaveDevices({edited}), NoError);
    EXPECT_EQ(Kept("d1"), kFirst);
    EXPECT_EQ(m_manager->GetDevice("d1").name, "renamed");
    Reopen();
    EXPECT_EQ(Kept("d1"), kFirst);

    // A newly trusted certificate replaces it.
    ASSERT_EQ(SaveWith("d1", kSecond), NoError);
    Reopen();
    EXPECT_EQ(Kept("d1"), kSecond);
}

TEST_F(DeviceCertificateStorage, RemovingTheDeviceRemovesItsFingerprint) {
    Seed();
    ASSERT_EQ(SaveWith("d1", kFirst), NoError);
    ASSERT_EQ(SaveWith("d2", kSecond), NoError);
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    std::vector<std::string> bookmarks;
    ASSERT_EQ(m_manager->RemoveDevices({"d1"}, userGroups, layouts, bookmarks), NoError);
    EXPECT_EQ(Query("SELECT DEVICE_ID FROM T_DEVICE_CERTIFICATE"), "d2");

    // Registered again under the same id, it starts without one.
    Device::Device again;
    again.deviceID = "d1";
    ASSERT_EQ(m_manager->SaveDevice(again), NoError);
    // Reopening makes the check read what was stored, so a row left behind by the removal would
    // show up here as kFirst.
    Reopen();
    EXPECT_EQ(Kept("d1"), "");
    EXPECT_EQ(Kept("d2"), kSecond);
}

TEST_F(DeviceCertificateStorage, RearrangedDeviceKeepsItsFingerprint) {
    Seed();
    ASSERT_EQ(SaveWith("d1", kFirst), NoError);
    std::map<std::string, UserGroup> userGroups;
    std::map<std::string, Layout> layouts;
    std::vector<std::string> bookmarks;
    // The connected record in its new shape carries no fingerprint of its own.
    Device::Device reshaped = m_manager->GetDevice("d1");
    reshaped.connectInfo.certificateFingerprint.clear();
    ASSERT_EQ(m_manager->ReplaceDevice(reshaped, userGroups, layouts, bookmarks), NoError);
    // Checked before and after Reopen, since the record in memory and the one in the database must
    // both keep the value.
    EXPECT_EQ(Kept("d1"), kFirst);
    Reopen();
    EXPECT_EQ(Kept("d1"), kFirst);
}

TEST_F(DeviceCertificateStorage, FileWrittenBeforeTheTableExistedOpensAndGetsIt) {
    Seed();
    ASSERT_EQ(SaveWith("d1", kFirst), NoError);
    m_manager->Close();
    // The manager is closed and released before the table is dropped, so that OpenManager meets a
    // file without it.
    m_manager.reset();
    Query("DROP TABLE T_DEVICE_CERTIFICATE");
    OpenManager();
    EXPECT_EQ(m_manager->Devices().size(), 2u);
    // The fingerprint went with the table, while both devices are still there. The save that
    // follows needs the table, so it succeeds only if opening made it again.
    EXPECT_EQ(Kept("d1"), "");
    ASSERT_EQ(SaveWith("d1", kSecond), NoError);
    Reopen();
    EXPECT_EQ(Kept("d1"), kSecond);
}

} // namespace
