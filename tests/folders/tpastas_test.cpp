// The folder record: defaults, what a save writes and the save check's
// refusals, questions and adjustments, on both engines.
#include "pastatest.h"

#include "core/access/accesscodes.h"
#include "core/routines/safesave.h"
#include "folders/record/carimbopasta.h"
#include "folders/record/fnumero_pasta.h"
#include "platform/text/texthelpers.h"

#include <QProcess>
#include <functional>
#include <optional>

using namespace lavrix;
using lavrix::test::PastaTest;
using lavrix::ui::Answer;
using lavrix::ui::PromptKind;

namespace {

// Within these tests the short name means this fixture, which is why the record's type is written
// as folders::Tpastas.
class Tpastas : public PastaTest {};

using ::lavrix::text::s;

TEST_P(Tpastas, NewFolderDefaultsAndWhatItsSaveWrites)
{
    // The session's unit must be set before nova(), because the new record takes its defaults when
    // it is created.
    core::session().unit = QStringLiteral("U1");
    auto& p = nova();
    EXPECT_EQ(p.value("Status").toString(), "Ativa");
    EXPECT_EQ(p.value("StatusPrc").toString(), "Ativo");
    EXPECT_EQ(p.value("Moeda").toString(), "R$");
    EXPECT_EQ(p.value("Unidade").toString(), "U1");
    EXPECT_EQ(p.value("Cad_Por").toString(), "ana");
    // The time part is midnight: the registration date is kept as a day, unlike the update stamps
    // checked further down.
    EXPECT_EQ(p.value("Dt_Cad").toDateTime(), QDateTime(QDate::currentDate(), QTime(0, 0)));
    EXPECT_EQ(p.value("TipoValorObj").toInt(), 1);
    // The number is typed with its punctuation. The save is expected to derive the column with the
    // 20 digits alone, 00012345620245020001.
    p.setValue("NumPrc1", "0001234-56.2024.5.02.0001");
    // A new folder that has a phase gets a row in the phase history. This value is the one looked
    // for there.
    p.setValue("FaseP", "INI");

    ASSERT_TRUE(p.Gravar());
    EXPECT_TRUE(prompts.records().isEmpty()) << prompts.lastText().toStdString();
    // The record is back on the saved folder, with what the database filled.
    EXPECT_EQ(p.value("Codigo_Comp").toString(), "00042-000001");
    EXPECT_GT(p.value("id_pasta").toInt(), 0);
    EXPECT_TRUE(p.value("PA_DT_INSERIDO").toDateTime().isValid());
    EXPECT_TRUE(p.value("DtHoraAtualizacaoReg").toDateTime().isValid());
    EXPECT_EQ(p.value("user_update").toString(), "ana");
    EXPECT_EQ(p.value("NumPrc1_Sonumeros").toString(), "00012345620245020001");
    EXPECT_EQ(p.value("Setor_ext").toString(), "Trabalhista");
    EXPECT_EQ(p.value("Cliente_Calc").toString(), "Cliente Ltda");
    // The first physical folder, the audit rows and the phase history row.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_pasta_fisica WHERE codigo_comp = '00042-000001' AND volume = '1' "
                    "AND texto = 'Trabalhista'"),
              1);
    // These entries come from a different table than the phase history below. The next test finds
    // that history empty while this list has two entries.
    EXPECT_EQ(auditoria(), (QStringList{"Inserir", "Gravar"}));
    db::Query fase = db().select("SELECT Registro_Antigo, Registro_Atual, Operacao, Data FROM Rirod_Auditoria "
                                 "WHERE Tabela = 'Rirod_Pastas' AND Ident_Registro = '00042-000001'");
    ASSERT_TRUE(fase.next());
    EXPECT_EQ(fase.text("Registro_Atual"), "INI");
    // "I" marks the phase of an inserted folder; a later change of phase is recorded with "A".
    EXPECT_EQ(fase.text("Operacao"), "I");
    EXPECT_TRUE(fase.dateTime("Data").isValid());
    // The mark for a new folder must be off after the save, since the same record object goes on
    // with the saved folder.
    EXPECT_FALSE(p.estado.pastaNova);
}

