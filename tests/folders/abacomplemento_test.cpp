// The folder screen's "Complemento" page: its clear buttons, the lists
// narrowed by the folder's sector and the user's profile rules, the sector
// exit, the closing date stamped by the status, the entry-date calendar,
// the status lock and the co-litigant buttons; on both engines.
#include "core/access/accesscodes.h"
#include "folders/histories/telahistoricopasta.h"
#include "folders/screen/tform_pastas.h"
#include "folders/tabs/abacomplemento.h"
#include "pastatest.h"
#include "ui_common/listarestrita.h"
#include "ui_common/screenregistry.h"
#include "ui_common/seletores.h"
#include "ui_common/telalitis.h"

#include <memory>

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QListView>
#include <QTabWidget>
#include <QTimer>

namespace lavrix::test {
namespace {

using folders::AbaComplemento;
using folders::TForm_Pastas;

// The full folder code joins the two parts inserted by SetUp: 00042 and 000001.
const QString kPasta = QStringLiteral("00042-000001");

// The registry picker: records what it was asked and answers a code.
struct SeletorFalso : ui_common::Seletores {
    // Kept in full so a test can check both how many times the picker was asked and which
    // operation was requested.
    QList<ui_common::PedidoSeletor> pedidos;
    QString resposta;
    QString escolhe(const ui_common::PedidoSeletor& p) override
    {
        pedidos << p;
        return resposta;
    }
};

// Answers profile rules from a table filled by the test. A key without an entry gives nullopt,
// meaning no rule, which is different from a rule with an empty list of allowed values.
struct RegrasFalsas : core::RegrasPerfil {
    QHash<QString, QStringList> valores;
    bool PermitePerfilRegra(const QString&, const QString&) override { return true; }
    std::optional<QStringList> ValoresPerfilRegra(const QString& chave, bool) override
    {
        if (valores.contains(chave)) return valores.value(chave);
        return std::nullopt;
    }
};

// Opens the real folder screen on one stored folder of client CLI in sector 01, and works on the
// page through its buttons or through the methods behind them. Most checks read the folder record
// and not the database, because the page mostly changes the record and leaves the storing to a
// save.
class AbaComplementoTest : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                  "VALUES (:p, '00042', '000001', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')",
                  {{"p", kPasta}});
    }
    void TearDown() override
    {
        // The factories registered by the tests refer to the fixture or to variables of a test
        // body, so they are removed before the rest of the tear-down.
        for (const char* t : {"TForm_Litis", "TForm_Litis_NaoCliente", "TfrmHistWorkFlow"})
            ui_common::unregisterScreen(QString::fromLatin1(t));
        core::installService<ui_common::Seletores>(nullptr);
        PastaTest::TearDown();
    }
    // The screen on the folder.
    TForm_Pastas* abre()
    {
        // The order matters: the window is shown, the folder is opened by its code, and then the
        // page is brought forward. The check in between is an EXPECT because an ASSERT cannot be
        // used in a function that returns a value.
        auto* t = show(new TForm_Pastas);
        t->abreext(kPasta);
        EXPECT_EQ(t->pastaAtual(), kPasta);
        t->ExibeAba("Complemento");
        return t;
    }
    folders::Tpastas& rec(TForm_Pastas* t) { return t->pastas(); }
    void defineSetor(TForm_Pastas* t, const QVariant& setor)
    {
        // Starts editing only when needed, so a loop can change the sector several times within
        // one edit.
        if (!rec(t).isEditing()) rec(t).edit();
        rec(t).setValue("Setor", setor);
    }
    // A fake co-litigant screen recording what it is asked (and closing at once).
    struct LitisFalsa : QDialog, ui_common::TelaLitis {
        LitisFalsa(QStringList& a, const QString& n) : aberturas(a), nome(n)
        {
            // Closes the dialog as soon as its event loop runs, so a modal opening does not block
            // the test.
            QTimer::singleShot(0, this, &QDialog::reject);
        }
        void prepara(const QString& cliente, const QString& pasta) override
        {
            aberturas << nome + ":prepara(" + cliente + "," + pasta + ")";
        }
        QStringList& aberturas;
        QString nome;
    };
    QStringList registraLitis()
    {
        for (const char* n : {"TForm_Litis", "TForm_Litis_NaoCliente"}) {
            // Each factory keeps its own copy of the name, since the loop variable is gone by the
            // time a screen is created. The name also starts each recorded line, so one shared
            // list tells the two screens apart.
            const QString nome = QString::fromLatin1(n);
            ui_common::registerScreen(nome, [this, nome](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
                return new LitisFalsa(aberturas, nome);
            });
        }
        return {};
    }
    QStringList textos() const
    {
        QStringList r;
        for (const auto& m : prompts.records()) r << m.text;
        return r;
    }
    // The openings of both fake screens, in order. It belongs to the fixture because the dialogs
    // are gone by the time a test reads it.
    QStringList aberturas;
};

