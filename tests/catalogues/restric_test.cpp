// Client information and restriction notes: the notes the pop-up finds for
// a party, who may deactivate, the observation dialog cancelled, numbers
// taken by two users at once, the empty-text refusal and the listing.
#include "catalogues/screens/restricoes.h"
#include "catalogues/screens/tform_restric.h"
#include "core/audit/audit.h"
#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/acesso.h"
#include "ui_common/reports/relatorios.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPlainTextEdit>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace lavrix;
using catalogues::TForm_Restric;

namespace {

// The observation dialog answering from the test: OK with a text, or Cancel.
class ObsFalsa : public QDialog {
public:
    // The text is set even when the answer will be Cancel, so a test can show that a cancelled
    // text is not used.
    ObsFalsa(QWidget* parent, bool ok, QString texto) : QDialog(parent), m_ok(ok)
    {
        (new QPlainTextEdit(this))->setPlainText(std::move(texto));
    }
    // Returns at once instead of running an event loop, which would wait for a user who is not
    // there.
    int exec() override { return m_ok ? QDialog::Accepted : QDialog::Rejected; }

private:
    bool m_ok;
};

class RestricTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // A skip or fatal failure in the base SetUp only leaves that function, so it has to be
        // asked about here before the database and session are used.
        if (IsSkipped() || HasFatalFailure()) return;
        core::datamGer().Fecha();
        // The same user is the default author in nota(), so each test starts as the author of its
        // notes.
        core::session().userCode = QStringLiteral("ana");
        core::session().access = QStringLiteral("P1");
        core::session().allUnits = true;
        core::setAuditLogSink([](const QString&) {});
    }
    void TearDown() override
    {
        // Screen registry, access check, audit sink and session are shared by the whole process.
        // They are put back here so that the next test does not inherit them.
        ui_common::unregisterScreen(QStringLiteral("TForm_ObsGer"));
        ui_common::setAccessCheck({});
        core::setAuditLogSink({});
        core::session().clear();
        ScreenTest::TearDown();
    }
    void observacao(bool ok, const QString& texto)
    {
        // ok and texto are captured by value because the factory runs later, when a click asks for
        // the dialog. A second call to observacao() changes the answer for the clicks that follow.
        ui_common::registerScreen(QStringLiteral("TForm_ObsGer"), [ok, texto](QWidget* parent, const ui_common::ScreenRequest&) {
            return new ObsFalsa(parent, ok, texto);
        });
    }
    // Status takes the note's areas as letter and digit pairs, such as "P1R1", or stays empty.
    // Numero is given by hand here, unlike notes saved through the screen.
    void nota(int numero, const char* cpf, const char* restricao, const char* status, int valida = 1,
              const char* usuario = "ana", const char* desativar = "A")
    {
        db().exec("INSERT INTO Rirod_Restric (Numero, CPF, Usuario, Restricao, Status, Valida, TExto, Desativar) "
                  "VALUES (:n, :c, :u, :r, :s, :v, 'texto', :d)",
                  {{"n", numero}, {"c", cpf}, {"u", usuario}, {"r", restricao}, {"s", status}, {"v", valida}, {"d", desativar}});
    }
};

TEST_P(RestricTest, NotesThePopUpFindsForAParty)
{
    nota(1, "11222333", "R", "");
    nota(2, "11222333000181", "I", "P1R1");
    nota(3, "11222333", "I", "");
    nota(4, "11222333000181", "B", "", 0);
    nota(5, "99888777", "B", "");
    nota(6, "11222333000181", "B", "");
    const auto achados = [&](const char* codigo, QStringList areas) {
        return catalogues::restricoesValidas(db(), QString::fromLatin1(codigo), areas);
    };
    // Note 1 is stored under the first eight digits of the code and still matches. Note 2 has P
    // among its areas. Note 3 is an "I" note without areas, 4 is not valid and 5 belongs to
    // another party.
    EXPECT_EQ(achados("11222333000181", {"P"}), (QList<int>{1, 2, 6}));
    // "I" note 2 drops out because M is not in "P1R1", while the "R" and "B" notes come whatever
    // the area. The empty areas must not match note 3, whose Status is empty too.
    EXPECT_EQ(achados("11222333000181", {"M", "", ""}), (QList<int>{1, 6}));
    // Another branch of the same party: only the eight digits 11222333 are shared, so note 1 is
    // found, but notes 2 and 6, stored under the full code ending in 0181, are not.
    EXPECT_EQ(achados("11222333000270", {"R"}), (QList<int>{1}));
    EXPECT_EQ(achados("11144477735", {"P"}), QList<int>{});
}