TEST_P(Tpastas, EditStampsTheRowAndAChangedPhaseOnly)
{
    auto& p = existente();
    // The stamp is moved back to 2020 so that the one written by the save can be told from it. The
    // record still holds the older row and has to be opened again.
    db().exec("UPDATE Rirod_Pastas SET DtHoraAtualizacaoReg = :d", {{"d", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    p.abrePasta("00042-000001");
    p.edit();
    p.setValue("Obs", "linha 1\nlinha 2");
    ASSERT_TRUE(p.Gravar());
    // The calculated field puts a space where the line breaks, while Obs itself is what was set.
    EXPECT_EQ(p.value("Observacao_Calc").toString(), "linha 1 linha 2");
    EXPECT_GT(scalar("SELECT DtHoraAtualizacaoReg FROM Rirod_Pastas").toDateTime().date(), QDate(2020, 1, 1));
    // The phase did not change, so the history stays empty even though the folder was edited and
    // saved.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Auditoria"), 0);
    EXPECT_EQ(auditoria(), (QStringList{"Alterar", "Gravar"}));
    p.edit();
    p.setValue("FaseP", "REC");
    ASSERT_TRUE(p.Gravar());
    // The second edit changes the phase, and its history row carries the new value.
    EXPECT_EQ(scalar("SELECT Registro_Atual FROM Rirod_Auditoria WHERE Operacao = 'A'").toString(), "REC");
}

TEST_P(Tpastas, ChangeStampOfTheOtherCentralTables)
{
    db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, DtHoraAtualizacaoReg) VALUES ('P-1', 1, :d)",
              {{"d", QDateTime(QDate(2020, 1, 1), QTime(0, 0))}});
    db::RecordSet distribuicao(db(), "SELECT * FROM Rirod_Distribuicao");
    // Names the table to write to and its key column, so the record set can send the edited row
    // back.
    distribuicao.setUpdateTable("Rirod_Distribuicao", {"D_Codigo"});
    distribuicao.open();
    distribuicao.edit();
    distribuicao.setValue("D_NumPrc", "123");
    // The stamp is put on the row while it is in editing and goes out with post(). The returned
    // time is compared with the stored one, so the two must be identical.
    const QDateTime agora = folders::CarimbaAtualizacao(distribuicao);
    distribuicao.post();
    EXPECT_EQ(scalar("SELECT DtHoraAtualizacaoReg FROM Rirod_Distribuicao").toDateTime(), agora);
    EXPECT_GT(agora.date(), QDate(2020, 1, 1));
}

TEST_P(Tpastas, CalculatedFields)
{
    auto& p = existente();
    p.edit();
    p.setValue("Litis", true);
    p.setValue("polo", 3);
    p.setValue("OutraParte", "Empresa X\r\nEmpresa Y");
    // The flag adds both the prefix "Litisconsorcio:" and the ending " e outros" around the
    // client's name.
    EXPECT_EQ(p.value("Cliente_Calc").toString(), "Litisconsorcio:Cliente Ltda e outros");
    EXPECT_EQ(p.value("Polo_Ext").toString(), s("Autor/Réu"));
    // The pair of carriage return and line feed becomes one space, not two.
    EXPECT_EQ(p.value("OutraParte_Calc").toString(), "Empresa X Empresa Y");
    EXPECT_EQ(p.value("NumPrc_ATu"), p.value("NumPrc1"));
    instalacao("Merrow");
    // The same record gives a different name as soon as the installation changes, "Cliente"
    // instead of "Cliente Ltda", so the field is worked out again when it is read.
    EXPECT_EQ(p.value("Cliente_Calc").toString(), "Litisconsorcio:Cliente e outros");
    // Without values of the index there is no corrected value.
    p.setValue("ValorCausa", QVariant::fromValue(Currency::fromDouble(1000)));
    p.setValue("Dt_RefValor", QDateTime(QDate(2024, 1, 1), QTime(0, 0)));
    p.setValue("Moeda_Correcao", "IPCA");
    // The amount, the date and the index name are all there, but the index has no values. The
    // result must be null and not the uncorrected 1000.
    EXPECT_TRUE(p.value("ValorCausaCorrigido").isNull());
    // Drops the edit, so none of the values set for the calculations is stored.
    p.cancel();
}

class TpastasRecusas : public PastaTest {
public:
    using PastaTest::ajuste;
    using PastaTest::db;
    using PastaTest::instalacao;
    using PastaTest::prompts;
    using PastaTest::tela;

    // A refusal of the save check: its message (null: not checked), the
    // record still inserting, no row.
    struct Recusa {
        const char* nome;
        // Receives the fixture as well as the record, because some refusals depend on settings or
        // services. These functions stand outside the class, so the using lines above make the
        // base members reachable for them.
        std::function<void(TpastasRecusas&, folders::Tpastas&)> prepara;
        // Null and empty differ here: recusa() compares the message unless the string is null.
        QString mensagem;
    };

protected:
    void recusa(const Recusa& c)
    {
        auto& p = nova();
        c.prepara(*this, p);
        // Cleared after the preparation, so a message raised while setting the values is not taken
        // for the refusal's.
        prompts.clear();
        EXPECT_FALSE(p.Gravar()) << c.nome;
        // The record must still be inserting, so the user can correct the field and save again.
        EXPECT_EQ(p.state(), db::DataSetState::Insert) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 0) << c.nome;
        // A save also creates the first physical folder, so a refusal must leave that table empty
        // too.
        EXPECT_EQ(conta("SELECT COUNT(*) FROM rirod_pasta_fisica"), 0) << c.nome;
        if (!c.mensagem.isNull()) {
            EXPECT_EQ(prompts.lastText(), c.mensagem) << c.nome;
        }
    }
};

