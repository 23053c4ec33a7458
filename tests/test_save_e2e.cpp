// Saving an offer through the real buttons: the memo prompt, the row in kd.db, and the
// confirmation only after a stored row.
#include <gtest/gtest.h>

#include <QPushButton>

#include "controls/TextEditField.h"
#include "input/Merkerabfrage.h"
#include "input/TabEinkommen.h"
#include "input/TabPerson.h"
#include "platform/Database.h"
#include "support/MainWindowTest.h"

namespace {

class SaveOffer : public MainWindowTest {
protected:
    // The adviser types a memo and presses the named button of the prompt.
    void answerPrompt(const char* button, const QString& memo)
    {
        modalAnswer = [button, memo](QDialog* w) {
            if (w->objectName() == u"Merkerabfrage") {
                w->findChild<TextEditField*>(QStringLiteral("Merkereingabe"))->setText(memo);
                w->findChild<QPushButton*>(QString::fromUtf8(button))->click();
            }
            return 0;
        };
    }

    platform::RecordSet rows()
    {
        platform::Database db;
        EXPECT_TRUE(db.open(dataPath("kd.db"), platform::Database::OpenMode::Existing));
        return *db.select(QStringLiteral("SELECT ROWID, Vorname, intern1 FROM Kunden WHERE ROWID > 2 ORDER BY ROWID"));
    }
};

TEST_F(SaveOffer, AddThenReplaceThroughTheMemoPrompt)
{
    ASSERT_TRUE(startUp());
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Anna"));

    answerPrompt("PushButton1", QStringLiteral("erstes Angebot"));  // "Angebot hinzufügen"
    window()->tEinkommen->Comm_Beenden_011->click();
    auto rs = rows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 1).toString(), u"Anna");
    EXPECT_EQ(rs.value(0, 2).toString(), u"erstes Angebot");
    EXPECT_EQ(messages->texts().count(QStringLiteral("Das Angebot wurde gespeichert.")), 1);

    // "Angebot ersetzen" overwrites the offer named by AngID, here the one just loaded.
    Variablen.AngID = rs.value(0, 0).toString();
    window()->tPerson->boxe_Vorname_01->setText(QStringLiteral("Berta"));
    answerPrompt("PushButton3", QStringLiteral("ersetzt"));
    window()->tEinkommen->Comm_Beenden_011->click();
    rs = rows();
    ASSERT_EQ(rs.rowCount(), 1);
    EXPECT_EQ(rs.value(0, 1).toString(), u"Berta");
    EXPECT_EQ(messages->texts().count(QStringLiteral("Das Angebot wurde gespeichert.")), 2);
}

TEST_F(SaveOffer, CancelAndAReplaceOfAnOfferThatIsGoneStoreNothing)
{
    ASSERT_TRUE(startUp());
    answerPrompt("PushButton2", QString());  // "Abbruch"
    window()->tEinkommen->Comm_Beenden_011->click();
    EXPECT_EQ(rows().rowCount(), 0);

    Variablen.AngID = QStringLiteral("0");  // no offer loaded
    answerPrompt("PushButton3", QStringLiteral("ersetzt"));
    window()->tEinkommen->Comm_Beenden_011->click();
    EXPECT_EQ(rows().rowCount(), 0);
    EXPECT_FALSE(messages->texts().contains(QStringLiteral("Das Angebot wurde gespeichert.")));
    EXPECT_TRUE(messages->texts().last().startsWith(u"Datenbankfehler: ")) << messages->texts().last().toStdString();
}

}  // namespace
