// The folder texts of contract billing lines on both engines: the
// description of the folders a line bills and the billing notes a
// generation appends to their annotations.
#include "billing/rules/processosfatcont.h"
#include "platform/db/query.h"
#include "support/dbtest.h"

namespace lavrix::test {
namespace {

using namespace lavrix::billing;

class ProcessosFatCont : public DbTest {
protected:
    void SetUp() override
    {
        DbTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        db().exec("INSERT INTO Rirod_Contratos (Numero, Cliente, Status, Fat_Proj_Ativo, Master, Descricao) VALUES "
                  "('K1', 'C1', 1, 25, 0, ''), ('K2', 'C1', 1, 25, 1, 'Contrato Geral')");
        db().exec("INSERT INTO Rirod_Pastas (Codigo_Comp, Codigo, Numero, Cliente, Contrato, Setor, Status, NumPrc1, "
                  "OutraParte, Descricao, Anotacao_relatorio) VALUES "
                  "('P1', 'P1', '1', 'C1', 'K1', 'S1', 'Ativa', '0001', 'Beta', 'Ação', 'Nota antiga'), "
                  "('P2', 'P2', '2', 'C1', NULL, 'S1', 'Ativa', NULL, NULL, NULL, NULL), "
                  "('P3', 'P3', '3', 'C1', 'K1', 'S1', 'Ativa', '0003', 'Gama', 'Cobrança', NULL)");
        filtro.inicio = QDate(2026, 1, 1);
        filtro.fim = QDate(2026, 1, 31);
        filtro.inicioTexto = "01/01/2026";
        filtro.fimTexto = "31/01/2026";
    }
    LinhaPlanilha linha(const char* contrato, int tipo, const char* pasta = "")
    {
        LinhaPlanilha l;
        l.cliente = "C1";
        l.contrato = QString::fromLatin1(contrato);
        l.setor = "S1";
        l.tipo = tipo;
        l.codigoPasta = QString::fromLatin1(pasta);
        return l;
    }
    QString anotacao(const char* pasta)
    {
        return db().scalar("SELECT Anotacao_relatorio FROM Rirod_Pastas WHERE Codigo_Comp = :p", {{"p", QString::fromLatin1(pasta)}})
            .toString();
    }
    FiltroPainelFatCont filtro;
    // The governing contract is the folder's own; a folder without one has none.
    ContratoVigente vigente = [](const QString&, const QString&, const QString& pasta) {
        return pasta == QLatin1String("P2") ? QString() : QStringLiteral("K2");
    };
};

TEST_P(ProcessosFatCont, DescriptionListsTheFoldersUnderTheHeadingOfTheKind)
{
    struct Caso {
        LinhaPlanilha linha;
        bool numeroProprio;
        const char* texto;
    };
    const QString periodo = " no periodo entre 01/01/2026 e 31/01/2026.";
    filtro.pasta = "P1";
    const Caso casos[] = {
        {linha("K1", 1), false,
         "Fatura referente a 1 processo(s) ativo(s) \r0001; Outra Parte: Beta; Descrição: Ação;\rContrato: K1 - Contrato "
         "Geral.\r no periodo entre 01/01/2026 e 31/01/2026."},
        {linha("K1", 1), true,
         "Fatura referente a 1 processo(s) ativo(s) \r0001; Outra Parte: Beta; Descrição: Ação; Número próprio: Não "
         "informado; Contrato: K1 - Contrato Geral.\r no periodo entre 01/01/2026 e 31/01/2026."},
        {linha("K9", 1), false, "Fatura referente a 0 processo(s) ativo(s)  no periodo entre 01/01/2026 e 31/01/2026."},
        {linha("K9", 4), false, "Fatura referente a 0 processo(s) condicionado(s)  ao valor unitário de ."},
        {linha("K9", 0), false, ""},
    };
    for (const Caso& c : casos) {
        filtro.numeroProprio = c.numeroProprio;
        EXPECT_EQ(RetornaProcessos(db(), c.linha, filtro, vigente), QString::fromUtf8(c.texto)) << c.linha.contrato.toStdString();
    }
    // A folder without contract under the master contract; an empty contract description.
    filtro.pasta = "P2";
    filtro.numeroProprio = false;
    EXPECT_EQ(RetornaProcessos(db(), linha("K2", 0), filtro, vigente),
              QString::fromUtf8("\rNão informado; Outra Parte: Não informada; Descrição: Não informada;\rContrato: Não informado.\r"));
    filtro.pasta = "P3";
    vigente = [](const QString&, const QString&, const QString&) { return QStringLiteral("K1"); };
    EXPECT_EQ(RetornaProcessos(db(), linha("K1", 0), filtro, vigente),
              QString::fromUtf8("\r0003; Outra Parte: Gama; Descrição: Cobrança;\rContrato: K1.\r"));
}

TEST_P(ProcessosFatCont, NotesGoToTheBilledFoldersAndKeepTheAnnotation)
{
    const int mov = db().scalar("INSERT INTO Rirod_ProcMov (Codigo_Comp) VALUES ('P1') RETURNING Ident").toInt();
    const NotaFaturamento nota{"ANA", QDateTime(QDate(2026, 2, 2), QTime(9, 30)), "55"};
    LinhaPlanilha movimento = linha("K1", 6);
    movimento.identProcMov = mov;
    movimento.setor = "S7";
    EXPECT_EQ(PreparaHistorico(db(), movimento, filtro, nota), "S7");
    const QString notaMov =
        QString::fromUtf8("\r*** Pasta faturada por ANA em 02/02/2026 09:30:00. Documento: FAT 55. Tipo de Faturamento: "
                          "Processos conforme condições.");
    EXPECT_EQ(anotacao("P1"), "Nota antiga" + notaMov);
    EXPECT_EQ(anotacao("P3"), "");

    PreparaHistorico(db(), linha("K1", 1), filtro, nota);
    const QString notaAtivos =
        "\r*** Pasta faturada por ANA em 02/02/2026 09:30:00. Documento: FAT 55. Tipo de Faturamento: Processos ativos.";
    EXPECT_EQ(anotacao("P1"), "Nota antiga" + notaMov + notaAtivos);
    EXPECT_EQ(anotacao("P3"), notaAtivos);
    // The master contract's folder without contract is billed by a line of any contract.
    EXPECT_EQ(anotacao("P2"), notaAtivos);
}

LAVRIX_INSTANTIATE_DB_TEST(ProcessosFatCont);

} // namespace
} // namespace lavrix::test