TEST_P(AbaComplementoTest, ClearButtonsEmptyTheirColumnsAndAnEmptyUnitIsLeftAlone)
{
    db().exec("INSERT INTO Rirod_Unidade (Codigo, Descricao, inativo) VALUES ('U1', 'Matriz', 0)");
    TForm_Pastas* t = abre();
    // An empty unit: nothing to clear, the folder stays browsing.
    ASSERT_TRUE(click(t, "btnLimpaUnidadeComplemento"));
    EXPECT_EQ(rec(t).state(), db::DataSetState::Browse);

    struct Caso {
        const char* botao;
        QStringList colunas; // filled first, all emptied by the button
    };
    // The case kind button empties two columns, because the type depends on the kind; the others
    // empty one each.
    const Caso casos[] = {
        {"btnLimpaUnidadeComplemento", {"Unidade"}},
        {"btnLimpaTipoCaso", {"TipoCaso", "TipoP"}},
        {"btnLimpaDtSaida", {"Dt_Saida"}},
        {"btnLimpaRitoComplemento", {"Rito"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.botao);
        db().exec("UPDATE Rirod_Pastas SET Unidade = 'U1', TipoCaso = '01.', TipoP = '01.001', Rito = 'R1', "
                  "Dt_Saida = :d",
                  {{"d", QDateTime(QDate(2025, 3, 1), QTime(0, 0))}});
        // The columns are filled directly in the database, so the record is read again. It must be
        // browsing at this point, so that the Edit state seen afterwards is the button's own
        // doing.
        rec(t).refresh();
        ASSERT_EQ(rec(t).state(), db::DataSetState::Browse);
        ASSERT_TRUE(click(t, c.botao));
        EXPECT_EQ(rec(t).state(), db::DataSetState::Edit);
        for (const QString& coluna : c.colunas) EXPECT_TRUE(rec(t).value(coluna).isNull()) << coluna.toStdString();
        EXPECT_EQ(rec(t).value("Descricao").toString(), "Pasta");
        // The button changed the record without storing it, so cancelling undoes the change and
        // the next row starts from browsing again.
        rec(t).cancel();
    }
}

TEST_P(AbaComplementoTest, RitesAndProjectTypesFollowTheFolderSector)
{
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('03', 'Sem ritos', 1)");
    // R3 is inactive and must not appear even for sector 01, to which it is linked below.
    db().exec("INSERT INTO Rirod_Rito (Codigo, Descricao, Inativo, R_Id) VALUES ('R1', 'Ordinário', 0, 101), "
              "('R2', 'Sumário', 0, 102), ('R3', 'Antigo', 1, 103)");
    // Links the rows by their internal ids, looked up from the codes, since the association table
    // does not hold the codes.
    db().exec("INSERT INTO Rirod_Rito_Setor (RT_id, ST_id) SELECT R.R_Id, S.Id FROM Rirod_Rito R, Rirod_Setor S "
              "WHERE R.Codigo IN ('R1', 'R3') AND S.Codigo = '01'");
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao, Id_TipoProcesso) VALUES ('T1', 'Reclamação', 201), "
              "('T2', 'Execução', 202), ('T3', 'Consulta', 203), ('G.', 'Grupo', 204)");
    db().exec("INSERT INTO Rirod_TipoProc_SetorCusto_Assoc (Id_TipoProcesso, Codigo_Setor) VALUES (201, '01'), "
              "(202, '02')");
    TForm_Pastas* t = abre();
    AbaComplemento* aba = t->abaComplemento();
    struct Caso {
        QVariant setor;
        QStringList ritos, tipos;
    };
    // A sector with linked rites offers those, so 01 gives R1; one without links, such as 02 or
    // 03, offers every active rite. Types work differently: a linked type shows for its own
    // sector, and the unlinked T3 shows for each of them. No sector offers both linked types too.
    // The group "G." is never offered. Types come in order of description: Consulta, Execução,
    // Reclamação.
    const Caso casos[] = {
        {QVariant(), {"R1", "R2"}, {"T3", "T2", "T1"}},
        {"01", {"R1"}, {"T3", "T1"}},
        {"02", {"R1", "R2"}, {"T3", "T2"}},
        {"03", {"R1", "R2"}, {"T3"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.setor.toString().toStdString());
        defineSetor(t, c.setor);
        EXPECT_EQ(aba->oferecidos("cbRito"), c.ritos);
        EXPECT_EQ(aba->oferecidos("cbTipoP"), c.tipos);
    }
}

