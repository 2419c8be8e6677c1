// Moving time sheets from one invoice to another: the steps' checks, the
// exchange in one transaction (only the chosen receivable and its client's
// time sheets, nothing written on a failure, histories kept whole) and the
// wizard driven through its controls, on both engines.
#include "expenses/rules/trocafaturaficha.h"
#include "expenses/screens/tfrmtrocafatft.h"

#include "core/datamodule/tdatam_ger.h"
#include "core/session.h"
#include "support/screentest.h"
#include "ui_common/grids/grid.h"

#include <QLabel>
#include <QTabWidget>

using namespace lavrix;
using namespace lavrix::expenses;

namespace {

class TrocaFatura : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        if (IsSkipped() || HasFatalFailure()) return;
        core::session().userCode = QStringLiteral("ANA");
        db().exec("INSERT INTO Rirod_CliFor (Codigo, Nome, Status) VALUES ('C1', 'Cliente Um', 'Ativo'), "
                  "('C2', 'Cliente Dois', 'Ativo')");
        db().exec("INSERT INTO Rirod_Tipolan (Codigo, Descricao) VALUES ('VENDA', 'Venda de serviços'), "
                  "('HON', 'Honorários')");
        db().exec("INSERT INTO Rirod_Tipodoc (Codigo, Descricao) VALUES ('FAT', 'Fatura'), ('NF', 'Nota')");
        db().exec("UPDATE Rirod_Default_ SET LanVenda = 'VENDA'");
        core::datamGer().Abre();
    }
    void TearDown() override
    {
        core::datamGer().Fecha();
        ScreenTest::TearDown();
    }

    int receita(const char* numdoc, const char* cliente, const char* tipolan, const char* tipodoc = "FAT")
    {
        return db().scalar("INSERT INTO Rirod_ContaPR (Tipodoc, Numdoc, Cliente, Tipo, Tipolan, Valor, Status, Historico) "
                           "VALUES (:t, :n, :c, 'R', :l, 100, 0, 'Gerada') RETURNING Cpr_Ident",
                           {{"t", tipodoc}, {"n", numdoc}, {"c", cliente}, {"l", tipolan}})
            .toInt();
    }
    int ficha(const char* cliente, const QVariant& fatura, const QString& hist = QStringLiteral("h"))
    {
        return db().scalar("INSERT INTO Rirod_FichaT (Advogado, Cliente, Tempo, Status, Fatura, Hist) "
                           "VALUES ('A1', :c, '01:00', 1, :f, :h) RETURNING Numero",
                           {{"c", cliente}, {"f", fatura}, {"h", hist}})
            .toInt();
    }
    void liga(int cpr, int numFicha)
    {
        db().exec("INSERT INTO Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT, Status_Fatura) VALUES (:c, :f, 'Ativa')",
                  {{"c", cpr}, {"f", numFicha}});
    }
    QString texto(const QString& sql, const db::Params& p = {}) { return scalar(sql, p).toString(); }
    // Everything the exchange may write, as one text.
    QString estado()
    {
        QString t;
        auto q = db().select("SELECT Numero, Fatura, Hist FROM Rirod_FichaT ORDER BY Numero");
        while (q.next()) t += q.text("Numero") + '|' + q.text("Fatura") + '|' + q.text("Hist") + '\n';
        q = db().select("SELECT Cpr_Ident, Status, Historico FROM Rirod_ContaPR ORDER BY Cpr_Ident");
        while (q.next()) t += q.text("Cpr_Ident") + '|' + q.text("Status") + '|' + q.text("Historico") + '\n';
        q = db().select("SELECT Id_Faturamento_Assoc, Cpr_Ident FROM Rirod_Faturamento_Assoc ORDER BY 1");
        while (q.next()) t += q.text("Id_Faturamento_Assoc") + '|' + q.text("Cpr_Ident") + '\n';
        return t;
    }
    static QString linha() { return LinhaHistoricoTroca("57", "58", QDateTime(QDate(2026, 3, 10), QTime(9, 30)), "ANA"); }
    FaturaTroca fatura(int cpr) { return FaturaDaReceita(ReceitaDaTroca(db(), cpr)); }
    MensagemTroca troca(int origem, int destino)
    {
        return TrocaFaturaFichas(db(), fatura(origem), fatura(destino), "ANA", QDateTime(QDate(2026, 3, 10), QTime(9, 30)));
    }
};

