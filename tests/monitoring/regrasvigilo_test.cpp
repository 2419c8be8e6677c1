// The monitoring rules' decisions and writes: a member's status, what the
// robot can follow for a found lawsuit, the member insert with its removal
// queue and flags, a folder added by hand, and deleting a rule, on both
// engines with the synchroniser's stand-in.
#include "regrasvigilotest.h"

#include "core/datamodule/tdatam_ger.h"
#include "monitoring/data/monitoringlookups.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/regrasvigilo.h"

namespace lavrix::test {
namespace {

using namespace monitoring;

TEST(StatusMembroVigilo, FirstConditionThatAppliesWins)
{
    const QDateTime integrado(QDate(2026, 1, 5), QTime(10, 0));
    const struct {
        QString numero, uf, instancia;
        std::optional<int> nivel;
        QDateTime integracao;
        const char* status;
        CorStatus cor;
    } casos[] = {
        {kNumeroErrado, {}, {}, std::nullopt, integrado, "Número CNJ inválido", CorStatus::Problema},
        {QStringLiteral("12345"), QStringLiteral("SP"), QStringLiteral("1"), 1, integrado, "Número CNJ inválido", CorStatus::Problema},
        {kNumeroSP1, {}, QStringLiteral("1"), 1, integrado, "UF inválida", CorStatus::Problema},
        {kNumeroSP1, QStringLiteral("SP"), QStringLiteral("1"), 0, integrado, "Nível instância não configurado", CorStatus::Problema},
        {kNumeroSP1, QStringLiteral("SP"), QStringLiteral("1"), std::nullopt, {}, "Nível instância não configurado", CorStatus::Problema},
        {kNumeroSP1, QStringLiteral("SP"), QStringLiteral("1"), 1, {}, "Sem integração", CorStatus::Pendente},
        {kNumeroSP1, QStringLiteral("SP"), QStringLiteral("0"), 1, integrado, "Instância inválida", CorStatus::Problema},
        {kNumeroSP1, QStringLiteral("SP"), QStringLiteral("1"), 1, integrado, "Monitorando", CorStatus::Normal},
    };
    for (const auto& c : casos) {
        MembroRegra m;
        m.nrProcesso = c.numero;
        m.uf = c.uf;
        m.instancia = c.instancia;
        m.nivelInstancia = c.nivel;
        m.dataIntegracao = c.integracao;
        EXPECT_EQ(StatusMembro(m), QString::fromUtf8(c.status)) << c.numero.toStdString() << " " << c.status;
        EXPECT_EQ(CorDoStatus(StatusMembro(m)), c.cor) << c.status;
    }
}

TEST(IntegracaoVigilo, WhatTheRobotCanFollowPerRow)
{
    const QHash<QString, TribunalIntegracao> tribunais{{QStringLiteral("TJSP"), {true, true}},
                                                       {QStringLiteral("TJRJ"), {false, false}}};
    const MarcasCredenciais nenhuma, robo{true, true, false}, soOutro{false, false, true}, soPecas{false, true, false};
    const struct {
        QString numero;
        MarcasCredenciais marcas;
        std::optional<int> nivel;
        const char* sigla;
        const char* status;
        int integracao;
    } casos[] = {
        {kNumeroErrado, robo, 1, "", "Número CNJ inválido", -1},
        {kNumeroSP1, robo, 1, "TJSP", "Andamentos | Peças ", 2},
        {kNumeroSP1, nenhuma, 1, "TJSP", "Andamentos", 1},
        {kNumeroRJ, nenhuma, 1, "TJRJ", "Sem integração", 0},
        {kNumeroRJ, soPecas, 1, "TJRJ", "Sem integração", 0},
        {kNumeroRJ, robo, 1, "TJRJ", "Andamentos", 1},
        {kNumeroRJ, soOutro, 1, "TJRJ", "Andamentos", 1},
        {kNumeroSP1, robo, std::nullopt, "TJSP", "Instância inválida", 0},
    };
    for (const auto& c : casos) {
        LinhaResultadoRegra l;
        l.numero = c.numero;
        l.nivelInstancia = c.nivel;
        CalculaIntegracao(l, c.marcas, tribunais);
        EXPECT_EQ(l.siglaTribunal, QString::fromLatin1(c.sigla)) << c.numero.toStdString();
        EXPECT_EQ(l.statusIntegracao, QString::fromUtf8(c.status)) << c.numero.toStdString() << " " << c.status;
        EXPECT_EQ(l.integracao, c.integracao) << c.status;
    }
    EXPECT_TRUE(TipoPesquisaLiberado(robo));
    EXPECT_FALSE(TipoPesquisaLiberado(soPecas));
}

TEST(DiasVigilo, NumbersAndNames)
{
    EXPECT_EQ(DiasParaTexto(QStringLiteral("1,3,7")), QStringLiteral("Seg,Qua,Dom"));
    EXPECT_EQ(DiasParaTexto(QString()), QString());
    EXPECT_EQ(DiasMarcados({true, false, true, false, false, false, true}), QStringLiteral("1,3,7"));
    EXPECT_EQ(DiasMarcados({false, false, false, false, false, false, false}), QString());
    EXPECT_EQ(DataFiltroDigitada(QStringLiteral("05/02/1890")), QDate(1890, 2, 5));
    EXPECT_FALSE(DataFiltroDigitada(QStringLiteral("  /  /    ")).isValid());
}

class RegrasVigiloDbTest : public RegrasVigiloTest {
protected:
    ProcessoRegra processo(int regra, const QString& pasta, const QString& numero, bool substitui = false)
    {
        ProcessoRegra p;
        p.regra = regra;
        p.pasta = pasta;
        p.numero = numero;
        p.instancia = QStringLiteral("1");
        p.usuario = QStringLiteral("ANA");
        p.substitui = substitui;
        return p;
    }
    int pendentes() { return conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NULL"); }
};

TEST_P(RegrasVigiloDbTest, TheMemberInsertMarksTheFolderAndItsInstances)
{
    pasta("P1", {{kNumeroSP1}, {kNumeroSP2, QStringLiteral("2"), QStringLiteral("SP"), false}});
    const int r = regra("Bancos");
    ASSERT_TRUE(InserirProcessoRegra(db(), processo(r, "P1", kNumeroSP1)));
    EXPECT_EQ(scalar("SELECT nr_processo FROM Rirod_PluvoConfigRegraProcessos").toString(), "00012341320208260100");
    EXPECT_EQ(conta("SELECT UsaPluvo FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'"), 1);
    EXPECT_EQ(conta("SELECT Cod_Regra FROM Rirod_Pastas WHERE Codigo_Comp = 'P1'"), r);
    // Only the instance with the member's number is marked for the robot.
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Distribuicao WHERE PluvoRobotID = 100"), 1);
    EXPECT_EQ(ListarProcessosRegra(db(), r).value(0).status, "Sem integração");
    sincronizador().integra();
    EXPECT_EQ(ListarProcessosRegra(db(), r).value(0).status, "Monitorando");

    // A failing step leaves nothing: a member of a rule and an unknown folder.
    db().exec("DROP TABLE Rirod_Vigilo_Excluir");
    EXPECT_FALSE(InserirProcessoRegra(db(), processo(r, "P1", kNumeroSP1, true)));
    EXPECT_EQ(prompts.records().last().caption, "Erro - Criação Regra");
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao tentar criar processo na regra. \nErro :"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos"), 1);
}

TEST_P(RegrasVigiloDbTest, DeletingARuleQueuesEachMemberByItsIntegration)
{
    pasta("P1", {{kNumeroSP1}});
    pasta("P2", {{kNumeroSP2}});
    const int r = regra("Bancos");
    ASSERT_TRUE(InserirProcessoRegra(db(), processo(r, "P1", kNumeroSP1)));
    ASSERT_TRUE(InserirProcessoRegra(db(), processo(r, "P2", kNumeroSP2)));
    sincronizador().integra({"P1"});
    const RegraVigilo regraLida = *LeRegraVigilo(db(), r);

    // A failure in the last step changes nothing.
    if (engine() == db::Engine::SQLite)
        db().execBatch("CREATE TRIGGER falha_regra BEFORE DELETE ON Rirod_PluvoConfigRegra BEGIN SELECT RAISE(ABORT, 'falha injetada'); END");
    else
        db().execBatch("CREATE FUNCTION falha_regra() RETURNS trigger AS $$ BEGIN RAISE EXCEPTION 'falha injetada'; END $$ "
                       "LANGUAGE plpgsql;\nCREATE TRIGGER falha_regra BEFORE DELETE ON Rirod_PluvoConfigRegra "
                       "FOR EACH ROW EXECUTE FUNCTION falha_regra();");
    prompts.answer(ui::Answer::Yes);
    EXPECT_FALSE(ExcluiRegra(db(), regraLida, "ANA"));
    EXPECT_TRUE(prompts.lastText().startsWith("Erro ao tentar excluir a regra. \nErro :")) << prompts.lastText().toStdString();
    EXPECT_TRUE(prompts.lastText().contains("falha injetada"));
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE UsaPluvo = 1"), 2);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Audit WHERE Arquivo = 'VigiloRegras'"), 0);

    db().exec("DROP TRIGGER falha_regra" + QString(engine() == db::Engine::SQLite ? "" : " ON Rirod_PluvoConfigRegra"));
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(ExcluiRegra(db(), regraLida, "ANA"));
    EXPECT_EQ(prompts.lastText(), "Regra excluída com sucesso !");
    // The integrated instance waits for the service; the other is settled.
    EXPECT_EQ(scalar("SELECT nr_processo FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NULL").toString(),
              "00012341320208260100");
    EXPECT_EQ(scalar("SELECT nr_processo FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NOT NULL").toString(),
              "00099996020198260050");
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegra"), 0);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE UsaPluvo = 0 AND Cod_Regra IS NULL"), 2);
    EXPECT_EQ(scalar("SELECT Par1 FROM Rirod_Audit WHERE Arquivo = 'VigiloRegras'").toString(), "Bancos");
    EXPECT_EQ(sincronizador().concluiExclusoes(), 1);
}

