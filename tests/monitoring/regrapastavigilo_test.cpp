// The folder's monitoring rule on the folder save (the replaced rule's
// lawsuits queued, the current lawsuit enrolled once, a refusal undoing the
// save) and the status line of an instance row, on both engines.
#include "folders/pastatest.h"

#include "folders/lawsuits/servicodistribuicao.h"
#include "monitoring/data/regravigilostore.h"
#include "monitoring/rules/regrapastavigilo.h"
#include "platform/text/texthelpers.h"

namespace lavrix::test {
namespace {

using ::lavrix::text::s;
using folders::CorStatusVigilo;

const QString kDigitosPasta = s("00012341320208260100");

class RegraPastaVigilo : public PastaTest {
protected:
    void SetUp() override
    {
        PastaTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        monitoring::instalaGanchosPastaVigilo();
        db().exec("INSERT INTO Rirod_Instancia (Codigo, Descicao, nivel) VALUES ('1', 'Primeira', 1)");
        regraA = regra("Bancos", "1,3");
        regraB = regra("Varejo", "2,4");
    }
    int regra(const QString& nome, const QString& dias)
    {
        monitoring::RegraVigilo r;
        r.nome = nome;
        r.dias = dias;
        r.horaPrimeiro = s("08:00");
        return monitoring::InsereRegraVigilo(db(), r);
    }
    // The stored folder with one current instance of that number.
    qlonglong instancia(const QString& numero, const QString& pasta = s("00042-000001"))
    {
        return folders::ServicoDistribuicao(db()).insere({{s("Codigo_Comp"), pasta},
                                                          {s("D_NumPrc"), numero},
                                                          {s("D_Codigo_Inst"), s("1")},
                                                          {s("D_UF"), s("SP")},
                                                          {s("D_Atual"), 1}});
    }
    // The stored folder with its lawsuit instance (none for a null number),
    // then opened in the record.
    folders::Tpastas& abreCom(const char* numero, qlonglong* dCodigo = nullptr)
    {
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Setor, Descricao, Status, StatusPrc) "
                  "VALUES ('00042-000001', '00042', '000001', 'CLI', '01', 'Pasta', 'Ativa', 'Ativo')");
        if (numero) {
            const qlonglong d = instancia(QString::fromUtf8(numero));
            if (dCodigo) *dCodigo = d;
        }
        folders::Tpastas& p = registro();
        p.abrePasta(s("00042-000001"));
        return p;
    }
    folders::Tpastas& grava(folders::Tpastas& p, const QVariant& regra, const QString& descricao = s("Pasta"))
    {
        if (!p.isEditing()) p.edit();
        p.setValue("Cod_Regra", regra);
        p.setValue("Descricao", descricao);
        prompts.clear();
        EXPECT_TRUE(p.Gravar()) << prompts.lastText().toStdString();
        return p;
    }
    qint64 membros(int regra)
    {
        return conta("SELECT COUNT(*) FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_regra = :r", {{"r", regra}});
    }
    folders::LinhaStatusVigilo status(qlonglong dCodigo)
    {
        return folders::ganchosPasta().StatusVigilo(db(), dCodigo, s("\nÚltima consulta em: 02/03/2026 04:05:06"));
    }
    int regraA = 0, regraB = 0;
};

TEST_P(RegraPastaVigilo, ARuleChangeQueuesTheOldLawsuitsAndEnrolsTheCurrentOneInTheSave)
{
    qlonglong d = 0;
    folders::Tpastas& p = abreCom("0001234-13.2020.8.26.0100", &d);
    EXPECT_EQ(status(d).texto, "");  // no robot mark yet
    grava(p, regraA);
    ASSERT_EQ(membros(regraA), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir"), 0); // an empty rule before: only enrolled
    // The robot integrates it; the folder moves to the other rule.
    db().exec("UPDATE Rirod_PluvoConfigRegraProcessos SET Data_Integracao = CURRENT_TIMESTAMP");
    grava(p, regraB);
    EXPECT_EQ(membros(regraA), 0);
    EXPECT_EQ(scalar("SELECT nr_processo FROM Rirod_Vigilo_Excluir WHERE Data_Exclusao IS NULL").toString(), kDigitosPasta);
    db::Query q = db().select("SELECT codigo_comp, nr_processo, codigo_instancia, dias_regra, hora_primeiro, hora_segundo, "
                              "usuario FROM Rirod_PluvoConfigRegraProcessos WHERE codigo_regra = :r",
                              {{"r", regraB}});
    ASSERT_TRUE(q.next());
    EXPECT_EQ(q.text("codigo_comp"), "00042-000001");
    EXPECT_EQ(q.text("nr_processo"), kDigitosPasta);
    EXPECT_EQ(q.text("codigo_instancia"), "1");
    EXPECT_EQ(q.text("dias_regra"), "2,4");
    EXPECT_EQ(q.text("hora_primeiro"), "08:00");
    EXPECT_EQ(q.text("hora_segundo"), "00:00");
    EXPECT_EQ(q.text("usuario"), "ana");
    EXPECT_FALSE(q.next());
    EXPECT_EQ(conta("SELECT UsaPluvo FROM Rirod_Pastas"), 1);
    EXPECT_EQ(conta("SELECT PluvoRobotID FROM Rirod_Distribuicao WHERE D_Codigo = :d", {{"d", d}}), 100);
    // Saving again under the same rule enrols nothing twice, queues nothing.
    grava(p, regraB, s("Outra descrição"));
    EXPECT_EQ(membros(regraB), 1);
    EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Vigilo_Excluir"), 1);

    // The status line follows the enrolment.
    EXPECT_EQ(status(d).texto, "Pendente integração. Aguardando sincronismo com a Nuvem");
    EXPECT_EQ(status(d).cor, CorStatusVigilo::Pendente);
    db().exec("UPDATE Rirod_PluvoConfigRegraProcessos SET Data_Integracao = CURRENT_TIMESTAMP");
    db().exec("UPDATE Rirod_Distribuicao SET PluvoDataUlt = '2026-03-01 10:11:12'");
    EXPECT_EQ(status(d).texto, "Vigilo Monitorando. \nÚltimo recebimento em: 01/03/2026 10:11:12\n"
                               "Última consulta em: 02/03/2026 04:05:06");
    EXPECT_EQ(status(d).cor, CorStatusVigilo::Painel);
}

TEST_P(RegraPastaVigilo, WithoutACurrentNumberedLawsuitNothingIsEnrolled)
{
    // (The folder's save check refuses a rule on a folder without instances.)
    const struct {
        const char* nome;
        const char* numero; // nullptr: no instance row
        int atual;
    } casos[] = {{"no instance", nullptr, 1}, {"no number", "", 1}, {"not current", "0001234-13.2020.8.26.0100", 0}};
    for (const auto& c : casos) {
        db().exec("DELETE FROM Rirod_Distribuicao");
        db().exec("DELETE FROM Rirod_Pastas");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente) VALUES ('00042-000001', '00042', '000001', 'CLI')");
        if (c.numero) {
            instancia(QString::fromUtf8(c.numero));
            db().exec("UPDATE Rirod_Distribuicao SET D_Atual = :a", {{"a", c.atual}});
        }
        monitoring::AtualizaRegraVigilo(db(), {s("00042-000001"), regraA, QVariant(), false}, s("ana"));
        EXPECT_EQ(membros(regraA), 0) << c.nome;
        EXPECT_EQ(conta("SELECT COUNT(*) FROM Rirod_Pastas WHERE UsaPluvo = 1"), 0) << c.nome;
    }
}