TEST_P(TrocaFatura, AOrigemPrecisaDoTipoDeVendaEDeFichas)
{
    const int venda = receita("57", "C1", "VENDA");
    const int honorarios = receita("60", "C1", "HON");
    const int semFichas = receita("61", "C1", "VENDA");
    const int soFichas = receita("62", "C1", "VENDA");
    const int ligada = receita("63", "C1", "VENDA");
    ficha("C1", "57");
    ficha("C1", "57");
    ficha("C2", "57"); // another client's sheet of the same number is not counted
    ficha("C2", "61");
    ficha("C1", "62");
    for (int i = 0; i < 3; ++i) liga(ligada, ficha("C1", QVariant()));
    struct Caso {
        int cpr;
        const char* mensagem;
        int fichas;
    };
    const char* tipo = "Tipo de lançamento da fatura diferente do tipo de lançamento estipulado nos parâmetros.";
    const char* nenhuma = "Não foi localizada nenhuma Ficha Tempo referente à fatura de origem.";
    for (const Caso& c : {Caso{venda, "", 2}, Caso{honorarios, tipo, 0}, Caso{semFichas, nenhuma, 0}, Caso{soFichas, "", 1},
                          Caso{ligada, "", 3}}) {
        int fichas = -1;
        const MensagemTroca m = VerificaOrigemTroca(db(), ReceitaDaTroca(db(), c.cpr), "VENDA", fichas);
        EXPECT_EQ(m.texto, QString::fromUtf8(c.mensagem)) << c.cpr;
        EXPECT_EQ(fichas, c.fichas) << c.cpr;
        if (!m.passou()) EXPECT_EQ(m.tipo, ui::PromptKind::Error);
    }
}

TEST_P(TrocaFatura, ODestinoTemOutroTipoEOMesmoCliente)
{
    const FaturaTroca origem{1, "VENDA", "C1", "57", "FAT"};
    struct Caso {
        FaturaTroca destino;
        const char* mensagem;
    };
    for (const Caso& c :
         {Caso{{2, "HON", "C1", "58", "FAT"}, ""},
          Caso{{2, "VENDA", "C1", "58", "FAT"},
               "O tipo de lançamento da fatura de origem deve ser diferente do tipo de lançamento da fatura de destino."},
          Caso{{2, "HON", "C2", "58", "FAT"}, "O cliente da fatura de origem deve ser igual ao cliente da fatura de destino."}})
        EXPECT_EQ(VerificaDestinoTroca(origem, c.destino).texto, QString::fromUtf8(c.mensagem)) << c.destino.cliente.toStdString();
}