TEST_P(TpastasRecusas, EachRefusalWithItsMessage)
{
    // One client for each refusal: a blocked one, one whose code ends in a dot and one that
    // demands an account. The account INATIVA belongs to the ordinary client and is switched off.
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('BLQ', 'Bloq', 'C', 'Bloqueado'), "
              "('GR.', 'Grupo', 'C', 'Ativo'), ('PC', 'Com contas', 'C', 'Ativo')");
    db().exec("UPDATE Rirod_CliFor SET PConta = '1' WHERE Codigo = 'PC'");
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Ativo) VALUES ('CLI', 'INATIVA', 'N'), ('PC', 'A1', 'S')");

    struct RegrasQueRecusam : core::RegrasPerfil {
        // Refuses one key and grants the others, so the refusal can come from nothing but the rule
        // for the cost sector.
        bool PermitePerfilRegra(const QString& chave, const QString&) override { return chave != "setor_custo"; }
    };
    struct SegurancaQueRecusa : core::SegurancaRegistro {
        bool PodeMovimentarPasta(const QString&, bool mensagem) override
        {
            // The message is shown when the caller asks for it, while the refusal holds in either
            // case.
            if (mensagem) ui::warning("Bloqueio feito pela regra de segurança.");
            return false;
        }
        void LimpaRegistraSemEditar() override {}
    };

    // Each preparation changes what its refusal needs and leaves the rest of the new folder as
    // nova() fills it, so the expected message points to that change.
    const TpastasRecusas::Recusa casos[] = {
        {"cliente inexistente", [](auto&, auto& p) { p.setValue("Cliente", "NAO"); },
         s("Cadastro de cliente não encontrado no banco de dados ! ")},
        {"cliente bloqueado", [](auto&, auto& p) { p.setValue("Cliente", "BLQ"); },
         s("Cliente está bloqueado, não será possível inserir uma pasta.")},
        {"conta inativa", [](auto&, auto& p) { p.setValue("PRConta", "INATIVA"); },
         s("Conta identificadora inválida ou inativa. Favor verificar.")},
        {"sem setor", [](auto&, auto& p) { p.setValue("Setor", QVariant()); },
         s("Obrigatório o preenchimento do setor de custo.")},
        {"setor grupo",
         [](auto& t, auto& p) {
             t.db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao) VALUES ('03.', 'Grupo')");
             // The dot at the end of the code marks a group, as in 'TJ.' and 'GR.' of the next
             // cases. Groups cannot be assigned to a folder.
             p.setValue("Setor", "03.");
         },
         s("Nao é permitido grupos no setor de custo.")},
        {"tribunal grupo", [](auto&, auto& p) { p.setValue("Tribunal", "TJ."); }, s("Nao é permitido grupos no tribunal.")},
        {"cliente grupo", [](auto&, auto& p) { p.setValue("Cliente", "GR."); }, s("Nao são permitidos grupos em cliente.")},
        {"regra sem distribuição", [](auto&, auto& p) { p.setValue("Cod_Regra", 1); },
         s("Favor cadastrar uma distribuição primeiro, antes de definir uma regra para o Vigilo!")},
        {"contrato obrigatório", [](auto& t, auto&) { t.ajuste("Obriga_contrato_pasta", 1); },
         s("Obrigatório o preenchimento do Número do Contrato.")},
        {"unidade Abrell",
         [](auto& t, auto&) {
             t.instalacao("Abrell");
             // The same setting is used in the next case without this installation, where the unit
             // is not asked for.
             t.ajuste("obriga_unidade", 1);
         },
         s("O campo unidade é obrigatório.")},
        {"unidade obrigatória só para Abrell e Lumor", [](auto& t, auto& p) {
             // The unit is required by the setting but left empty. Ending at the court's message
             // proves that the check for the unit let the folder pass.
             t.ajuste("obriga_unidade", 1);
             p.setValue("Tribunal", "TJ."); // refused further on, not for the unit
         },
         s("Nao é permitido grupos no tribunal.")},
        {"pólo Marvik", [](auto& t, auto&) { t.instalacao("Marvik"); }, s("Deve ser informado o Pólo.")},
        {"conta do cliente", [](auto&, auto& p) { p.setValue("Cliente", "PC"); },
         s("É necessário preencher a conta/identificador do cliente.")},
        {"caso do cliente Tobrin",
         [](auto& t, auto& p) {
             // The client is the one from the case before. Under this installation the missing
             // account is reported with other words.
             t.instalacao("Tobrin");
             p.setValue("Cliente", "PC");
         },
         s("É necessário preencher o caso do cliente.")},
        {"regra de perfil", [](auto&, auto&) { core::installService<core::RegrasPerfil>(std::make_shared<RegrasQueRecusam>()); },
         s("Setor custo não permitido para o seu perfil de cliente!")},
        {"segurança do registro",
         [](auto&, auto&) { core::installService<core::SegurancaRegistro>(std::make_shared<SegurancaQueRecusa>()); },
         s("Bloqueio feito pela regra de segurança.")},
        {"campos obrigatórios da tela", [](auto& t, auto&) { t.tela.obrigatoriosOk = false; }, QString()},
        {"data muito antiga", [](auto&, auto& p) { p.setValue("Dt_Saida", QDateTime(QDate(1800, 1, 1), QTime(0, 0))); },
         s("ATENÇÃO!!! A data preenchida no campo Data fech. é muito antiga!")},
        {"setor inativo respondido Não",
         [](auto& t, auto& p) {
             // Sector '02' is inactive, which raises a question and not a plain refusal. The
             // answer No is what stops the save.
             p.setValue("Setor", "02");
             t.prompts.answer(Answer::No);
         },
         s("O Setor de Custo está inativo. Deseja continuar?")},
    };
    for (const auto& c : casos) {
        recusa(c);
        reinicia();
        // Settings changed by a case must not reach the next one. With the contract number still
        // required, for example, a later case could end with that message instead of its own.
        db().exec("UPDATE Rirod_Default_ SET Obriga_contrato_pasta = 0, obriga_unidade = 0");
        // A fresh fake screen also turns the mandatory fields back to accepted, after the case
        // that switched them off.
        tela = test::TelaFalsa();
    }
}