TEST_P(AbaComplementoTest, MarvikChangingTheCaseKindEmptiesTheTypeAndOffersTheKindsTypes)
{
    // A code ending in a dot is a kind, and its types begin with that code: A.1 belongs to "A.",
    // while B.1 does not.
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('A.', 'Cível'), ('A.1', 'Cobrança'), "
              "('B.1', 'Reclamação')");
    db().exec("UPDATE Rirod_Pastas SET TipoP = 'B.1'");
    instalacao("Marvik");
    TForm_Pastas* t = abre();
    AbaComplemento* aba = t->abaComplemento();
    EXPECT_EQ(aba->oferecidos("cbTipoP"), (QStringList{"A.1", "B.1"}));
    // Leaving the kind unchanged keeps the type.
    aba->entraTipoCaso();
    aba->saiTipoCaso();
    EXPECT_EQ(rec(t).value("TipoP").toString(), "B.1");
    aba->entraTipoCaso();
    rec(t).edit();
    // With the kind now "A.", the old type B.1 no longer fits. The exit empties it and narrows the
    // list to A.1.
    rec(t).setValue("TipoCaso", "A.");
    aba->saiTipoCaso();
    EXPECT_TRUE(rec(t).value("TipoP").isNull());
    EXPECT_EQ(aba->oferecidos("cbTipoP"), QStringList{"A.1"});
}

TEST_P(AbaComplementoTest, AProfileRuleHidesRowsOnlyWhileTheListIsOpen)
{
    db().exec("INSERT INTO Rirod_PrioridadeProc (Descricao) VALUES ('Alta')");
    db().exec("INSERT INTO Rirod_PrioridadeProc (Descricao) VALUES ('Baixa')");
    const QVariant baixa = scalar("SELECT Id FROM Rirod_PrioridadeProc WHERE Descricao = 'Baixa'");
    const QVariant alta = scalar("SELECT Id FROM Rirod_PrioridadeProc WHERE Descricao = 'Alta'");
    // The folder holds the very value that the rule will forbid, so the test can see that a stored
    // choice is still shown although it can no longer be picked.
    db().exec("UPDATE Rirod_Pastas SET Id_PrioridadeProc = :b", {{"b", baixa}});
    TForm_Pastas* t = abre();
    auto regras = std::make_shared<RegrasFalsas>();
    regras->valores.insert("prioridade", {alta.toString()});
    // Installed after the screen was opened and still obeyed, because the rule is applied when the
    // list drops down.
    core::installService<core::RegrasPerfil>(regras);
    auto* lista = find<ui_common::ListaRestrita>(t, "cbPrioridade");
    EXPECT_EQ(lista->currentText(), "Baixa");
    lista->showPopup();
    // The combo returns its view as a general item view; the cast is needed to ask whether a row
    // is hidden.
    auto* v = qobject_cast<QListView*>(lista->view());
    ASSERT_NE(v, nullptr);
    EXPECT_TRUE(v->isRowHidden(lista->findText("Baixa")));
    EXPECT_FALSE(v->isRowHidden(lista->findText("Alta")));
    lista->hidePopup();
    // Closing the list shows the row again, and the folder's own value remains the current text.
    EXPECT_FALSE(v->isRowHidden(lista->findText("Baixa")));
    EXPECT_EQ(lista->currentText(), "Baixa");
}