TEST_P(RegraPastaVigilo, AFailedStepUndoesTheFolderSave)
{
    folders::Tpastas& p = abreCom("0001234-13.2020.8.26.0100");
    grava(p, regraA);
    const struct {
        const char* nome;
        const char* tabela; // dropped before the save
        int regra;
        const char* mensagem;
    } casos[] = {
        {"removal", "Rirod_Vigilo_Excluir", regraB, "Erro ao tentar excluir processo na regra. \nErro :"},
        {"enrolment", "Rirod_PluvoConfigRegraProcessos", regraA, "Erro ao tentar criar processo na regra. \nErro :"},
    };
    for (const auto& c : casos) {
        db().exec(s("DROP TABLE ") + QString::fromLatin1(c.tabela));
        p.edit();
        p.setValue("Cod_Regra", c.regra);
        p.setValue("Descricao", "Não fica");
        prompts.clear();
        EXPECT_FALSE(p.Gravar()) << c.nome;
        EXPECT_EQ(prompts.records().last().kind, ui::PromptKind::Error) << c.nome;
        EXPECT_TRUE(prompts.lastText().startsWith(QString::fromUtf8(c.mensagem))) << prompts.lastText().toStdString();
        EXPECT_EQ(scalar("SELECT Descricao FROM Rirod_Pastas").toString(), "Pasta") << c.nome;
        EXPECT_EQ(conta("SELECT Cod_Regra FROM Rirod_Pastas"), regraA) << c.nome;
        p.cancel();
    }
}

TEST(LinhaStatusVigilo, TextAndColoursByStatus)
{
    const QDateTime integrado(QDate(2026, 1, 5), QTime(10, 0));
    const QDateTime recebido(QDate(2026, 2, 6), QTime(7, 8, 9));
    const QString sufixo = s("\nÚltima consulta em: 01/02/2026 03:04:05");
    monitoring::MembroRegra monitorando;
    monitorando.nrProcesso = kDigitosPasta;
    monitorando.uf = s("SP");
    monitorando.instancia = s("1");
    monitorando.nivelInstancia = 1;
    monitorando.dataIntegracao = integrado;
    monitoring::MembroRegra pendente = monitorando, semUf = monitorando;
    pendente.dataIntegracao = QDateTime();
    semUf.uf.clear();
    const struct {
        std::optional<monitoring::MembroRegra> m;
        QDateTime recebido;
        QString texto;
        CorStatusVigilo cor;
    } casos[] = {
        {std::nullopt, recebido, {}, CorStatusVigilo::Painel},
        {monitorando, {}, s("Vigilo Monitorando. Nenhuma informação atualizada") + sufixo, CorStatusVigilo::Painel},
        {monitorando, recebido, s("Vigilo Monitorando. \nÚltimo recebimento em: 06/02/2026 07:08:09") + sufixo,
         CorStatusVigilo::Painel},
        {pendente, recebido, s("Pendente integração. Aguardando sincronismo com a Nuvem"), CorStatusVigilo::Pendente},
        {semUf, recebido, s("Sem monitoramento. Msg: UF inválida"), CorStatusVigilo::Problema},
    };
    for (const auto& c : casos) {
        const folders::LinhaStatusVigilo l = monitoring::LinhaStatusInstancia(c.m, c.recebido, sufixo);
        EXPECT_EQ(l.texto, c.texto);
        EXPECT_EQ(l.cor, c.cor) << c.texto.toStdString();
    }
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(RegraPastaVigilo);

} // namespace lavrix::test