TEST_P(TpastasRecusas, MandatoryScreenFieldsRestoreThePanel)
{
    auto& p = nova();
    tela.obrigatoriosOk = false;
    EXPECT_FALSE(p.Gravar());
    // "restaura" must follow even though the fields were refused, otherwise the highlighted panel
    // would stay as it is. The list also shows that the save went no further on the screen.
    EXPECT_EQ(tela.chamadas, (QStringList{"destaca", "obrigatorios", "restaura"}));
}

TEST_P(Tpastas, KeyInUse)
{
    // Creates the folder 00042-000001. nova() without arguments uses the same key, so the two
    // collide.
    existente();
    // The save button offers the numbering and never saves in that click.
    auto& p = nova();
    prompts.answer(Answer::Yes);
    // Even with the answer Yes this save returns false: the user gets a new number and has to
    // click again.
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), s("Atenção o código da pasta já está cadastrado no banco de dados !\nDeseja gerar um "
                                    "novo código de pasta automático ?"));
    EXPECT_TRUE(tela.chamadas.contains("numerar"));
    // A save that reaches the check is refused there.
    prompts.clear();
    // Saving the data set directly goes round the button's question. The check behind it must
    // catch the used key by itself.
    EXPECT_FALSE(core::SalvaDataSet(p));
    EXPECT_EQ(prompts.lastText(), s("Código da pasta já está em uso, favor gerar ou informar outro código."));
    EXPECT_EQ(prompts.records().last().kind, PromptKind::Information);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
    // A key that only matches as a pattern is free.
    p.setValue("Numero", "00000_");
    prompts.clear();
    EXPECT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
}

// A blocked client keeps its folders editable; only new folders are refused.
TEST_P(Tpastas, ABlockedClientsFolderIsStillEdited)
{
    auto& p = existente();
    // The client is blocked after the folder exists. The statement has no condition and blocks
    // every client in the table.
    db().exec("UPDATE Rirod_CliFor SET Status = 'Bloqueado'");
    p.edit();
    p.setValue("Obs", "revista");
    EXPECT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
    EXPECT_EQ(scalar("SELECT Obs FROM Rirod_Pastas").toString(), "revista");
}

TEST_P(Tpastas, InactiveSectorAnsweredYesSaves)
{
    auto& p = nova();
    p.setValue("Setor", "02");
    // The same question stopped the save in the table of refusals; answered with Yes, it lets the
    // folder through.
    prompts.answer(Answer::Yes);
    EXPECT_TRUE(p.Gravar());
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE Setor = '02'"), 1);
}

TEST_P(Tpastas, CodedOtherPartyIsReadFromTheRegistry)
{
    // Only some columns are filled. The others must appear in the composed text as labels with
    // nothing after them.
    db().exec("INSERT INTO Rirod_Outra_Parte (I_Cod, Codigo, Descricao, DataNasc, Cidade, UF, Fone) VALUES "
              "(1, '123', 'Maria', :d, 'Recife', 'PE', '8133')",
              {{"d", QDateTime(QDate(1980, 5, 2), QTime(0, 0))}});
    // The coded party is required by this setting together with the list of sectors that each case
    // sets below.
    ajuste("OutraParte_Obrig", 1);
    ajuste("SetorCusto", 1);
    struct Caso {
        // Sector codes, each followed by a semicolon. The test folder lies in sector 01, so "09;"
        // does not concern it.
        const char* setores;
        const char* codigo;
        const char* mensagem; // nullptr: saved
    };
    // The order matters at the end: the last case saves with code 123, and the checks after the
    // loop read the text that it stored.
    const Caso casos[] = {
        {"01;", "", "É necessário preencher o Cód. Outra Parte."},
        {"01;", "999", "Código: 999 não cadastrado."},
        {"*", "999", "Código: 999 não cadastrado."}, // "*" names every sector
        {"09;", "", nullptr},                        // another sector: not coded
        {"01;", "123", nullptr},
    };
    for (const Caso& c : casos) {
        ajuste("SetorOutraParte", s(c.setores));
        // Some cases save a folder, so both tables are emptied to free the key 00042-000001 for
        // the next one.
        db().exec("DELETE FROM Rirod_Pastas");
        db().exec("DELETE FROM rirod_pasta_fisica");
        auto& p = nova();
        p.setValue("OutraParte_Tab", s(c.codigo));
        prompts.clear();
        // One comparison covers both outcomes: the save must succeed exactly when the case has no
        // message.
        EXPECT_EQ(p.Gravar(), c.mensagem == nullptr) << c.setores << " " << c.codigo;
        if (c.mensagem) {
            EXPECT_EQ(prompts.lastText(), s(c.mensagem)) << c.setores << " " << c.codigo;
        }
    }
    EXPECT_EQ(tela.memo, folders::TelaPastas::MemoOutraParte::Desabilitado);
    // The text is put together from the registry row of code 123. The birth date 1980-05-02
    // appears as 02/05/1980, and the spaces around the separators are part of what is compared.
    EXPECT_EQ(scalar("SELECT OutraParte FROM Rirod_Pastas").toString(),
              s("Código    :  123 - Descrição :  Maria - Data Nasc :  02/05/1980 - Nº C.I.   :   - Data Expedição :  - "
                "Orgão Expedidor :  - Nome Pai  :   - Nome Mãe  :   - Endereço  :   - Bairro :  - Cidade : Recife - "
                "CEP :  - UF : PE - Telefone :8133"));
}