TEST_P(TrocaFatura, SoAReceitaEscolhidaEAsFichasDoSeuClienteMudam)
{
    const int origem = receita("57", "C1", "VENDA");
    const int outra = receita("57", "C2", "VENDA");
    const int destino = receita("58", "C1", "HON");
    const QString longa(9000, QLatin1Char('x'));
    const int f1 = ficha("C1", "57", longa);
    const int f2 = ficha("C1", "57");
    const int f3 = ficha("C2", "57");
    liga(origem, f1);
    liga(outra, f3);

    const MensagemTroca m = troca(origem, destino);
    EXPECT_EQ(m.texto, "Operação realizada com sucesso!");
    EXPECT_EQ(m.tipo, ui::PromptKind::Information);
    EXPECT_EQ(texto("SELECT Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", f1}}), longa + '\r' + linha());
    EXPECT_EQ(texto("SELECT Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", f2}}), "h\r" + linha());
    EXPECT_EQ(texto("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", f2}}), "58");
    EXPECT_EQ(texto("SELECT Fatura || Hist FROM Rirod_FichaT WHERE Numero = :n", {{"n", f3}}), "57h");
    EXPECT_EQ(texto("SELECT Status || Historico FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", origem}}),
              "5Gerada\r" + linha());
    for (int intacta : {outra, destino})
        EXPECT_EQ(texto("SELECT Status || Historico FROM Rirod_ContaPR WHERE Cpr_Ident = :c", {{"c", intacta}}), "0Gerada");
    EXPECT_EQ(scalar("SELECT Cpr_Ident FROM Rirod_Faturamento_Assoc WHERE Num_FichaT = :f", {{"f", f1}}).toInt(), destino);
    EXPECT_EQ(scalar("SELECT Cpr_Ident FROM Rirod_Faturamento_Assoc WHERE Num_FichaT = :f", {{"f", f3}}).toInt(), outra);
    EXPECT_EQ(texto("SELECT par1 || '>' || par2 FROM Rirod_AUDIT WHERE Arquivo = 'TCpr' AND Operacao = 'Troca Fatura FT'"),
              QString::number(origem) + '>' + QString::number(destino));

    // The same exchange again finds the origin cancelled and writes nothing.
    const QString depois = estado();
    EXPECT_EQ(troca(origem, destino).texto, "Falha ao realizar a operação. Procedimento cancelado.");
    EXPECT_EQ(estado(), depois);
}

TEST_P(TrocaFatura, UmaFalhaAoMoverOsVinculosDeixaTudoComoEstava)
{
    const int origem = receita("57", "C1", "VENDA");
    const int destino = receita("58", "C1", "HON");
    const int f1 = ficha("C1", "57");
    liga(origem, f1);
    liga(destino, f1);
    // The links' move collides with the destination's own link of the sheet.
    db().exec("CREATE UNIQUE INDEX UX_Teste_Assoc ON Rirod_Faturamento_Assoc (Cpr_Ident, Num_FichaT)");
    const QString antes = estado();
    const MensagemTroca m = troca(origem, destino);
    EXPECT_EQ(m.texto, "Falha ao realizar a operação. Procedimento cancelado.");
    EXPECT_EQ(m.tipo, ui::PromptKind::Error);
    EXPECT_EQ(estado(), antes);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Troca Fatura FT'").toInt(), 0);
}