TEST_P(AbaComplementoTest, LeavingTheSectorShowsItsDescriptionAndRunsTheSectorRules)
{
    TForm_Pastas* t = abre();
    // The count outlives the test body: the window runs its sector rules
    // again when the fixture closes it.
    const auto ajustes = std::make_shared<int>(0);
    t->registraAjusteSetor([ajustes] { ++*ajustes; });
    for (const auto& [setor, descricao] : {std::pair{QVariant("01"), QString("Trabalhista")},
                                           std::pair{QVariant(), QString()}}) {
        defineSetor(t, setor);
        // A stale text is planted so that the exit has something to replace, both when a sector is
        // set and when there is none.
        rec(t).setValue("Setor_ext", "x");
        const int antes = *ajustes;
        t->abaComplemento()->saiSetor();
        EXPECT_EQ(rec(t).value("Setor_ext").toString(), descricao);
        // Without a sector the description must be null, not just an empty string, which a
        // comparison of texts alone would not tell apart.
        EXPECT_EQ(rec(t).value("Setor_ext").isNull(), descricao.isEmpty());
        // Each exit runs the sector rules once (the record's state change
        // runs them too, before).
        EXPECT_EQ(*ajustes, antes + 1);
    }
}

TEST_P(AbaComplementoTest, TheSectorPickerDependsOnInstallationSettingAndState)
{
    auto seletor = std::make_shared<SeletorFalso>();
    seletor->resposta = "02";
    core::installService<ui_common::Seletores>(seletor);
    struct Caso {
        const char* perfil;
        int setorCustoInativo;
        bool insere;
        const char* operacao;
    };
    // The setting SetorCustoInativo at 1, or the QuillonSP installation, selects the active
    // sectors, and for QuillonSP this holds even while inserting. Otherwise an insertion uses
    // IniciaSetMerrow and an existing folder uses IniciaSet.
    const Caso casos[] = {
        {"", 0, false, "IniciaSet"},
        {"", 0, true, "IniciaSetMerrow"},
        {"", 1, false, "IniciaSetAtivos"},
        {"QuillonSP", 0, true, "IniciaSetAtivos"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.operacao);
        // Installation and setting are in place before the screen opens, and each row deletes its
        // screen, so no window from an earlier case remains under the new settings.
        instalacao(c.perfil);
        ajuste("SetorCustoInativo", c.setorCustoInativo);
        TForm_Pastas* t = abre();
        if (c.insere) rec(t).append();
        seletor->pedidos.clear();
        ASSERT_TRUE(click(t, "btnSetorComplemento"));
        ASSERT_EQ(seletor->pedidos.size(), 1);
        EXPECT_EQ(seletor->pedidos.first().operacao, c.operacao);
        // Picking a sector from a browsing folder starts the edit by itself; the user does not
        // have to begin one.
        EXPECT_TRUE(rec(t).isEditing());
        EXPECT_EQ(rec(t).value("Setor").toString(), "02");
        rec(t).cancel();
        delete t;
    }
}

TEST_P(AbaComplementoTest, InactiveStampsTheClosingDateOnlyForNorvikAndTessar)
{
    for (const char* perfil : {"Norvik", "Tessar", "Merrow"}) {
        SCOPED_TRACE(perfil);
        instalacao(perfil);
        TForm_Pastas* t = abre();
        const bool carimba = QString::fromLatin1(perfil) != "Merrow";
        rec(t).edit();
        // One second of slack allows for a stamp without milliseconds: with a clock at
        // 10:00:00.700, a stamp of 10:00:00 still passes because the limit is 09:59:59.700.
        const QDateTime antes = QDateTime::currentDateTime().addSecs(-1);
        t->abaComplemento()->statusEscolhido("Inativa");
        EXPECT_EQ(!rec(t).value("Dt_Saida").isNull(), carimba);
        if (carimba) {
            EXPECT_GE(rec(t).value("Dt_Saida").toDateTime(), antes);
        }
        // A known closing date is set so that the return to "Ativa" can be judged: Norvik and
        // Tessar clear it, while Merrow must leave it as it is.
        rec(t).setValue("Dt_Saida", QDateTime(QDate(2024, 1, 2), QTime(10, 0)));
        t->abaComplemento()->statusEscolhido("Ativa");
        EXPECT_EQ(rec(t).value("Dt_Saida").isNull(), carimba);
        rec(t).cancel();
        delete t;
    }
}