// Folder and process status follow each other under Seg_AltaPastas.
TEST_P(Tpastas, StatusLinkageQuestionsAndTheirAuditRows)
{
    // Set before the loop and kept for the whole test, since every question about the two statuses
    // depends on it.
    ajuste("Seg_AltaPastas", 1);
    struct Caso {
        const char* status;
        const char* processo;
        Answer resposta;
        const char* pergunta; // nullptr: none asked
        const char* statusFinal;
        const char* processoFinal;
        QStringList auditoria;
    };
    // Closing one side offers to close the other. Yes changes it and adds a "Bloquear" entry, No
    // leaves it as it was. With "Suspenso" both sides were changed by the user, so nothing is
    // asked and each change has its own entry.
    const Caso casos[] = {
        {"Inativa", "Ativo", Answer::Yes, "Deseja também bloquear o processo?", "Inativa", "Encerrado",
         {"Alterar", "Alt_Stat_Manual", "Bloquear Processo", "Gravar"}},
        {"Inativa", "Ativo", Answer::No, "Deseja também bloquear o processo?", "Inativa", "Ativo",
         {"Alterar", "Alt_Stat_Manual", "Gravar"}},
        {"Inativa", "Suspenso", Answer::Yes, nullptr, "Inativa", "Suspenso",
         {"Alterar", "Alt_Stat_Manual", "Alt_Stat_Proc", "Gravar"}},
        {"Ativa", "Encerrado", Answer::Yes, "Deseja também bloquear a pasta?", "Inativa", "Encerrado",
         {"Alterar", "Alt_Stat_Proc", "Bloquear Pasta", "Gravar"}},
    };
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Pastas");
        // The audit table is emptied as well, because the list of entries is compared as a whole
        // for each case.
        db().exec("DELETE FROM Rirod_AUDIT");
        auto& p = existente();
        p.edit();
        p.setValue("Status", s(c.status));
        p.setValue("StatusPrc", s(c.processo));
        prompts.clear();
        // An answer is prepared only where a question is expected, so none is left waiting for a
        // later case.
        if (c.pergunta) prompts.answer(c.resposta);
        ASSERT_TRUE(p.Gravar()) << c.status << c.processo;
        // Without a question the last text must be empty, which QString() equals.
        EXPECT_EQ(prompts.lastText(), c.pergunta ? s(c.pergunta) : QString()) << c.status << c.processo;
        EXPECT_EQ(scalar("SELECT Status FROM Rirod_Pastas").toString(), s(c.statusFinal));
        EXPECT_EQ(scalar("SELECT StatusPrc FROM Rirod_Pastas").toString(), s(c.processoFinal));
        EXPECT_EQ(auditoria(), c.auditoria) << c.status << c.processo;
    }
    // A blocked folder whose process status was just set active (the status
    // controls left the flags clear) offers to activate the folder.
    db().exec("UPDATE Rirod_Pastas SET Status = 'Inativa', StatusPrc = 'Encerrado'");
    auto& p = registro();
    p.abrePasta("00042-000001");
    p.edit();
    p.setValue("StatusPrc", "Ativo");
    // Both marks are cleared after the status is set, so that setting the field cannot leave them
    // on for the save.
    p.estado.pastaBloqueada = p.estado.processoEncerrado = false;
    prompts.clear();
    prompts.answer(Answer::Yes);
    // Goes straight to the data set's save, so the question has to come from the check and not
    // from the save button.
    ASSERT_TRUE(core::SalvaDataSet(p, "Rirod_Pastas"));
    EXPECT_EQ(prompts.lastText(), s("Deseja também ativar pasta?"));
    EXPECT_EQ(scalar("SELECT Status FROM Rirod_Pastas").toString(), "Ativa");
    // Without the right to the status linkage nothing is asked.
    ui_common::setAccessCheck([](const QString& code, bool) { return code == core::access::PastaIncluir; });
    p.edit();
    p.setValue("Status", "Inativa");
    prompts.clear();
    ASSERT_TRUE(p.Gravar());
    EXPECT_TRUE(prompts.records().isEmpty());
    // In the first case of the table the same change closed the process too. Without the right to
    // it, the process remains active.
    EXPECT_EQ(scalar("SELECT StatusPrc FROM Rirod_Pastas").toString(), "Ativo");
}

// What the save check completes before the row is written: each case saves
// a new folder (or an edited one) and reads the stored columns back.
class TpastasAjustes : public PastaTest {
public:
    using PastaTest::ajuste;
    using PastaTest::db;
    using PastaTest::instalacao;
    using PastaTest::parametro;
    using PastaTest::tela;
};