TEST_P(RestricTest, WhoMayDeactivate)
{
    struct Usuario {
        const char* codigo;
        const char* acesso;
    };
    const Usuario autor{"ana", "P1"}, outro{"bia", "P1"}, admin{"adm", "R8M8P8B8D8A8C8T8"};
    struct Caso {
        const char* desativar;
        Usuario usuario;
        bool pode;
    };
    // "T" is left to the administrator and "A" is open to all three users. "U" refuses all three:
    // the author lacks the level, and the administrator is not the author.
    const Caso casos[] = {
        {"T", autor, false}, {"T", outro, false}, {"T", admin, true},
        {"U", autor, false}, {"U", outro, false}, {"U", admin, false},
        {"A", autor, true},  {"A", outro, true},  {"A", admin, true},
    };
    for (const Caso& c : casos) {
        core::session().userCode = QString::fromLatin1(c.usuario.codigo);
        core::session().access = QString::fromLatin1(c.usuario.acesso);
        prompts.clear();
        EXPECT_EQ(catalogues::podeDesativar(QString::fromLatin1(c.desativar), "P1", "ana", core::session().userCode), c.pode)
            << c.desativar << " " << c.usuario.codigo;
        // A refusal has to tell the user something and a permission has to stay silent. This works
        // only because the prompts are cleared for each case.
        EXPECT_EQ(prompts.records().isEmpty(), c.pode) << c.desativar << " " << c.usuario.codigo;
    }
    // The author of a "U" note who also holds the administrator level.
    core::session().userCode = "ana";
    core::session().access = "R8M8P8B8D8A8C8T8";
    // The same author was refused in the table above with access "P1", so a "U" note needs both
    // authorship and the level.
    EXPECT_TRUE(catalogues::podeDesativar("U", "P1", "ana", "ana"));
}

TEST_P(RestricTest, DeactivationConfirmedOrCancelled)
{
    nota(1, "11222333", "R", "P1");
    auto* w = show(new TForm_Restric);
    ASSERT_EQ(w->qryRestric->recordCount(), 1);
    // After Cancel the note must be as before: still valid, its text unchanged and the record set
    // out of edit.
    observacao(false, "ignorado");
    ASSERT_TRUE(click(w, "BtnDesativar"));
    EXPECT_EQ(scalar("SELECT Valida FROM Rirod_Restric").toInt(), 1);
    EXPECT_EQ(scalar("SELECT TExto FROM Rirod_Restric").toString(), "texto");
    EXPECT_FALSE(w->qryRestric->isEditing());

    observacao(true, "pago");
    ASSERT_TRUE(click(w, "BtnDesativar"));
    EXPECT_EQ(scalar("SELECT Valida FROM Rirod_Restric").toInt(), 0);
    const QString texto = scalar("SELECT TExto FROM Rirod_Restric").toString();
    // The remark is added after the old text on a new line. What stands between this start and the
    // ending checked next is left out of the test, since it changes with each run.
    EXPECT_TRUE(texto.startsWith("texto\r\n*** Restricao Desativada em ")) << texto.toStdString();
    EXPECT_TRUE(texto.endsWith(" por ana ***  pago")) << texto.toStdString();
    // The list of active notes no longer holds it.
    EXPECT_EQ(w->qryRestric->recordCount(), 0);
}

