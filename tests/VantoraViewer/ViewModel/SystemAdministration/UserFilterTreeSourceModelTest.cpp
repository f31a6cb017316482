// The audit log's user filter: the service's row first, in whatever language the result's
// user list names it; rows found by name; a new set replaces the old.
#include "LogTestSupport.h"
#include "ModelTestSupport.h"

#include "Model/BaseTreeItemInfo.h"
#include "ViewModel/SystemAdministration/UserFilterTreeSourceModel.h"

#include <QAbstractItemModelTester>
#include <QCoreApplication>
#include <QTranslator>

#include <gtest/gtest.h>

namespace Vantora::Test {
namespace {

// The display role holds a pointer to the item's info object and not a text, so the name has to be
// fetched from that object.
QStringList Names(const UserFilterTreeSourceModel& model) {
    QStringList names;
    for (int row = 0; row < model.rowCount(); ++row) {
        names << model.data(model.index(row, 0), BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->displayName();
    }
    return names;
}

// A language in which the service is called otherwise.
class GermanService : public QTranslator {
public:
    // A translator that has loaded no file counts as empty by default, so this one has to say that
    // it has content.
    bool isEmpty() const override { return false; }
    // A null string tells Qt that there is no translation here, and the source text is used in the
    // end. Only "Service" in this one context is changed.
    QString translate(const char* context, const char* source, const char*, int) const override {
        return QByteArray(context) == "VantoraLinguist" && QByteArray(source) == "Service" ? QString("Dienst")
                                                                                          : QString();
    }
};

class UserFilterTreeSourceModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { UseEnglish(); }
    void SetUp() override {
        m_tester = std::make_unique<QAbstractItemModelTester>(&m_model,
                                                              QAbstractItemModelTester::FailureReportingMode::Fatal);
    }

    UserFilterTreeSourceModel m_model;
    std::unique_ptr<QAbstractItemModelTester> m_tester;
};

TEST_F(UserFilterTreeSourceModelTest, ServiceComesFirstAndNamesStayAsGiven) {
    m_model.setUserData({});
    EXPECT_EQ(m_model.rowCount(), 0);
    m_model.setUserData({"Service"});
    EXPECT_EQ(Names(m_model), QStringList{"Service"});
    // Setting the same names five times must leave five rows each time: the names are replaced and
    // not added to. "service" in small letters is an ordinary user and is neither merged with
    // "Service" nor put first.
    for (int i = 0; i < 5; ++i) {
        m_model.setUserData({"zed", "MotionDetection", "Service", "service", "alice"});
        ASSERT_EQ(m_model.rowCount(), 5);
        EXPECT_EQ(Names(m_model).first(), "Service");
    }
    // Only the first place is fixed, so the other names are sorted before they are compared.
    QStringList rest = Names(m_model).mid(1);
    rest.sort();
    EXPECT_EQ(rest, (QStringList{"MotionDetection", "alice", "service", "zed"}));
    const QModelIndex first = m_model.index(0, 0);
    const auto* info = m_model.data(first, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>();
    // The item's id is the user name itself, which is also what getIndexByValue() is given.
    EXPECT_EQ(info->uuid(), "Service");
    EXPECT_EQ(info->itemType(), VantoraViewerDefine::VantoraItemType::Event);
    EXPECT_EQ(info->itemStatus(), VantoraViewerDefine::VantoraItemStatus::Normal);
    EXPECT_TRUE(m_model.flags(first) & Qt::ItemIsSelectable);
    EXPECT_EQ(m_model.roleNames(), (QHash<int, QByteArray>{{BaseTreeModel::kDisplayRole, "display"}}));
}

TEST_F(UserFilterTreeSourceModelTest, TheTranslatedServiceLeadsInAnotherLanguage) {
    GermanService german;
    // Installed only while the names are set. The name read after its removal is still "Dienst",
    // so what is shown is the text that was given.
    QCoreApplication::installTranslator(&german);
    m_model.setUserData({"anna", QCoreApplication::translate("VantoraLinguist", "Service"), "Service"});
    QCoreApplication::removeTranslator(&german);
    EXPECT_EQ(Names(m_model).first(), "Dienst");
    // "Service" is just another name in this language, so it keeps a row of its own beside
    // "Dienst".
    EXPECT_EQ(m_model.rowCount(), 3);
}

TEST_F(UserFilterTreeSourceModelTest, IndexByValueAndReplacement) {
    m_model.setUserData({"Service", "bob", "carol"});
    const QModelIndex bob = m_model.getIndexByValue("bob");
    ASSERT_TRUE(bob.isValid());
    // Asking twice must give the same index, and the comparison below shows that case counts.
    EXPECT_EQ(m_model.getIndexByValue("bob"), bob);
    EXPECT_EQ(m_model.data(bob, BaseTreeModel::kDisplayRole).value<BaseTreeItemInfo*>()->uuid(), "bob");
    EXPECT_FALSE(m_model.getIndexByValue("Bob").isValid());

    m_model.setUserData({"dave"});
    EXPECT_EQ(Names(m_model), QStringList{"dave"});
    // A name from the replaced set must no longer be found, or the index would point at a row that
    // is gone.
    EXPECT_FALSE(m_model.getIndexByValue("bob").isValid());
    EXPECT_EQ(m_model.getIndexByValue("dave"), m_model.index(0, 0));

    // addEventData() empties the set it is given, so it needs a variable of its own. The new names
    // go behind the existing rows, and "Service" leads only among those added: "dave" stays first.
    QSet<QString> more{"Service", "erin"};
    m_model.addEventData(more);
    EXPECT_TRUE(more.isEmpty());
    EXPECT_EQ(Names(m_model), (QStringList{"dave", "Service", "erin"}));
}

} // namespace
} // namespace Vantora::Test