TEST_P(TpastasAjustes, CompletedBeforeTheWrite)
{
    // The division VT003 is made of type VT and number 3. The cases use it in both directions,
    // from the code to its parts and back.
    db().exec("INSERT INTO rirod_tipovara (Codigo, Descricao) VALUES ('VT', 'Vara do Trabalho')");
    db().exec("INSERT INTO rirod_varas (Codigo, Descricao, Tipo, Vara) VALUES ('VT003', '3ª Vara do Trabalho', 'VT', 3)");
    db().exec("INSERT INTO Rirod_Setor (Codigo, Descricao, Ativo) VALUES ('03', 'Cível', 1)");
    // Ties court TRT2 to sector 03. TJSP has no such row, which is what sets off the warning about
    // the court.
    db().exec("INSERT INTO Rirod_Tribunais_Setor (Cod_Tribunal, Cod_Setor) VALUES ('TRT2', '03')");
    // Another folder that already carries the process number.
    db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, NumPrc1) VALUES "
              "('00042-000009', '00042', '000009', 'CLI', '01', 'Outra', '0001234-56.2024.5.02.0001')");
    // The other folder has the number with punctuation, and one case types the digits alone, so
    // the two are compared without it. Yes keeps the typed number; No clears the field and the
    // folder is still saved.
    const QString repetido = s("A(s) seguinte(s) pasta(s) tem um ou mais números de processos iguais a esta : "
                               "00042-000009  Outra  \nDeseja gravar o mesmo número?");
    // This is a warning and not a refusal: the case that expects it also expects the save to
    // succeed with sector 03.
    const QString atencaoTribunal =
        s("**ATENÇÃO**\nO Setor de Custo da pasta não é compatível com o Tribunal da distribuição atual.");
    struct Caso {
        const char* nome;
        // The court of the current lawsuit of an existing folder (00042-000001);
        // nullptr: a new folder.
        const char* tribunalAtual;
        std::function<void(TpastasAjustes&, folders::Tpastas&)> prepara;
        // Empty when no question is expected. The loop then prepares no answer.
        std::optional<Answer> resposta; // to the one question asked
        QString mensagem;               // the last message (empty: none at all)
        QList<QPair<const char*, QVariant>> colunas; // stored values (null: NULL or empty)
    };
    const Caso casos[] = {
        {"divisões dão tipo e número", nullptr,
         [](auto&, auto& p) {
             // The division gives its parts, VT and 3. The first extra pair, XX and 5, has no
             // division behind it and must be cleared, and the unknown code "SUMIDA" gives no
             // parts.
             p.setValue("Varas", "VT003");
             p.setValue("cod_varas_1", "XX");
             p.setValue("num_varas_1", 5);
             p.setValue("Varas_2", "SUMIDA");
         },
         std::nullopt, QString(),
         {{"cod_varas", "VT"}, {"num_varas", 3}, {"cod_varas_1", {}}, {"num_varas_1", {}}, {"cod_varas_2", {}},
          {"num_varas_2", {}}}},
        {"tipo e número dão a divisão", nullptr,
         [](auto& t, auto& p) {
             // This setting turns the direction round: type and number now lead, and the division
             // code follows from them.
             t.ajuste("vara_separada", 1);
             p.setValue("cod_varas", "VT");
             p.setValue("num_varas", 3);
             p.setValue("cod_varas_1", "VT");
             // Number 7 is padded to three digits behind the type, giving VT007, although the test
             // has registered VT003 alone.
             p.setValue("num_varas_1", 7);
             // In this direction a division without type and number has nothing to support it, so
             // the column ends up empty.
             p.setValue("Varas_2", "VT003");
         },
         std::nullopt, QString(), {{"Varas", "VT003"}, {"Varas_1", "VT007"}, {"Varas_2", {}}}},
        {"número de processo repetido mantido", nullptr,
         [](auto&, auto& p) { p.setValue("NumPrc1", "00012345620245020001"); }, Answer::Yes, repetido,
         {{"NumPrc1", "00012345620245020001"}}},
        {"número de processo repetido recusado", nullptr,
         [](auto&, auto& p) { p.setValue("NumPrc2", "0001234-56.2024.5.02.0001"); }, Answer::No, repetido,
         {{"NumPrc2", {}}}},
        {"campo livre do setor (Mervot)", nullptr,
         [](auto& t, auto&) {
             t.instalacao("Mervot");
             // The first flag chooses the free field, here Config2, and the second gives its
             // value, 7. Config1 must stay empty.
             t.db().exec("UPDATE Rirod_Setor SET Flag_CampoLivre = 2, Flag_ValorCampoLivre = 7 WHERE Codigo = '01'");
         },
         std::nullopt, QString(), {{"Config2", "7"}, {"Config1", {}}}},
        {"outra parte em branco", nullptr, [](auto&, auto& p) { p.setValue("OutraParte", " \r\n "); }, std::nullopt,
         QString(), {{"OutraParte", {}}}},
        {"tribunal da distribuição fora do novo setor", "TJSP",
         [](auto&, auto& p) { p.setValue("Setor", "03"); },
         std::nullopt, atencaoTribunal, {{"Setor", "03"}}},
        {"tribunal da distribuição aceito pelo setor", "TRT2",
         [](auto&, auto& p) { p.setValue("Setor", "03"); },
         std::nullopt, QString(), {{"Setor", "03"}}},
    };
    for (const Caso& c : casos) {
        // Leaves the folder 00042-000009 in place, because the cases with a repeated process
        // number need it.
        db().exec("DELETE FROM Rirod_Pastas WHERE Codigo_Comp <> '00042-000009'");
        for (const char* t : {"rirod_pasta_fisica", "Rirod_Distribuicao", "Rirod_Parametros"})
            db().exec(QStringLiteral("DELETE FROM %1").arg(t));
        db().exec("UPDATE Rirod_Default_ SET vara_separada = 0");
        // One case writes these flags directly into the sector, so they are set back to 0 before
        // each round.
        db().exec("UPDATE Rirod_Setor SET Flag_CampoLivre = 0, Flag_ValorCampoLivre = 0");
        reinicia();
        // The parameter table has just been emptied, so the link between courts and sectors is
        // switched on again for every case.
        parametro("VinculoTribunais", true);
        if (c.tribunalAtual)
            db().exec("INSERT INTO Rirod_Distribuicao (Codigo_Comp, D_Atual, D_Tribunal) VALUES ('00042-000001', 1, :t)",
                      {{"t", s(c.tribunalAtual)}});
        // The cases with a court need a folder that exists, since the current lawsuit belongs to
        // 00042-000001. The others start from an unsaved folder with that same code.
        auto& p = c.tribunalAtual ? existente() : nova();
        if (c.tribunalAtual) p.edit();
        c.prepara(*this, p);
        prompts.clear();
        if (c.resposta) prompts.answer(*c.resposta);
        ASSERT_TRUE(p.Gravar()) << c.nome << " " << prompts.lastText().toStdString();
        EXPECT_EQ(prompts.lastText(), c.mensagem) << c.nome;
        // The condition is needed because the folder 00042-000009 is in the table as well.
        db::Query q = db().select("SELECT * FROM Rirod_Pastas WHERE Codigo_Comp = '00042-000001'");
        ASSERT_TRUE(q.next()) << c.nome;
        for (const auto& [coluna, valor] : c.colunas) {
            const QVariant lido = q.value(QString::fromLatin1(coluna));
            // An empty variant in the list of columns stands for "nothing stored", and NULL and an
            // empty text are both accepted as that.
            if (valor.isNull())
                EXPECT_TRUE(lido.isNull() || lido.toString().isEmpty()) << c.nome << " " << coluna;
            else
                EXPECT_EQ(lido.toString(), valor.toString()) << c.nome << " " << coluna;
        }
    }
}

