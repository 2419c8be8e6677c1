// The agenda screen's delegation and back-office strip, headless: the order
// groups and buttons by state, acceptance, gloss with its justification,
// "Delegar Prazo" with the screen's own copy, "Inserir Observação" and
// "Formulário"; and the service-order dialog "Providências/Ordens de Serviço".
#include "agendatelafixture.h"
#include "agenda/rules/servicosprazo.h"
#include "agenda/screens/tform_agenda.h"
#include "agenda/screens/tform_geraos.h"
#include "agenda/screens/tfrmjustificativarecusaos.h"
#include "core/datamodule/tdatam_ger.h"
#include "platform/db/query.h"
#include "ui_common/acesso.h"
#include "ui_common/screenregistry.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QGroupBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace lavrix;
using namespace lavrix::agenda;

namespace {

// Drives the delegation strip and the service-order dialog as a user would, and checks the result
// in the agenda table. The fixture seeds one folder, one service and lawyers with different roles;
// tests create orders in a chosen state, open the screen on them, click, and read status, owner
// and recipient back. Questions are answered through scripted prompts, and the other dialogs
// through hooks or the screen registry. These replacements are process-wide, so TearDown removes
// them.
QString u8(const char* t) { return QString::fromUtf8(t); }

// The observation dialog as its subsystem registers it, answering at once.
class ObservacaoDigitada : public QDialog {
public:
    // The memo already holds the text a user would have typed; the observation test later finds
    // that text at the end of Obs.
    explicit ObservacaoDigitada(const QString& texto)
    {
        auto* memo = new QPlainTextEdit(texto, this);
        (new QVBoxLayout(this))->addWidget(memo);
    }
    // Returns without an event loop. The real modal call would wait for a user who is not there.
    int exec() override { return QDialog::Accepted; }
};

// The logged-in user is lawyer A. A and X belong to the back-office group, B and S to no group,
// and C is a correspondent in Santos, the district of folder P1.
class BackOfficeTelaTest : public test::AgendaTelaTest {
protected:
    void SetUp() override
    {
        AgendaTelaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_GrupoAdvogado (Codigo, BackOffice) VALUES ('BO', 1)");
        db().exec("INSERT INTO Rirod_Advogado (Codigo, Nome, Status, GrupoAdv, Correspondente, Cidade) VALUES "
                  "('A', 'Ana', 'Ativo', 'BO', 0, NULL), ('B', 'Bruno', 'Ativo', NULL, 0, NULL), "
                  "('X', 'Xavier', 'Ativo', 'BO', 0, NULL), ('S', 'Sol', 'Ativo', NULL, 0, NULL), "
                  "('C', 'Corresp', 'Ativo', NULL, 1, 'Santos')");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Descricao, UF, Comarca, Status) "
                  "VALUES ('P1', '1', '1', 'C1', 'Ação um', 'SP', 'Santos', 'Ativa')");
        db().exec("INSERT INTO Rirod_CodMov (Codigo, Descricao, Status, AptoProtocolo) VALUES ('M1', 'Audiência', 'Ativo', 0)");
        // Links correspondent C to service M1. The order tests count on it: C is the one target
        // offered when an M1 order is delegated.
        db().exec("INSERT INTO Rirod_Corresp_Servico (CS_Advogado, CS_TipoServico, CS_Valor) VALUES ('C', 'M1', 80)");
        // The list is read at each check, so a test grants a right by appending its code before
        // the screen asks for it.
        ui_common::setAccessCheck([this](const QString& codigo, bool) { return acessos.contains(codigo); });
    }
    void TearDown() override
    {
        ui_common::setAccessCheck({});
        setPedeJustificativaOSParaTeste({});
        // Done after each test though one test registers the screen: a registration left behind
        // would break the step that expects the dialog to be missing.
        ui_common::unregisterScreen("TForm_ObsGer");
        AgendaTelaTest::TearDown();
    }
    void parametro(const char* sigla)
    {
        db().exec("INSERT INTO Rirod_Parametros (SiglaParametro, ParametroBool) VALUES (:s, 'V')", {{"s", u8(sigla)}});
        core::datamGer().AtualizarParametros();
    }
    // Inserts an entry for P1 and M1, due in three days, and returns its ident. Values in extra
    // replace the defaults of the same name.
    int entrada(const QVariantMap& extra)
    {
        QVariantMap v{{"Pasta", "P1"}, {"Status", 0}, {"CodMov", "M1"}, {"Data", QDateTime::currentDateTime()},
                      {"Data_Prazo", QDateTime::currentDateTime().addDays(3)}};
        // QVariantMap::insert overwrites an existing key, so a Status of 2 passed by ordem
        // replaces the default 0 instead of being added beside it.
        for (auto it = extra.begin(); it != extra.end(); ++it) v.insert(it.key(), it.value());
        return ServicoPrazos(db()).insere(v);
    }
    // Builds a back-office service order requested by S. The owner goes to Advogado_or; advogado
    // is the recipient and is passed as a null QVariant while no correspondent has the order.
    int ordem(int status, int subStatus, const QVariant& advogado, const QString& dono)
    {
        return entrada({{"Advogado", advogado}, {"Advogado_or", dono}, {"Advogado_sol", "S"}, {"Status", status},
                        {"SubStatus", subStatus}, {"BackOffice", 1}, {"Ag_EOS", 1}});
    }
    TForm_Agenda* abre(int ident)
    {
        auto* w = show(new TForm_Agenda);
        EXPECT_TRUE(w->IniciaExt({}, {}, {}, "prazoPasta", ident, 0, -1, 0));
        // The groups shown for the entry are laid out before the user clicks.
        QCoreApplication::processEvents();
        return w;
    }
    QVariant campo(const char* coluna, int ident)
    {
        // A column name cannot be bound as a query parameter, so it is joined into the text; the
        // ident is bound.
        return scalar(u8("SELECT ") + u8(coluna) + u8(" FROM Rirod_Agenda_table WHERE Ident = :i"), {{"i", ident}});
    }
    // isHidden tells whether the widget itself was hidden. A widget inside a hidden parent still
    // counts as visible here, unlike with isVisible, so groups have to be checked by their own
    // names.
    bool visivel(QWidget* w, const char* nome) { return !find<QWidget>(w, u8(nome))->isHidden(); }
    QStringList acessos;
};