TEST_P(TrocaFatura, OAssistenteUsaALinhaEscolhidaETrocaUmaVez)
{
    receita("57", "C2", "VENDA");
    const int origem = receita("57", "C1", "VENDA");
    const int destino = receita("58", "C1", "HON");
    const int f1 = ficha("C1", "57");
    auto* w = show(new TfrmTrocaFatFT);
    auto* abas = find<QTabWidget>(w, "pgcTroca");
    EXPECT_TRUE(abas->isTabVisible(0));
    EXPECT_FALSE(abas->isTabVisible(1));
    EXPECT_FALSE(abas->isTabVisible(2));
    EXPECT_FALSE(isEnabled(w, "btnProximoOrigem"));

    // The searches' checks.
    ASSERT_TRUE(click(w, "btnLocalizarOrigem"));
    find<QComboBox>(w, "cbTipoDocOrigem")->setCurrentText("FAT");
    ASSERT_TRUE(click(w, "btnLocalizarOrigem"));
    type(w, "edtNumOrigem", "99");
    ASSERT_TRUE(click(w, "btnLocalizarOrigem"));
    EXPECT_FALSE(isEnabled(w, "btnProximoOrigem"));
    type(w, "edtNumOrigem", "57");
    ASSERT_TRUE(click(w, "btnLocalizarOrigem"));
    EXPECT_EQ(prompts.texts(), (QStringList{"Preencha o tipo do documento.", "Preencha o número da fatura de origem",
                                            "Nenhuma fatura foi localizada",
                                            "***ATENÇÃO***\rO sistema localizou 2 faturas com este número, selecione no "
                                            "Grid qual fatura deseja realizar a troca e clique em próximo. "}));

    // The second row (client C1) is the one taken.
    auto* grade = find<ui_common::Grid>(w, "grdFaturas");
    EXPECT_EQ(grade->popupMenu(), nullptr);
    for (int r = 0; r < grade->gridModel()->rowCount(); ++r) {
        const QModelIndex i = grade->gridModel()->index(r, 0);
        if (grade->gridModel()->sourceIndex(i).row() == 1) grade->setCurrent(i);
    }
    ASSERT_TRUE(click(w, "btnProximoOrigem"));
    EXPECT_EQ(w->origem().cprIdent, origem);
    EXPECT_EQ(w->totalFichas(), 1);
    EXPECT_TRUE(abas->isTabVisible(1));
    EXPECT_FALSE(abas->isTabVisible(0));

    find<QComboBox>(w, "cbTipoDocDestino")->setCurrentText("FAT");
    type(w, "edtNumDestino", "58");
    ASSERT_TRUE(click(w, "btnLocalizarDestino"));
    ASSERT_TRUE(click(w, "btnProximoDestino"));
    EXPECT_TRUE(abas->isTabVisible(2));
    EXPECT_EQ(find<QLabel>(w, "lblOrigemTotal")->text(), "1");
    EXPECT_EQ(find<QLabel>(w, "lblDestinoCpr")->text(), QString::number(destino));
    EXPECT_EQ(find<QLabel>(w, "lblDestinoTipoLan")->text(), "HON");

    ASSERT_TRUE(click(w, "btnTrocar"));
    EXPECT_EQ(prompts.texts().last(), "Operação realizada com sucesso!");
    EXPECT_EQ(scalar("SELECT Fatura FROM Rirod_FichaT WHERE Numero = :n", {{"n", f1}}).toString(), "58");
    EXPECT_EQ(w->origem().cprIdent, 0);
    EXPECT_EQ(w->destino().cprIdent, 0);
    EXPECT_EQ(find<QLabel>(w, "lblOrigemCpr")->text(), "");
    // A second press has nothing to exchange.
    const qsizetype mensagens = prompts.texts().size();
    ASSERT_TRUE(click(w, "btnTrocar"));
    EXPECT_EQ(prompts.texts().size(), mensagens);
    EXPECT_EQ(scalar("SELECT COUNT(*) FROM Rirod_AUDIT WHERE Operacao = 'Troca Fatura FT'").toInt(), 1);
}

TEST_P(TrocaFatura, VoltarReabreAPesquisaGuardada)
{
    receita("57", "C1", "VENDA");
    receita("58", "C1", "VENDA");
    ficha("C1", "57");
    auto* w = show(new TfrmTrocaFatFT);
    find<QComboBox>(w, "cbTipoDocOrigem")->setCurrentText("FAT");
    type(w, "edtNumOrigem", "57");
    ASSERT_TRUE(click(w, "btnLocalizarOrigem"));
    ASSERT_TRUE(click(w, "btnProximoOrigem"));
    auto* grade = find<ui_common::Grid>(w, "grdFaturas");
    EXPECT_EQ(grade->gridModel()->rowCount(), 0);
    find<QComboBox>(w, "cbTipoDocDestino")->setCurrentText("FAT");
    type(w, "edtNumDestino", "58");
    ASSERT_TRUE(click(w, "btnLocalizarDestino"));
    ASSERT_TRUE(click(w, "btnProximoDestino"));
    // Same entry type: refused, the wizard stays on the destination.
    EXPECT_EQ(prompts.texts().last(),
              "O tipo de lançamento da fatura de origem deve ser diferente do tipo de lançamento da fatura de destino.");
    EXPECT_TRUE(find<QTabWidget>(w, "pgcTroca")->isTabVisible(1));
    ASSERT_TRUE(click(w, "btnVoltarDestino"));
    EXPECT_TRUE(find<QTabWidget>(w, "pgcTroca")->isTabVisible(0));
    ASSERT_EQ(grade->gridModel()->rowCount(), 1);
    EXPECT_EQ(grade->gridModel()->index(0, 0).data().toString(), "57");
}

} // namespace

LAVRIX_INSTANTIATE_DB_TEST(TrocaFatura);