TEST_P(AbaComplementoTest, LeavingTheStatusMarksABlockedFolderForTheSaveCheck)
{
    TForm_Pastas* t = abre();
    // The order of the cases matters: "Emprestada" comes after two blocked statuses on the same
    // record, so it also proves that the mark is taken off again.
    for (const auto& [status, bloqueada] : {std::pair{"Inativa", true}, std::pair{"Devolvida Cli.", true},
                                            std::pair{"Emprestada", false}}) {
        SCOPED_TRACE(status);
        if (!rec(t).isEditing()) rec(t).edit();
        rec(t).setValue("Status", status);
        // Set before each exit, because the exit must clear it whether or not the status blocks
        // the folder.
        rec(t).estado.processoEncerrado = true;
        t->abaComplemento()->saiStatus();
        EXPECT_EQ(rec(t).estado.pastaBloqueada, bloqueada);
        EXPECT_FALSE(rec(t).estado.processoEncerrado);
    }
}

TEST_P(AbaComplementoTest, SideTabsAndTheUlmoInsurerFieldsFollowTheInstallation)
{
    db().exec("UPDATE Rirod_Pastas SET Config1 = 'AP-77'");
    struct Caso {
        const char* perfil;
        bool especificos, drunel, ulmo;
    };
    // especificos expects the tab at index 1 and drunel the one at index 2. ulmo expects the
    // policy field, which takes its text from Config1; elsewhere the field is hidden and also
    // stays empty.
    for (const Caso& c : {Caso{"Merrow", false, false, false}, Caso{"Nestol", true, false, false},
                          Caso{"Caspel", true, true, false}, Caso{"Ulmo-BH", false, true, true}}) {
        SCOPED_TRACE(c.perfil);
        instalacao(c.perfil);
        TForm_Pastas* t = abre();
        QTabWidget* abas = t->abaComplemento()->pgcComplemento();
        EXPECT_EQ(abas->isTabVisible(1), c.especificos);
        EXPECT_EQ(abas->isTabVisible(2), c.drunel);
        auto* apolice = find<QLineEdit>(t, "edtApolice");
        // isHidden looks at the field itself, while isVisible would also be false when the field
        // merely sits on a tab that is not in front.
        EXPECT_EQ(!apolice->isHidden(), c.ulmo);
        EXPECT_EQ(apolice->text(), c.ulmo ? "AP-77" : "");
        delete t;
    }
}

TEST_P(AbaComplementoTest, TheCalendarPutsTheDayWithoutTimeAndEditsTheFolder)
{
    TForm_Pastas* t = abre();
    t->abaComplemento()->dataEntradaEscolhida(QDate(2025, 5, 20));
    // The folder was browsing before, so the choice of a day has to start the edit itself.
    EXPECT_EQ(rec(t).state(), db::DataSetState::Edit);
    EXPECT_EQ(rec(t).value("Dt_Cad").toDateTime(), QDateTime(QDate(2025, 5, 20), QTime(0, 0)));
}

TEST_P(AbaComplementoTest, TheStatusLinkageRightLocksTheStatusUnderTheSetting)
{
    struct Caso {
        int seg;
        bool direito, habilitado;
    };
    // With the setting at 0 the missing right has no effect. At 1 the right decides, so of the
    // three cases only the second locks the status.
    for (const Caso& c : {Caso{0, false, true}, Caso{1, false, false}, Caso{1, true, true}}) {
        SCOPED_TRACE(c.seg * 10 + c.direito);
        ajuste("Seg_AltaPastas", c.seg);
        ui_common::setAccessCheck([&](const QString& codigo, bool) {
            if (codigo == QLatin1String(core::access::PastaStatus)) return c.direito;
            // Apart from PastaVisitante, which is refused throughout, the other codes are granted,
            // so nothing but the status right and the setting differs between the cases.
            return codigo != QLatin1String(core::access::PastaVisitante);
        });
        TForm_Pastas* t = abre();
        // Applies the lock to both status boxes, the one on this page and cbStatus, which must
        // agree.
        t->AjustaOutraParteSetor();
        EXPECT_EQ(isEnabled(t, "cbStatusComplemento"), c.habilitado);
        EXPECT_EQ(isEnabled(t, "cbStatus"), c.habilitado);
        delete t;
    }
}