// Walks an order through its states and compares the whole strip each time. The owner matters as
// well as the state: order 0/10 belongs to X and can be accepted by A, while 0/11 already belongs
// to A and shows the delegation panel instead.
TEST_P(BackOfficeTelaTest, OrderGroupsAndButtonsFollowTheOrder)
{
    parametro("BackOfficeDeProvidencia");
    const struct {
        int status, subStatus;
        const char* dono;
        bool grupoOrdem, grupoValidar, aceitar, clonar, persistir, delegacao;
    } casos[] = {
        {0, 10, "X", true, false, true, false, false, false},  // new: another back-office user may accept
        {0, 11, "A", true, false, false, false, false, true},  // mine, accepted: delegation to a correspondent
        {0, 30, "A", true, false, false, true, false, false},  // with the correspondent: clone
        {2, 70, "A", false, true, false, false, true, false},  // reported: validate, persist, gloss
        {1, 90, "A", false, true, false, false, false, false}, // glossed
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(testing::Message() << c.status << "/" << c.subStatus);
        // From SubStatus 30 on, the order has correspondent C as recipient; below that it has
        // none. So 0/11 is created with a null Advogado and 2/70 with C.
        auto* w = abre(ordem(c.status, c.subStatus, c.subStatus >= 30 ? QVariant("C") : QVariant(), c.dono));
        EXPECT_EQ(visivel(w, "gbOrdemServico"), c.grupoOrdem);
        EXPECT_EQ(visivel(w, "gbValidarOS"), c.grupoValidar);
        EXPECT_EQ(isEnabled(w, "btnAceitar"), c.aceitar);
        EXPECT_EQ(isEnabled(w, "btnClonarOS"), c.clonar);
        EXPECT_EQ(isEnabled(w, "btnPersistir"), c.persistir);
        // Shares the persistir column because both buttons follow the same state: of these five
        // cases, only 2/70 enables them.
        EXPECT_EQ(isEnabled(w, "btnGlosarValidar"), c.persistir);
        EXPECT_EQ(visivel(w, "PanelDelegacao"), c.delegacao);
        EXPECT_FALSE(visivel(w, "BitBtn1"));
        EXPECT_FALSE(isEnabled(w, "btnGlosar"));
        if (c.delegacao) {
            // The target list offers the correspondents of the order's service.
            auto* alvos = find<QComboBox>(w, "cbDelegarPara");
            // An ASSERT, since reading item 0 makes sense only if the list has exactly the one
            // entry.
            ASSERT_EQ(alvos->count(), 1);
            EXPECT_EQ(alvos->itemData(0).toString(), "C");
        }
        w->close();
    }
}