TEST_P(RestricTest, SavingNeedsATextAndTakesTheNextNumber)
{
    // This note is not valid but its number still counts, so the note saved below gets 8.
    nota(7, "99888777", "R", "", 0);
    auto* w = show(new TForm_Restric);
    ASSERT_TRUE(click(w, "BtnInserir"));
    type(w, "DBEditCPF", "11222333");
    click(w, "BtnGravar");
    EXPECT_EQ(prompts.lastText(), "É Preciso preencher a Informação/restrição.");
    EXPECT_TRUE(w->qryRestric->isEditing());
    // The refused save left the same record in edit. The text now comes from the observation
    // dialog through BtnInsere, a different button from BtnInserir, which started the record.
    observacao(true, "cliente em atraso");
    click(w, "BtnInsere");
    // The boxes are ticked in reverse, yet Status is expected as "R1P1": the order is that of the
    // areas list and not that of the clicks.
    w->areas[2]->setChecked(true); // Produção
    w->areas[0]->setChecked(true); // Contas a Receber
    click(w, "BtnGravar");
    EXPECT_FALSE(w->qryRestric->isEditing());
    EXPECT_EQ(scalar("SELECT Numero FROM Rirod_Restric WHERE CPF = '11222333'").toInt(), 8);
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Restric WHERE CPF = '11222333'").toString(), "R1P1");
    EXPECT_EQ(scalar("SELECT Usuario FROM Rirod_Restric WHERE CPF = '11222333'").toString(), "ana");
}

TEST_P(RestricTest, TwoUsersSavingAtOnceGetDifferentNumbers)
{
    db::Database outra = secondConnection();
    auto* w = show(new TForm_Restric);
    ASSERT_TRUE(click(w, "BtnInserir"));
    type(w, "DBEditCPF", "11222333");
    w->qryRestric->setValue("TExto", "nota");
    // The other user's note is stored after this one read the highest number.
    const auto verificacao = w->qryRestric->beforePost;
    bool gravouOutra = false;
    w->qryRestric->beforePost = [&](db::RecordSet& rs) {
        verificacao(rs);
        // The save runs this handler again when it tries a new number. Without the flag the other
        // user would take that number as well.
        if (gravouOutra) return;
        gravouOutra = true;
        outra.exec("INSERT INTO Rirod_Restric (Numero, CPF, TExto) VALUES (:n, '99888777', 'outra')",
                   {{"n", rs.value("Numero")}});
    };
    click(w, "BtnGravar");
    // The clash is settled without a word to the user. Both started from an empty table and
    // reached 1; the other connection stored it first, so this note becomes 2.
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT Numero FROM Rirod_Restric WHERE CPF = '99888777'").toInt(), 1);
    EXPECT_EQ(scalar("SELECT Numero FROM Rirod_Restric WHERE CPF = '11222333'").toInt(), 2);
}

TEST_P(RestricTest, ListingReadBack)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Razao, TipoCF, Status) VALUES ('11222333000181', 'Beta', "
              "'Beta Comércio SA', 'C', 'Ativo')");
    nota(1, "11222333000181", "R", "P1");
    // This party has no row in Rirod_CliFor and the note is not valid, so its line in the listing
    // shows no name and ends in INATIVA.
    nota(2, "99888777", "B", "", 0, "bia");
    auto* w = show(new TForm_Restric);
    w->cbRestricao->setCurrentIndex(2); // Todas
    click(w, "btnProcura");
    ASSERT_EQ(w->qryRestric->recordCount(), 2);
    std::unique_ptr<report::BandedReport> r = w->relatorio();
    QTemporaryDir dir;
    const QString pdf = ui_common::ExportaPDF(*r, dir.filePath("restricoes.pdf"));
    ASSERT_FALSE(pdf.isEmpty());
    QProcess p;
    p.start("pdftotext", {"-layout", pdf, "-"});
    ASSERT_TRUE(p.waitForFinished(60000));
    // Runs of blanks and line breaks become one blank, so the expected lines do not depend on
    // column widths.
    const QString texto = QString::fromUtf8(p.readAllStandardOutput()).simplified();
    for (const char* esperado : {"Listagem de Restrições", "Número Usuário CPF/CGC Razão Ativa",
                                 "1 ana 11222333000181 Beta Comércio SA ATIVA", "2 bia 99888777 INATIVA", "Total: 2"})
        EXPECT_TRUE(texto.contains(QString::fromUtf8(esperado))) << esperado << "\n" << texto.toStdString();
}

LAVRIX_INSTANTIATE_DB_TEST(RestricTest);

} // namespace