TEST_P(AbaComplementoTest, CoLitigantButtonsWarnOfferToSaveOrOpenTheScreen)
{
    registraLitis();
    TForm_Pastas* t = abre();
    // Browsing: the screen opens on the client and folder, from both buttons.
    ASSERT_TRUE(click(t, "SpeedButton12"));
    ASSERT_TRUE(click(t, "btnNaoClienteComplemento"));
    ASSERT_TRUE(click(t, "btnNaoCliente"));
    EXPECT_EQ(aberturas, (QStringList{"TForm_Litis:prepara(CLI,00042-000001)",
                                      "TForm_Litis_NaoCliente:prepara(CLI,00042-000001)",
                                      "TForm_Litis_NaoCliente:prepara(CLI,00042-000001)"}));
    aberturas.clear();

    // Being edited: No opens nothing; Yes with a refused save opens nothing.
    rec(t).edit();
    rec(t).setValue("Descricao", "Alterada");
    // Answers are given before the click because the question is asked during it.
    prompts.answer(ui::Answer::No);
    ASSERT_TRUE(click(t, "SpeedButton12"));
    // Withdrawing the PastaIncluir right makes the save fail after the user has said Yes, so the
    // test covers a refusal that comes later than the question.
    ui_common::setAccessCheck([](const QString& c, bool) { return c != QLatin1String(core::access::PastaIncluir); });
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "SpeedButton12"));
    EXPECT_TRUE(aberturas.isEmpty());
    // A refused save must keep the edit open, so that the user's changes are not lost.
    EXPECT_TRUE(rec(t).isEditing());
    ASSERT_GE(prompts.records().size(), 1);
    EXPECT_EQ(prompts.records().first().text,
              "A pasta está em modo de edição, é necessário salvar antes de inserir um Litis.\rDeseja salvar a pasta?");
    EXPECT_EQ(prompts.records().first().caption, "Pasta");
    // Yes with a granted save stores the folder, then opens the screen.
    ui_common::setAccessCheck({});
    prompts.clear();
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(click(t, "SpeedButton12"));
    EXPECT_FALSE(rec(t).isEditing());
    // Read from the database, since the record alone could not show that the save came before the
    // opening.
    EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", kPasta}}).toString(), "Alterada");
    EXPECT_EQ(aberturas, QStringList{"TForm_Litis:prepara(CLI,00042-000001)"});
    aberturas.clear();
    rec(t).cancel();

    // Being inserted: only the warning.
    prompts.clear();
    rec(t).append();
    ASSERT_TRUE(click(t, "btnNaoClienteComplemento"));
    // While inserting there is no offer to save: the list holds exactly one text, the warning, and
    // no question.
    EXPECT_EQ(textos(), QStringList{"Favor salvar a pasta antes de inserir o registro!"});
    EXPECT_TRUE(aberturas.isEmpty());
    rec(t).cancel();
}

TEST_P(AbaComplementoTest, TheWorkflowHistoryOpensOnlyForAStoredFolder)
{
    QStringList entradas;
    // The history window, recording what it is asked for.
    struct HistoricoFalso : QWidget, folders::TelaHistoricoPasta {
        explicit HistoricoFalso(QStringList& e) : entradas(e) {}
        void inicia(const QString& pasta) override
        {
            entradas << "inicia(" + pasta + ")";
            // The fake window deletes itself once control is back in the event loop. Its reference
            // to the list means that the record of the call remains after the window is gone.
            deleteLater();
        }
        QStringList& entradas;
    };
    ui_common::registerScreen("TfrmHistWorkFlow", [&](QWidget*, const ui_common::ScreenRequest&) -> QWidget* {
        return new HistoricoFalso(entradas);
    });
    auto* t = show(new TForm_Pastas);
    // inicia() opens the screen without a stored folder, so the history button must do nothing.
    // The same window then opens the folder, which shows that the button follows the current
    // record.
    t->inicia();
    t->ExibeAba("Complemento");
    ASSERT_TRUE(click(t, "btnHistoricoWorkflow"));
    EXPECT_TRUE(entradas.isEmpty());
    t->abreext(kPasta);
    t->ExibeAba("Complemento");
    ASSERT_TRUE(click(t, "btnHistoricoWorkflow"));
    EXPECT_EQ(entradas, QStringList{"inicia(00042-000001)"});
    // The phase history is not in this version yet: the user is told so.
    ASSERT_TRUE(click(t, "btnHistoricoFases"));
    // A count of one also shows that neither click on the workflow button raised a message, not
    // even the one made without a folder.
    EXPECT_EQ(textos().size(), 1);
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(AbaComplementoTest);

} // namespace lavrix::test