// A new folder joins the list of the last inserted folders and the search
// finds it; the no-number mark puts its code into the exact-number criterion.
TEST_P(TpastasAjustes, LastInsertedFoldersAndTheNoNumberMark)
{
    tela.exibeUltimas = true;
    // The list is kept as quoted codes separated by commas. The new folder is added at the end,
    // not in front.
    tela.ultimas = "'00042-000005'";
    tela.semNumero = true;
    auto& p = nova();
    ASSERT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
    EXPECT_EQ(tela.ultimas, "'00042-000005', '00042-000001'");
    EXPECT_EQ(tela.numeroExato, "00042-000001");
    // The mark is used up by the save, so it does not carry over to the next folder.
    EXPECT_FALSE(tela.semNumero);
    EXPECT_TRUE(tela.chamadas.contains("pesquisa"));
    EXPECT_EQ(p.value("Codigo_Comp").toString(), "00042-000001");
    // Without the list ticked the list is emptied; the record query held no
    // row, so the saved code goes into the exact-number criterion.
    tela = test::TelaFalsa();
    // The fresh screen has the list switched off but is given an old entry, so the empty text
    // below must come from the save.
    tela.ultimas = "'00042-000005'";
    // The code 00042-000001 is taken by the folder saved above, so this one needs another number.
    auto& q = nova("00042", "000002");
    ASSERT_TRUE(q.Gravar());
    EXPECT_EQ(tela.ultimas, "");
    EXPECT_EQ(tela.numeroExato, "00042-000002");
    EXPECT_EQ(q.value("Codigo_Comp").toString(), "00042-000002");
}

TEST_P(Tpastas, DescriptionOfMerrowAndErlum)
{
    db().exec("INSERT INTO Rirod_TipoP (Codigo, Descricao) VALUES ('TR', 'Reclamação')");
    struct Caso {
        const char* instalacao;
        const char* descricao;
    };
    // Merrow joins client, process type and process number with commas, Erlum takes the process
    // type alone, and with no installation name the description stays empty.
    const Caso casos[] = {{"Merrow", "Cliente Ltda, Reclamação, 0001"}, {"Erlum", "Reclamação"}, {"", ""}};
    for (const Caso& c : casos) {
        db().exec("DELETE FROM Rirod_Pastas");
        db().exec("DELETE FROM rirod_pasta_fisica");
        instalacao(c.instalacao);
        auto& p = nova();
        // The description is emptied first, so the stored text has to be composed by the save.
        p.setValue("Descricao", QVariant());
        p.setValue("TipoP", "TR");
        p.setValue("NumPrc1", "0001");
        ASSERT_TRUE(p.Gravar()) << c.instalacao << prompts.lastText().toStdString();
        // COALESCE lets the last case accept NULL as well as an empty description.
        EXPECT_EQ(scalar("SELECT COALESCE(Descricao, '') FROM Rirod_Pastas").toString(), s(c.descricao)) << c.instalacao;
    }
}