TEST_P(RegrasVigiloDbTest, AddingAFolderByHand)
{
    pasta("P1", {{kNumeroSP1}});
    // The current instance is the second row: its code is followed.
    pasta("P2", {{kNumeroSP1, QStringLiteral("1"), QStringLiteral("SP"), false}, {kNumeroSP2, QStringLiteral("2")}});
    pasta("P3", {});
    const RegraVigilo r = *LeRegraVigilo(db(), regra("Bancos", "1,5"));
    ASSERT_TRUE(AdicionaPastaRegra(db(), r, "P1", "ANA"));
    // A member the service never took leaves without a question.
    ASSERT_TRUE(RetiraPastaRegra(db(), ListarProcessosRegra(db(), r.codigo).value(0), "ANA"));
    EXPECT_TRUE(prompts.records().isEmpty());
    ASSERT_TRUE(AdicionaPastaRegra(db(), r, "P2", "ANA"));
    sincronizador().integra();
    const QList<MembroRegra> membros = ListarProcessosRegra(db(), r.codigo);
    ASSERT_EQ(membros.size(), 1);
    EXPECT_EQ(membros.at(0).instancia, "2");
    EXPECT_EQ(scalar("SELECT dias_regra FROM Rirod_PluvoConfigRegraProcessos").toString(), "1,5");

    // Taken off after integration: queued pending; added back: withdrawn.
    prompts.answer(ui::Answer::Yes);
    ASSERT_TRUE(RetiraPastaRegra(db(), ListarProcessosRegra(db(), r.codigo).value(0), "ANA"));
    EXPECT_EQ(prompts.lastText(), "Deseja excluir a pasta P2  da regra ?");
    EXPECT_EQ(pendentes(), 1);
    EXPECT_EQ(conta("SELECT UsaPluvo FROM Rirod_Pastas WHERE Codigo_Comp = 'P2'"), 0);
    ASSERT_TRUE(AdicionaPastaRegra(db(), r, "P2", "ANA"));
    EXPECT_EQ(pendentes(), 0);

    const struct {
        const char* pasta;
        const char* aviso;
    } recusas[] = {
        {"P9", "Número da pasta não encontrado !"},
        {"P3", "Número do processo da pasta inválido !\nNº Processo : "},
        {"P2", "Pasta já está associado a regra de número %1 !"},
    };
    for (const auto& c : recusas) {
        EXPECT_FALSE(AdicionaPastaRegra(db(), r, c.pasta, "ANA")) << c.pasta;
        EXPECT_EQ(prompts.lastText(), QString::fromUtf8(c.aviso).replace("%1", QString::number(r.codigo))) << c.pasta;
    }
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Audit WHERE Arquivo = 'VigiloRegras' AND Operacao = 'Inserir'"), 3);
}

TEST_P(RegrasVigiloDbTest, TheDataModuleListsTheRules)
{
    regra("Bancos", "1,5");
    core::TDatam_Ger module;
    registerMonitoringLookups(module);
    module.Abre();
    db::RecordSet* regras = module.lookup("qryRegraVigilo");
    ASSERT_NE(regras, nullptr);
    ASSERT_TRUE(regras->isActive());
    EXPECT_EQ(regras->valueAt(0, "nome_regra").toString(), "Bancos");
    EXPECT_EQ(module.lookupOwner("qryRegraVigilo"), "monitoring");
}

LAVRIX_INSTANTIATE_DB_TEST(RegrasVigiloDbTest);

} // namespace
} // namespace lavrix::test