TEST_P(BackOfficeTelaTest, AcceptAsksThenTakesTheOrder)
{
    parametro("BackOfficeDeProvidencia");
    const int os = ordem(0, 10, QVariant(), "X");
    auto* w = abre(os);
    // The refusal comes first and on the same order: SubStatus must stay 10, and the second click
    // must still be able to accept it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(w, "btnAceitar"));
    EXPECT_EQ(campo("SubStatus", os).toInt(), 10);
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnAceitar"));
    EXPECT_EQ(prompts.lastText(), u8("Deseja aceitar O.S. para enviar para Correspondente?"));
    EXPECT_EQ(campo("SubStatus", os).toInt(), 11);
    // Acceptance moves the ownership from X to A along with SubStatus from 10 to 11.
    EXPECT_EQ(campo("Advogado_or", os).toString(), "A");
    // Now mine: no second acceptance, the delegation panel offers correspondents.
    EXPECT_FALSE(isEnabled(w, "btnAceitar"));
    // Checked on the screen that is already open, so acceptance must also refresh the strip and
    // not just write the table.
    EXPECT_TRUE(visivel(w, "PanelDelegacao"));
}

TEST_P(BackOfficeTelaTest, GlossOfAReportedOrderWithItsJustification)
{
    parametro("BackOfficeDeProvidencia");
    const int os = ordem(2, 70, "C", "A");
    auto* w = abre(os);
    QString titulo;
    // Takes the place of the justification dialog. It keeps the title it was asked with and
    // returns a filled optional, as when the user enters a reason.
    setPedeJustificativaOSParaTeste([&](const QString& t) {
        titulo = t;
        return std::optional<QString>(u8("não compareceu"));
    });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(w, "btnGlosarValidar"));
    EXPECT_EQ(titulo, u8("Informe o motivo para Glosar"));
    EXPECT_EQ(prompts.lastText(), u8("Tem certeza que deseja Glosar a Provîdência/OS"));
    // The gloss turns 2/70 into 1/90, the last state of the table in the first test. The reason
    // itself goes to the correspondent history, keyed by the entry's ident.
    EXPECT_EQ(campo("Status", os).toInt(), 1);
    EXPECT_EQ(campo("SubStatus", os).toInt(), 90);
    EXPECT_EQ(scalar("SELECT justificativa FROM Rirod_Correspondente_Hist WHERE ident_agenda = :i", {{"i", os}}).toString(),
              u8("não compareceu"));
}

// The copy would go to lawyer A, the logged-in user. With owner X it is written; with owner A it
// is refused because the owner cannot also receive a copy. The delegation itself succeeds both
// times.
TEST_P(BackOfficeTelaTest, DelegationFromTheScreenWithTheCopy)
{
    parametro("P5PodeCopiaPrazo");
    // The access code and the parameter are both in place before the screen is opened.
    acessos << "P5";
    const struct {
        const char* dono;
        bool copia;
    } casos[] = {{"X", true}, {"A", false}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.dono);
        // Drops the prompts of the previous case, so that the texts checked below come from this
        // one.
        prompts.clear();
        const int ident = entrada({{"Advogado", "A"}, {"Advogado_or", c.dono}});
        auto* w = abre(ident);
        // The first click has no target selected and must only ask for one; the same screen then
        // delegates to B.
        ASSERT_TRUE(click(w, "btnDelegarPrazo"));
        EXPECT_EQ(prompts.lastText(), u8("Favor selecionar o advogado !"));
        auto* alvos = find<QComboBox>(w, "cbDelegarPara");
        alvos->setCurrentIndex(alvos->findData("B"));
        find<QCheckBox>(w, "chbCopiaPara")->setChecked(true);
        ASSERT_TRUE(click(w, "btnDelegarPrazo"));
        EXPECT_EQ(campo("Advogado", ident).toString(), "B");
        EXPECT_EQ(campo("SubStatus", ident).toInt(), 30);
        EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Copia_prazo WHERE Ident_Agenda = :i AND Advogado = 'A'", {{"i", ident}})
                      .toInt(),
                  c.copia ? 1 : 0);
        if (!c.copia)
            EXPECT_EQ(prompts.lastText(),
                      u8("Prazo foi delegado, mas a cópia não será gerada, pois não pode ser criada para o advogado original "
                         "(dono do prazo) ou para o advogado destinatário (prazo para)."));
        w->close();
    }
}