TEST_P(Tpastas, RepeatedClientReference)
{
    parametro("IdentClienteSequencial", true);
    // The counter stands at 40, so the next reference handed out is 41.
    db().exec("UPDATE Rirod_Default_ SET Num_ident_cliente = 40");
    // Another number leaves the default key 00042-000001 free, so the save is stopped by the
    // reference and not by the folder code.
    existente("00042-000009");
    db().exec("UPDATE Rirod_Pastas SET RefCliente = '7'");
    // Yes: a new reference and the save refused, to be repeated.
    auto& p = nova();
    p.setValue("RefCliente", "7");
    prompts.answer(Answer::Yes);
    EXPECT_FALSE(p.Gravar());
    EXPECT_EQ(prompts.lastText(), s("Número do Identificador do Cliente já existe !\nDeseja gerar um novo ?"));
    EXPECT_EQ(p.value("RefCliente").toString(), "41");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas"), 1);
    prompts.clear();
    // The record still holds 41 from the refused save. No answer is prepared, since this reference
    // is not in use.
    EXPECT_TRUE(p.Gravar());
    // No: the repeated reference is kept.
    auto& q = nova("00042", "000002");
    q.setValue("RefCliente", "7");
    prompts.answer(Answer::No);
    EXPECT_TRUE(q.Gravar());
    // The two rows are 00042-000009 from the start and 00042-000002 from the answer No. The folder
    // in between has 41.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE RefCliente = '7'"), 2);
}

// The report annotation reaches the web portal as HTML, each value escaped.
TEST_P(Tpastas, AnnotationHtmlIsEscaped)
{
    // The test creates and fills this table itself before the annotation is saved.
    db().exec("CREATE TABLE Rirod_Token (id INTEGER, Dispositivo VARCHAR(50))");
    db().exec("INSERT INTO Rirod_Token VALUES (1, 'Web Lavweb')");
    auto& p = existente();
    p.edit();
    // The text holds a tag, an ampersand and a line break: the first two must be escaped, and the
    // last must start a new paragraph.
    p.setValue("Anotacao_relatorio", "<script>alert(1)</script> & cia\nsegunda linha");
    ASSERT_TRUE(p.Gravar());
    const QString html = scalar("SELECT AnotacaoRelatorioHtml FROM Rirod_Pastas").toString();
    // Read back with Python's HTML parser: the paragraphs' texts and no tag but <p>.
    const char* script = R"(
import sys, html.parser
class P(html.parser.HTMLParser):
    def __init__(s):
        super().__init__(); s.tags = []; s.texts = []
    def handle_starttag(s, t, a): s.tags.append(t)
    def handle_data(s, d): s.texts.append(d)
p = P(); p.feed(sys.stdin.read())
print('|'.join(sorted(set(p.tags)))); print('|'.join(p.texts))
)";
    QProcess py;
    py.start("/usr/bin/python3", {"-c", QString::fromUtf8(script)});
    py.write(html.toUtf8());
    // The script reads its input to the end, so without closing the channel it would wait for more
    // and the test would run into the limit of 30 seconds.
    py.closeWriteChannel();
    ASSERT_TRUE(py.waitForFinished(30000));
    // The first line holds the distinct tags, the second the texts joined with "|". value() gives
    // an empty string if a line is absent, so a failed script shows up as a mismatch.
    const QStringList saida = QString::fromUtf8(py.readAllStandardOutput()).split('\n');
    EXPECT_EQ(saida.value(0), "p");
    // The parser turns escaped characters back into text. The script tag must therefore appear
    // here among the texts and not among the tags.
    EXPECT_EQ(saida.value(1), "<script>alert(1)</script> & cia|segunda linha");
    // There is one "Alterar" more than in an ordinary edit with its save.
    EXPECT_EQ(auditoria(), (QStringList{"Alterar", "Alterar", "Gravar"}));
}

TEST_P(Tpastas, ClientsOfAnIdentifierAccount)
{
    db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, TipoCF, Status) VALUES ('B', 'b', 'C', 'Ativo'), "
              "('Z', 'z', 'C', 'Inativo')");
    // Account UNI belongs to an active and an inactive client, DUAS to two active ones. This
    // separates the filter on the client's status from the form of the list.
    db().exec("INSERT INTO Rirod_ProjetoConta (Cliente, Codigo, Ativo) VALUES ('CLI', 'UNI', 'S'), ('CLI', 'DUAS', 'S'), "
              "('B', 'DUAS', 'S'), ('Z', 'UNI', 'S')");
    // The inactive client Z is left out. A single client comes back as a bare code, while several
    // come back quoted and separated by commas.
    EXPECT_EQ(folders::ClientesContaIdent("UNI"), "CLI");
    const QString duas = folders::ClientesContaIdent("DUAS");
    // Either order is accepted, so the test does not depend on how the database sorts the clients.
    EXPECT_TRUE(duas == "'CLI', 'B'" || duas == "'B', 'CLI'") << duas.toStdString();
    EXPECT_EQ(folders::ClientesContaIdent("NENHUMA"), "");
}

// The two derived fixtures are test suites of their own, so each needs its own line here.
LAVRIX_INSTANTIATE_DB_TEST(Tpastas);
LAVRIX_INSTANTIATE_DB_TEST(TpastasRecusas);
LAVRIX_INSTANTIATE_DB_TEST(TpastasAjustes);

} // namespace