TEST_P(BackOfficeTelaTest, ObservationAppendedThroughTheObservationDialog)
{
    // Obs holds nothing but blanks. The result is expected to start with the new entry's "-- em",
    // so those blanks are not kept in front of it.
    const int ident = entrada({{"Advogado", "A"}, {"Advogado_or", "A"}, {"Obs", "   "}});
    auto* w = abre(ident);
    // Without the observation dialog the function is not available.
    ASSERT_TRUE(click(w, "btnInserirObservacao"));
    EXPECT_EQ(prompts.lastText(), u8("Esta função não está disponível nesta versão do Lavrix."));
    // Registered only after the first click, because that click needs the dialog to be missing.
    // The second click on the same open screen must then find it.
    ui_common::registerScreen("TForm_ObsGer", [](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new ObservacaoDigitada(u8("ligar ao perito"));
    });
    ASSERT_TRUE(click(w, "btnInserirObservacao"));
    const QString obs = campo("Obs", ident).toString();
    // Only the start and the end are compared, as the text between them varies with the moment of
    // the run. "ana" is the user code of the session.
    EXPECT_TRUE(obs.startsWith(u8("-- em  "))) << obs.toStdString();
    EXPECT_TRUE(obs.endsWith(u8(" por ana -> ligar ao perito"))) << obs.toStdString();
}

TEST_P(BackOfficeTelaTest, FormWithoutItsPrinterIsNotAvailable)
{
    // Gives M1 a form id before the screen opens, so the message is tested for an order whose
    // service does have a form.
    db().exec("UPDATE Rirod_CodMov SET formulario_id = 'F9' WHERE Codigo = 'M1'");
    auto* w = abre(entrada({{"Advogado", "C"}, {"Advogado_or", "A"}, {"Ag_EOS", 1}}));
    ASSERT_TRUE(click(w, "btnFormulario"));
    EXPECT_EQ(prompts.lastText(), u8("Esta função não está disponível nesta versão do Lavrix."));
}

TEST_P(BackOfficeTelaTest, ServiceOrderDialogFolderChecks)
{
    // Each folder departs from P1 in one respect: INAT is inactive, SEMUF has an empty UF, and ENC
    // is active and complete but its case is closed.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Status, UF, Comarca, StatusPrc) VALUES "
              "('INAT', '2', '2', 'C1', 'Inativa', 'SP', 'Santos', NULL), ('SEMUF', '3', '3', 'C1', 'Ativa', '', 'Santos', NULL), "
              "('ENC', '4', '4', 'C1', 'Ativa', 'SP', 'Santos', 'Encerrado')");
    const struct {
        int movimento;
        const char* pasta;
        ui::Answer resposta;
        bool abre;
        const char* mensagem;
    } casos[] = {
        {0, "INAT", ui::Answer::Yes, false, "Pasta Inativa, impossível gerar providências para ela."},
        {0, "SEMUF", ui::Answer::Yes, false, "Processo sem UF ou Comarca preenchida, impossível gerar providências para pasta."},
        {0, "NENHUMA", ui::Answer::Yes, false, "Processo sem UF ou Comarca preenchida, impossível gerar providências para pasta."},
        {0, "ENC", ui::Answer::No, false, "Processo Encerrado, tem certeza que deseja pedir providências para ela?"},
        {0, "ENC", ui::Answer::Yes, true, "Processo Encerrado, tem certeza que deseja pedir providências para ela?"},
        {999, "", ui::Answer::Yes, false, nullptr}, // a movement without folder: nothing happens
        {0, "P1", ui::Answer::Yes, true, nullptr},
    };
    // Prepara decides whether the dialog may open. Hard refusals return false at once, a closed
    // case depends on the user's answer, and the unknown folder NENHUMA gets the same message as
    // one without UF.
    for (const auto& c : casos) {
        SCOPED_TRACE(c.pasta);
        prompts.clear();
        // An answer is queued for ENC alone, the folder that raises a question. In the other rows
        // resposta plays no part.
        if (u8(c.pasta) == "ENC") prompts.answer(c.resposta);
        TForm_GeraOS dlg;
        EXPECT_EQ(dlg.Prepara(c.movimento, u8(c.pasta)), c.abre);
        // A null mensagem stands for no prompt at all. This separates the silent refusal of
        // movement 999 from the refusals that explain themselves.
        EXPECT_EQ(prompts.lastText(), c.mensagem ? u8(c.mensagem) : QString());
    }
}

TEST_P(BackOfficeTelaTest, ServiceOrderToTheBackOffice)
{
    parametro("BackOfficeDeProvidencia");
    // Makes X a receiver of back-office orders, and the dialog is then expected to propose X as
    // owner. The update has to precede Prepara.
    db().exec("UPDATE Rirod_Advogado SET RecebeOSBackOffice = 1 WHERE Codigo = 'X'");
    auto* dlg = show(new TForm_GeraOS);
    ASSERT_TRUE(dlg->Prepara(0, "P1"));
    EXPECT_TRUE(find<QCheckBox>(dlg, "chkBackOffice")->isChecked());
    EXPECT_EQ(find<QComboBox>(dlg, "cbDono")->currentData().toString(), "X");
    EXPECT_EQ(find<QComboBox>(dlg, "cbSolicitante")->currentData().toString(), "A");
    // With the back office chosen, no correspondent is picked here; the generated order
    // accordingly has a null Advogado.
    EXPECT_FALSE(find<QComboBox>(dlg, "cbCorrespondente")->isEnabled());
    EXPECT_FALSE(isEnabled(dlg, "btnGerar"));
    auto* tipo = find<QComboBox>(dlg, "cbTipoServico");
    tipo->setCurrentIndex(tipo->findData("M1"));
    // Setting the index from code does not emit the activated signal that a user's choice would,
    // so the button state is brought up to date explicitly.
    dlg->AtualizaGerar();
    EXPECT_TRUE(isEnabled(dlg, "btnGerar"));
    // A priority above 10 is refused and nothing is generated.
    find<QLineEdit>(dlg, "edPrioridade")->setText("11");
    ASSERT_TRUE(click(dlg, "btnGerar"));
    EXPECT_EQ(prompts.lastText(), u8("Prioridade incorreta, a mesma deve estar entre 0 e 10."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    find<QLineEdit>(dlg, "edPrioridade")->setText("3");
    find<QPlainTextEdit>(dlg, "mmObs")->setPlainText(u8("audiência de instrução"));
    ASSERT_TRUE(click(dlg, "btnGerar"));
    const int os = dlg->ultimaOS();
    ASSERT_GT(os, 0);
    EXPECT_TRUE(campo("Advogado", os).isNull());
    EXPECT_EQ(campo("Advogado_sol", os).toString(), "A");
    EXPECT_EQ(campo("Advogado_or", os).toString(), "X");
    // A fresh back-office order starts at SubStatus 10, the state from which another back-office
    // user may accept it.
    EXPECT_EQ(campo("SubStatus", os).toInt(), 10);
    EXPECT_EQ(campo("Ag_prioridade", os).toInt(), 3);
    // The dialog was prepared with movement 0, which means no movement and is stored as null
    // instead of 0.
    EXPECT_TRUE(campo("Mov", os).isNull());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

// Makes generation fail in the middle by taking away the correspondent history table, then checks
// that neither the entry nor its audit row remains. Choosing correspondent C directly is what
// brings the history into play.
TEST_P(BackOfficeTelaTest, AFailedGenerationLeavesNothing)
{
    auto* dlg = show(new TForm_GeraOS);
    ASSERT_TRUE(dlg->Prepara(0, "P1"));
    auto* tipo = find<QComboBox>(dlg, "cbTipoServico");
    tipo->setCurrentIndex(tipo->findData("M1"));
    auto* correspondente = find<QComboBox>(dlg, "cbCorrespondente");
    correspondente->setCurrentIndex(correspondente->findData("C"));
    dlg->AtualizaGerar();
    db().exec("ALTER TABLE Rirod_Correspondente_Hist RENAME TO Rirod_Correspondente_Hist_x");
    // The result is kept and not asserted yet: an ASSERT here would leave the test before the
    // table got its name back.
    const bool clicado = click(dlg, "btnGerar");
    db().exec("ALTER TABLE Rirod_Correspondente_Hist_x RENAME TO Rirod_Correspondente_Hist");
    ASSERT_TRUE(clicado);
    EXPECT_EQ(prompts.lastText(), u8("Falha ao gerar a OS, processo cancelado."));
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_Agenda_table").toInt(), 0);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Arquivo = 'OS'").toInt(), 0);
    // The dialog closes after the failure too, so it cannot be used for another attempt.
    EXPECT_FALSE(dlg->isVisible());
}

// TEST_P bodies only run for a suite that is instantiated, so this line is what makes the tests
// above run.
LAVRIX_INSTANTIATE_DB_TEST(BackOfficeTelaTest);

} // namespace
